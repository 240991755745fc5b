#include "reports/yearly_report.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/sort_file.h"
#include "engine/world.h"
#include "reports/clock_changes.h"
#include "reports/place_clock.h"

namespace chronivo {
namespace {

constexpr std::size_t kSignatureCapacity = 500;

enum EventType { kEnteringDst = 1, kLeavingDst = 2, kOffsetForward = 3, kOffsetBackward = 4 };

const char* EventWording(int type) {
    switch (type) {
        case kEnteringDst:
            return " is entering DST";
        case kLeavingDst:
            return " is leaving DST";
        case kOffsetForward:
            return " is adjusting GMT offset forward";
        case kOffsetBackward:
            return " is adjusting GMT offset backward";
    }
    return "";
}

// The event line of a change: "yyyy-mm-dd hh.mm.ss:" + type + CityIndex. A change of the
// standard offset adjusts the GMT offset; one of the DST alone enters or leaves DST.
std::string EventLine(const ClockChange& c, int city) {
    const bool forward = c.Jump() > 0;
    const int type = c.Before.StdOffset != c.At.StdOffset
                         ? (forward ? kOffsetForward : kOffsetBackward)
                         : (forward ? kEnteringDst : kLeavingDst);
    return SortKeyDate(c.Time) + ":" + std::to_string(type) + std::to_string(city);
}

// The seconds a clock is ahead of UTC.
std::int64_t OffsetSeconds(const PlaceClock& d) {
    return d.LocalTime.Seconds() - d.UtcTime.Seconds();
}

// The UTC instant of an event line, when its date fields are all numbers.
std::optional<SerialDate> EventTime(const std::string& line) {
    if (line.size() < 19) return std::nullopt;
    int fields[6];
    const int at[6][2] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}};
    for (int f = 0; f < 6; ++f) {
        const auto value = NumericValue(
            line.substr(static_cast<std::size_t>(at[f][0]), static_cast<std::size_t>(at[f][1])));
        if (!value) return std::nullopt;
        fields[f] = static_cast<int>(*value);
    }
    return SerialDate::Compose(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

}  // namespace

std::string ZoneSignature(const World& world, int city, double stdOffset,
                          std::string_view startRule, std::string_view endRule) {
    const std::string_view name = world.Cities.Name(city);
    const std::string country = Trimmed(name.substr(0, name.find_first_of("-,(")));
    return country + " " + PlainNumber(stdOffset) + " " + std::string(startRule) + " " +
           std::string(endRule);
}

bool ZoneAlreadyListed(const std::string& signature, std::vector<std::string>& signatures) {
    if (std::find(signatures.begin(), signatures.end(), signature) != signatures.end()) return true;
    if (signatures.size() < kSignatureCapacity) signatures.push_back(signature);
    return false;
}

YearlyReport MakeYearlyReport(World& world, std::string_view answer, SerialDate now) {
    YearlyReport report;
    const std::string typed = Trimmed(answer);
    if (typed.empty()) {
        report.Cancelled = true;
        return report;
    }
    const auto value = NumericValue(typed);
    if (!value) {
        report.Refused = ReportRefusal{"Year must be numerical, '" + typed + "' is not valid", ""};
        return report;
    }
    // The years the calendar knows; beyond them a year has no dates to report on.
    if (!(RoundHalfEven(*value) >= 1 && RoundHalfEven(*value) <= 9999)) {
        report.Refused =
            ReportRefusal{"Year must be between 1 and 9999, '" + typed + "' is not", ""};
        return report;
    }
    const int y = static_cast<int>(RoundHalfEven(*value));
    report.Year = y;
    ReportLines& lines = report.Lines;
    lines.push_back("Yearly DST changes Report for Year " + typed);
    lines.push_back(GeneratedLine(world, now));
    lines.push_back("");
    lines.push_back("");

    std::vector<std::string> events, signatures;
    const SerialDate yearStart = SerialDate::Compose(y, 1, 1);
    const SerialDate yearEnd = SerialDate::Compose(y + 1, 1, 1);
    for (int i = 1; i <= world.Cities.CityCount(); ++i) {
        if (world.Cities.CityIsAlias(i)) continue;
        // Every change of the year at which the local clock jumps.
        std::vector<std::string> placeEvents;
        // Places of one country that share offset and rules at the start of the year are one
        // zone only when their clocks also change alike during it: at the same instants, from
        // the same offsets to the same offsets.
        const PlaceClock zone = ClockAtLocal(world, i, SerialDate::Compose(y, 1, 2), false);
        std::string signature =
            ZoneSignature(world, i, zone.StdOffset, zone.StartRule, zone.EndRule);
        for (const ClockChange& c : ClockChanges(world, i, yearStart, yearEnd)) {
            if (std::llabs(c.Jump()) <= 1) continue;
            placeEvents.push_back(EventLine(c, i));
            const std::string& event = placeEvents.back();
            signature += " " + event.substr(0, event.find(':') + 2) + " " +
                         std::to_string(OffsetSeconds(c.Before)) + ">" +
                         std::to_string(OffsetSeconds(c.At));
        }
        if (ZoneAlreadyListed(signature, signatures)) continue;
        events.insert(events.end(), placeEvents.begin(), placeEvents.end());
    }

    const int own = world.Entries[kOwnEntry].EntryCity;
    int k = 0;
    for (const std::string& event : SortLines(events, SortMode::Lines, 1, ':')) {
        ++k;
        const std::size_t colon = event.find(':');
        const std::optional<SerialDate> t = EventTime(event);
        const int type = colon + 1 < event.size() ? event[colon + 1] - '0' : 0;
        if (t && type >= kEnteringDst && type <= kOffsetBackward) {
            const int city = std::atoi(event.c_str() + colon + 2);
            const PlaceClock before = ClockAtUtc(world, city, t->AddSeconds(-1));
            const PlaceClock at = ClockAtUtc(world, city, *t);
            lines.push_back("(" + std::to_string(k) + ") " + before.OffsetText +
                            EventWording(type));
            const auto text = [&](SerialDate time, const PlaceClock& d) {
                return world.Formats.ReportTime(time, d.StdOffset, d.DstAmount, 1, std::nullopt);
            };
            // The wall-clock time at which the clocks change, as it read before the change. The
            // engine's DstStart and DstEnd say the same for one DST period a year, but name
            // only one period of a year that has two.
            if (type <= kLeavingDst) lines.push_back(text(before.LocalTime.AddSeconds(1), before));
            if (type >= kOffsetForward) {
                lines.push_back(text(before.LocalTime, before));
                lines.push_back(text(at.LocalTime, at));
            }
        }
        // The own place's time at the change; a settings file may name an own place the table
        // does not know.
        if (own != 0 && t) {
            const PlaceClock home = ClockAtUtc(world, own, *t);
            lines.push_back(home.OffsetText + DstActiveSuffix(home.DstAmount));
            lines.push_back(world.Formats.ReportTime(home.LocalTime, home.StdOffset, home.DstAmount,
                                                     1, std::nullopt));
        }
        lines.push_back("");
    }
    return report;
}

}  // namespace chronivo
