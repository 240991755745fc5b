/*
 * Compares the operating system's time zone with the own place (entry 1) and builds the message
 * that shows both. CheckSystemSettings asks the SystemZone about the year of the given instant and
 * sets its offset and DST dates beside those the clocks last computed for entry 1. It decides
 * Match from these and then proposes a place, first by the system's zone id and only then by
 * matching rules. FirstRunLines turns that result into the welcome of a first start, and
 * PlainHours and JoinLines format numbers and text.
 */
#include "engine/system_check.h"

#include <cmath>
#include <cstdio>

#include "base/date_rules.h"
#include "engine/equivalent_zone.h"
#include "engine/zone_places.h"

namespace chronivo {
namespace {

// The date of a DST change of the own place in `year`: the one the clocks computed when it lies
// in that year, else its rule's date in that year. The clocks keep the period in force, which
// for a place south of the equator starts in the year before or ends in the year after.
SerialDate OwnChangeIn(int year, SerialDate computed, const std::string& rule) {
    // An own place without a rule text has nothing to recompute, so its computed date stands even
    // when it lies outside the year.
    if (computed.Year() == year || rule.empty()) return computed;
    SerialDate date;
    GetSpecificDate(date, year, rule);
    return date;
}

// Offsets count as equal when they differ by under 30 seconds, so 5.5 from a table and 5.4999 from
// the system agree.
bool SameHours(double a, double b) {
    return std::abs(a - b) * 3600 < 30;
}

}  // namespace

std::string PlainHours(double hours) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", hours);
    // The value gets four decimals, then loses its trailing zeros and a bare point: 5.5 gives
    // "5.5000" and then "5.5", and 1 gives "1.0000", "1." and then "1". The point stops the
    // stripping, so 10 stays "10", and a tiny negative value ends as "-0", which is shown as "0".
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += separator;
        text += lines[i];
    }
    return text;
}

