#include "engine/equivalent_zone.h"

#include <cmath>
#include <string>

#include "base/date_rules.h"
#include "base/offset_text.h"
#include "base/text_file.h"

namespace chronivo {
namespace {

// The date a rule column gives in `year`; empty for a blank column or one that cannot be read.
std::optional<SerialDate> RuleDate(std::string_view column, int year) {
    const std::string_view rule = TrimBlanks(column);
    if (rule.empty()) return std::nullopt;
    try {
        SerialDate date;
        GetSpecificDate(date, year, rule);
        return date;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SameSecond(const std::optional<SerialDate>& a, const std::optional<SerialDate>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || IsSameSecond(*a, *b);
}

}  // namespace

int FindEquivalentTZ(const CityTable& cities, const SystemZoneYear& zone, int year,
                     char decimalSeparator) {
    for (int i = 1; i <= cities.CityCount(); ++i) {
        if (cities.CityIsAlias(i)) continue;
        const std::string& line = cities.CityLine(i);
        // Blank columns: a place without time-zone data.
        if (line.size() < 59 || TrimBlanks(std::string_view(line).substr(0, 7)).empty()) continue;
        const double offset = LocaleTextToNumber(line.substr(0, 7), decimalSeparator);
        // Offsets are whole seconds; a column holds them to the hundredth of an hour.
        if (std::abs(offset - zone.StdOffset) * 3600 >= 30) continue;
        if (!SameSecond(RuleDate(std::string_view(line).substr(7, 26), year), zone.DstStart))
            continue;
        if (!SameSecond(RuleDate(std::string_view(line).substr(33, 26), year), zone.DstEnd))
            continue;
        return i;
    }
    return 0;
}

}  // namespace chronivo
