#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chronivo {

// The offsets the map distinguishes, in hours; a region's offset in force is rounded to one of
// them and written as its step text.
inline constexpr std::array<double, 39> kMapOffsetSteps = {
    -11, -10, -9.5, -9, -8,  -7,  -6,   -5,  -4,   -3.5, -3,    -2.5, -2,
    -1,  0,   1,    2,  3,   3.5, 4,    4.5, 5,    5.5,  5.75,  6,    6.5,
    7,   8,   8.5,  9,  9.5, 10,  10.5, 11,  11.5, 12,   12.75, 13,   14};

// The step nearest to `hours`. A tie goes to the earlier step of the table, except that 0,
// where the search starts, keeps every tie it is part of; values beyond the ends get the ends.
double NearestStep(double hours);

// "+0", "+5.75", "-3.5": a plus sign for steps of 0 and above, a point as decimal separator.
std::string StepText(double step);

struct MapColor {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The colour of a region whose TZ field holds `stepText`; none for any other text.
std::optional<MapColor> StepColor(std::string_view stepText);

// One line of the map's legend: a step shown in the view and its colour.
struct LegendEntry {
    std::string stepText;  // "+5.75"
    std::string label;     // "UTC+5:45", "UTC-3:30", "UTC"
    MapColor color;
};

// The legend of the regions in view: every step text among `stepTexts` (the TZ fields of the
// regions drawn) that has a colour, once each, from the most western offset to the most
// eastern. The step colours repeat across offsets, so the legend names each one.
std::vector<LegendEntry> MapLegend(const std::vector<std::string>& stepTexts);

}  // namespace chronivo
