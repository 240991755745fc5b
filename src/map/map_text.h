#pragma once

#include <string>
#include <string_view>

namespace chronivo {

// The distance in km from the city the map jumped to (longitude and latitude x100 in
// jumpRefX/jumpRefY) to the point (x, y): hundredths of a degree, the short way round the date
// line, weighted 0.91 across and 1.02 along the meridians.
long JumpDistance(double x, double y, double jumpRefX, double jumpRefY);

// "Distance from Copenhagen: 120 km", or the short form for a name of more than 21 characters.
std::string DistanceText(std::string_view cityPart, long distance);

// "GMT+1", "GMT-3.5", "GMT+5.75": hours to two decimals without the trailing zeros.
std::string GmtOffsetText(double hours);

// The place named "Country, City" split at its first comma: the country, and the city from
// the second character after the comma (empty when there is no comma).
struct PlaceParts {
    std::string country;
    std::string city;
};
PlaceParts SplitPlaceName(std::string_view name);

// The first character and every character after a blank in upper case, all others in lower
// case (ASCII letters; others stay as they are).
std::string ProperCase(std::string_view text);

// "1,234,567".
std::string GroupedNumber(long long value);

}  // namespace chronivo
