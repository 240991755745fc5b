/*
 * Formats the map's labels: distance, GMT offset, place names, proper case and grouped numbers. It
 * also estimates a distance on a flat grid of hundredths of a degree.
 */
#include "map/map_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace chronivo {

long JumpDistance(double x, double y, double jumpRefX, double jumpRefY) {
    // x is in degrees and is turned into hundredths; jumpRefX is already in hundredths. Both are
    // truncated toward zero.
    const long a = static_cast<long>(x * 100), b = static_cast<long>(jumpRefX);
    long across = std::labs(a - b);
    // Across the date line the gap is also measured the other way round 36000 hundredths, and the
    // shorter one is kept. For example, a=17900 and b=-17900 give 35800 one way and 200 the other;
    // with no latitude gap, 0.91*200 gives 182.
    if (a > 0 && b < 0) across = std::min(across, 36000 - a + b);
    if (b > 0 && a < 0) across = std::min(across, a + 36000 - b);
    const long along = static_cast<long>(y * 100) - static_cast<long>(jumpRefY);
    const long g = static_cast<long>(0.91 * static_cast<double>(across));
    const long k = static_cast<long>(1.02 * static_cast<double>(along));
    return static_cast<long>(std::sqrt(static_cast<double>(g * g + k * k)));
}

std::string DistanceText(std::string_view cityPart, long distance) {
    const std::string name(cityPart), km = std::to_string(distance);
    // Names of up to 21 characters get the long form; longer ones get "Dist.<name>:120km" without
    // spaces.
    if (name.size() <= 21) return "Distance from " + name + ": " + km + " km";
    return "Dist." + name + ":" + km + "km";
}

std::string GmtOffsetText(double hours) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", hours);
    std::string text = buf;
    // Drops one trailing zero and then a bare ".0": 1 goes "1.00", "1.0", "1"; -3.5 goes "-3.50",
    // "-3.5"; 5.75 is unchanged. A negative sign comes from snprintf itself.
    if (text.back() == '0') text.pop_back();
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return std::string("GMT") + (hours >= 0 ? "+" : "") + text;
}

PlaceParts SplitPlaceName(std::string_view name) {
    const std::size_t comma = name.find(',');
    if (comma == std::string_view::npos) return {std::string(name), {}};
    return {std::string(name.substr(0, comma)),
            comma + 2 <= name.size() ? std::string(name.substr(comma + 2)) : std::string()};
}

std::string ProperCase(std::string_view text) {
    std::string out(text);
    bool start = true;
    for (char& c : out) {
        if (start && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        else if (!start && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
        // A new word starts after each blank only; ±32 moves between ASCII cases, so "nEW yORK"
        // becomes "New York".
        start = c == ' ';
    }
    return out;
}

std::string GroupedNumber(long long value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: "1234567" gets
        // commas before its second and fifth digits.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace chronivo
