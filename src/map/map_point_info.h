#pragma once

#include <optional>
#include <string>

#include "base/serial_date.h"
#include "map/shape_layer.h"

namespace chronivo {

struct World;

// What the map window shows for the point under the mouse.
struct PointInfo {
    std::string latitude;   // "Lat 55.68"
    std::string longitude;  // "Lon 12.57"
    std::string country = "--";
    std::string city = "--";
    std::string population = "--";
    // Empty when no place of the city table was found: the labels then keep their texts.
    std::string currentTime;
    std::string gmtOffset;
    std::string sunrise = "---";
    std::string distance;       // empty when the map was not opened for a city
    bool relativeTime = false;  // the time is that of the map's colouring, shown in red
    bool cityFound = false;     // a city of the map lies near the point
};

// The map's cities with their index, for the searches of the mouse handler.
struct CityLayer {
    const ShapeLayer& layer;
    const PointIndex& index;
};

// Where the distance is measured from: the place the map jumped to (longitude and latitude
// x100) and the name it was opened for.
struct JumpReference {
    double x = 0;
    double y = 0;
    std::string cityName;  // MapJumpCity; empty = no distance shown
};

// The reference UTC moment of the map's times: the map colouring's moment when the times are
// "Relative" and a colouring was made, otherwise now (which brings the own place and UTC entries
// up to the present).
// `relative` tells which.
SerialDate MapReferenceUtc(World& world, bool& relative);

// Describes the point (x, y) of the map: its position, the nearest city of the map within a
// hundredth of the view's width, and for a city of the city table its local time, offset, the
// sun's times at the point today and the distance from the jump city.
PointInfo DescribePoint(World& world, const CityLayer& cities, double x, double y, double viewWidth,
                        const JumpReference& jump);

}  // namespace chronivo
