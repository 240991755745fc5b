#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chronivo {

// A rectangle of map coordinates: x = longitude, y = latitude, in degrees.
struct MapRect {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
    double CenterX() const { return (minX + maxX) / 2; }
    double CenterY() const { return (minY + maxY) / 2; }
    bool Contains(double x, double y) const {
        return x >= minX && x <= maxX && y >= minY && y <= maxY;
    }
    bool Intersects(const MapRect& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    // The rectangle scaled by `factor` about its centre.
    MapRect Scaled(double factor) const;
    // The rectangle moved so that its centre is (x, y).
    MapRect CenteredOn(double x, double y) const;
};

// One shape: a point (one vertex, no parts) or a polygon of rings.
struct Shape {
    std::vector<double> xs;
    std::vector<double> ys;
    // Index in xs/ys where each ring starts.
    std::vector<int> partStarts;
    MapRect bounds;
};

// A layer of the map: the shapes of a shape file with the text of every attribute, read once
// through shapelib. Fields are reached by name; every value is kept as text with the blanks
// that pad it removed.
class ShapeLayer {
public:
    // Reads `base`.shp/.shx/.dbf; nullopt when the files cannot be read.
    static std::optional<ShapeLayer> Open(const std::filesystem::path& base);

    int Count() const { return static_cast<int>(shapes_.size()); }
    const Shape& ShapeOf(int record) const { return shapes_[static_cast<std::size_t>(record)]; }
    bool IsPointLayer() const { return points_; }
    // The extent of all shapes.
    const MapRect& FullExtent() const { return extent_; }

    // The field's column, or -1 when the layer has no such field.
    int FieldIndex(std::string_view name) const;
    // The record's value of a field by column; empty for a column of -1.
    const std::string& Value(int record, int field) const;
    const std::string& Value(int record, std::string_view name) const {
        return Value(record, FieldIndex(name));
    }

    // The first record for which `match` holds, or -1.
    int FindFirst(const std::function<bool(int)>& match) const;
    // The first polygon that holds the point, or -1.
    int PolygonAt(double x, double y) const;

private:
    std::vector<Shape> shapes_;
    std::vector<std::string> fieldNames_;
    std::vector<std::vector<std::string>> values_;  // [record][field]
    MapRect extent_;
    bool points_ = false;
};

// Whether `text` holds `part`, ignoring the case of ASCII letters: the LIKE '%part%' of the map's
// searches.
bool ContainsText(std::string_view text, std::string_view part);

// Finds the point of a point layer nearest to a position within a distance, through a grid of
// cells so that a search looks at a few cells only.
class PointIndex {
public:
    explicit PointIndex(const ShapeLayer& layer, double cellSize = 1.0);
    // The record nearest to (x, y) no further than `distance` (map units), or -1.
    int NearestWithin(double x, double y, double distance) const;

private:
    int CellOf(double v, double origin, int count) const;

    const ShapeLayer& layer_;
    double cell_;
    MapRect extent_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<int>> cells_;
};

}  // namespace chronivo