SystemZoneCheck CheckSystemSettings(const World& world, const SystemZone* zone, SerialDate utc) {
    const int year = utc.Year();
    SystemZoneCheck check;
    std::vector<std::string>& lines = check.Lines;
    // The system's year stays empty when there is no zone or the zone cannot describe that year,
    // and its offset then reads as 0.
    const std::optional<SystemZoneYear> system = zone ? zone->Year(year) : std::nullopt;
    const double o = system ? system->StdOffset : 0;

    lines.push_back("Your system time zone corresponds to:");
    // The DST state and the zone's name are shown only when the system can tell whether DST is on
    // now.
    if (const std::optional<bool> dstNow = zone ? zone->IsDaylightTime(utc) : std::nullopt) {
        lines.push_back(*dstNow ? "Daylight Saving *is* active"
                                : "Daylight Saving is *not* active");
        const std::string name = zone->Name(*dstNow);
        if (!name.empty()) lines.push_back(name);
    }
    lines.push_back("GMT offset :  " + PlainHours(o));
    const TimeFormats& formats = world.Formats;
    // The system counts as having DST only when it gives both dates of the year.
    const bool systemHasDst = system && system->DstStart && system->DstEnd;
    if (systemHasDst) {
        lines.push_back("Start date :  " +
                        formats.DisplayTime(*system->DstStart, o, 0, 1, std::nullopt));
        lines.push_back("End date  :  " +
                        formats.DisplayTime(*system->DstEnd, o, 1, 1, std::nullopt));
    } else {
        lines.push_back("No Daylight saving for this time zone");
    }

    const Entry& own = world.Entries[kOwnEntry];
    lines.push_back("");
    lines.push_back("Your Entry 1 '" + own.EntryCityName + "' corresponds to:");
    lines.push_back("GMT offset :  " + PlainHours(own.EntryStdOffset));
    // The clocks leave EntryDstStart at the startup date for a place without DST, so that date
    // marks no DST.
    const bool ownHasDst = !IsSameSecond(own.EntryDstStart, world.StartupDate);
    SerialDate ownStart, ownEnd;
    if (ownHasDst) {
        ownStart = OwnChangeIn(year, own.EntryDstStart, own.EntryDstStartRule);
        ownEnd = OwnChangeIn(year, own.EntryDstEnd, own.EntryDstEndRule);
        const double offset = own.EntryStdOffset;
        lines.push_back("Start date :  " +
                        formats.DisplayTime(ownStart, offset, 0, 1, std::nullopt));
        lines.push_back("End date  :  " + formats.DisplayTime(ownEnd, offset, 1, 1, std::nullopt));
    } else {
        lines.push_back("No Daylight saving for this City");
    }

    lines.push_back("");
    // Dates match when neither side has DST, or when both do and start and end fall on the same
    // second; the short-circuit keeps the system's dates from being read when it has none.
    const bool sameDates =
        systemHasDst == ownHasDst && (!ownHasDst || (IsSameSecond(*system->DstStart, ownStart) &&
                                                     IsSameSecond(*system->DstEnd, ownEnd)));
    // Without an answer from the system there is nothing to match.
    check.Match = system && sameDates && SameHours(o, own.EntryStdOffset);
    // The search by rules uses the system's year, with offset 0 when the system gave none, and
    // treats a year with only one DST date as a year without DST.
    SystemZoneYear wanted = system.value_or(SystemZoneYear{});
    if (!systemHasDst) wanted.DstStart = wanted.DstEnd = std::nullopt;
    // The place named for the system's zone comes first: an equivalent zone found by its rules
    // alone may be a city far away (Nassau for New York).
    const std::string zoneId = zone ? zone->Id() : std::string();
    check.EquivalentCity = PlaceOfZoneId(world, zoneId);
    const bool byZoneId = check.EquivalentCity > 0;
    if (!byZoneId)
        check.EquivalentCity = FindEquivalentTZ(world.Cities, wanted, year, world.DecimalSeparator);
    check.OwnName = own.EntryCityName;
    // Entry 1 already fits when it is the proposed city or shares that city's zone number; an
    // entry outside the city table's range never does.
    check.OwnIsProposed = check.EquivalentCity > 0 && own.EntryCity > 0 &&
                          own.EntryCity <= world.Cities.CityCount() &&
                          (own.EntryCity == check.EquivalentCity ||
                           world.Cities.CityZoneNumber(own.EntryCity) ==
                               world.Cities.CityZoneNumber(check.EquivalentCity));
    if (check.EquivalentCity > 0) {
        const std::string place(world.Cities.Name(check.EquivalentCity));
        check.Proposal =
            byZoneId ? "The City '" + place + "' has the time zone of your system (" + zoneId +
                           ") and could be selected for Entry 1. But it is preferable to select "
                           "the closest city to where you are."
                     : "The City '" + place +
                           "' could be selected for Entry 1, because it matches the time zone "
                           "of your system. But it is preferable to select the closest city to "
                           "where you are.";
    } else {
        check.Proposal =
            "There is no City in Chronivo that matches the time zone of your system. "
            "This can happen because the system's time zone data get outdated with "
            "time.";
    }
    if (check.Match) {
        lines.push_back("Your system time zone setting matches!");
    } else {
        lines.push_back(
            "Your system time zone settings don't match. You should select a different "
            "City for Entry 1, or maybe change the time zone of your system. " +
            check.Proposal);
    }
    return check;
}

// Only when entry 1 does not already have the system's zone is the proposal added to the advice.
std::vector<std::string> FirstRunLines(const SystemZoneCheck& check) {
    const std::string advice =
        check.OwnIsProposed
            ? "Entry 1 is '" + check.OwnName +
                  "', which has the time zone of your system, so the times Chronivo shows are "
                  "right. If you live elsewhere in that time zone, you can select your own city "
                  "for Entry 1 in the Main Window."
            : "Your first action should be to select your city for Entry 1 in the Main Window. "
              "Until you do that, the times Chronivo shows for your place may be wrong. " +
                  check.Proposal;
    return {"Welcome to Chronivo!", "", advice, "", "Please select your location from the list:"};
}

}  // namespace chronivo
