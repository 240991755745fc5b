/*
 * Checks the typed fields of a map moment and builds a SerialDate from them. Every field goes
 * through FieldNumber. CheckMomentFields gives the first problem as a user message,
 * CanPreviewMoment applies the same bounds with no message and no place, and ComposeMoment builds
 * the moment once the fields have been checked.
 */
#include "map/map_moment.h"

#include <cmath>
#include <cstdlib>

namespace chronivo {

// Only spaces are trimmed. The rest must be consumed wholly by strtod, so "12a" gives none while "
// 12 " gives 12.
std::optional<double> FieldNumber(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::string s = text.substr(first, text.find_last_not_of(' ') - first + 1);
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    // Infinities and NaN that strtod accepts are refused here.
    if (end != s.c_str() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<FieldProblem> CheckMomentFields(const MomentFields& f, bool placeChosen) {
    const auto hour = FieldNumber(f.hour);
    if (!hour) return FieldProblem{"Hour(s) be must numerical", MomentField::Hour};
    // Hour is compared after rounding: 23.6 rounds to 24 and is refused. Minutes and seconds are
    // compared as typed, so 59.9 passes.
    if (std::nearbyint(*hour) >= 24)
        return FieldProblem{"Hour(s) must be less than 24", MomentField::Hour};
    const auto minute = FieldNumber(f.minute);
    if (!minute) return FieldProblem{"Minute(s) must be numerical", MomentField::Minute};
    if (*minute >= 60) return FieldProblem{"Minute(s) must be less than 60", MomentField::Minute};
    const auto second = FieldNumber(f.second);
    if (!second) return FieldProblem{"Second(s) must be numerical", MomentField::Second};
    if (*second >= 60) return FieldProblem{"Second(s) must be less than 60", MomentField::Second};
    // The year only has to be a number; no range is checked.
    if (!FieldNumber(f.year)) return FieldProblem{"Year must be numerical", MomentField::Year};
    const auto day = FieldNumber(f.day);
    if (!day) return FieldProblem{"Day of month must be numerical", MomentField::Day};
    if (*day >= 32)
        return FieldProblem{"Day of month must be less than or equal 31", MomentField::Day};
    // The place is checked last, so field problems are reported before a missing city.
    if (!placeChosen)
        return FieldProblem{"Please select City by clicking in the box below", MomentField::City};
    return std::nullopt;
}

bool CanPreviewMoment(const MomentFields& f) {
    const auto hour = FieldNumber(f.hour), minute = FieldNumber(f.minute),
               second = FieldNumber(f.second), day = FieldNumber(f.day);
    return hour && minute && second && day && FieldNumber(f.year) && *hour < 24 && *minute < 60 &&
           *second < 60 && *day < 32;
}

SerialDate ComposeMoment(const MomentFields& f) {
    // Year and day are rounded to whole numbers; an unreadable field counts as 0.
    const auto whole = [](const std::string& text) {
        return static_cast<int>(std::nearbyint(FieldNumber(text).value_or(0)));
    };
    const SerialDate date = SerialDate::Compose(whole(f.year), f.month, whole(f.day));
    // Hours and minutes are turned into seconds and added before rounding. Example: hour "2.5",
    // minute "30" gives 9000 + 1800 = 10800 s, that is 03:00.
    const double seconds = FieldNumber(f.hour).value_or(0) * 3600 +
                           FieldNumber(f.minute).value_or(0) * 60 +
                           FieldNumber(f.second).value_or(0);
    return date.AddSeconds(static_cast<std::int64_t>(std::llround(seconds)));
}

}  // namespace chronivo
