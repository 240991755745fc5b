#include "reports/yearly_report.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/sort_file.h"
#include "engine/world.h"
#include "reports/place_clock.h"
#include "reports/zone_walk.h"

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

// Collects the event lines ("yyyy-mm-dd hh.mm.ss:" + type + CityIndex) of one year.
class EventCollector {
public:
    EventCollector(World& world, int year) : world_(world), year_(year) {}

    // PrintChangeDates2
    void PrintChangeDates2(int city, const std::vector<RuleTransition>& list,
                           SerialDate& lastReported) {
        for (const RuleTransition& t : list) {
            if (!IsBefore(lastReported, t.Time) || t.Time.Year() != year_) continue;
            const std::int64_t jump = Jump(city, t.Time);
            if (std::llabs(jump) <= 1) continue;
            Add(t.Time, jump > 0 ? kEnteringDst : kLeavingDst, city);
            lastReported = t.Time;
        }
    }

    // PrintCutDate2
    void PrintCutDate2(int city, SerialDate cut, SerialDate& lastReported) {
        if (IsNotAfter(cut, lastReported) || cut.Year() != year_) return;
        const std::int64_t jump = Jump(city, cut);
        if (std::llabs(jump) < 2) return;
        Add(cut, jump > 0 ? kOffsetForward : kOffsetBackward, city);
        lastReported = cut;
    }

    // The events collected since the last call.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

private:
    // How far the local clock moves at `t`, in seconds (1 when it just ticks on).
    std::int64_t Jump(int city, SerialDate t) {
        return ClockAtUtc(world_, city, t).LocalTime.Seconds() -
               ClockAtUtc(world_, city, t.AddSeconds(-1)).LocalTime.Seconds();
    }
    void Add(SerialDate t, int type, int city) {
        events_.push_back(SortKeyDate(t) + ":" + std::to_string(type) + std::to_string(city));
    }

    World& world_;
    int year_;
    std::vector<std::string> events_;
};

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
    const int y = static_cast<int>(RoundHalfEven(*value));
    report.Year = y;
    ReportLines& lines = report.Lines;
    lines.push_back("Yearly DST changes Report for Year " + typed);
    lines.push_back(GeneratedLine(world, now));
    lines.push_back("");
    lines.push_back("");

    const int maxYear = RuleMaxYear(world.Config, now, y + 1);
    EventCollector collector(world, y);
    std::vector<std::string> events, signatures;
    std::vector<RuleTransition> transitions;
    const SerialDate walkStart = SerialDate::Compose(y - 1, 1, 2);
    for (int i = 1; i <= world.Cities.CityCount(); ++i) {
        if (world.Cities.CityIsAlias(i)) continue;
        SerialDate lastReported = walkStart;
        WalkZoneLines(world.Historic, world.Cities.CityZoneLink(i), walkStart, y + 1,
                      [&](const ZoneLineCut& line, SerialDate lineStart) {
                          SerialDate cut = line.Cut;
                          if (line.RuleName != "-" &&
                              GetTransitions(world.Historic, line.RuleName, line.StdOffset,
                                             lineStart, cut, maxYear, transitions))
                              collector.PrintChangeDates2(i, transitions, lastReported);
                          collector.PrintCutDate2(i, cut, lastReported);
                          return cut;
                      });
        std::vector<std::string> placeEvents = collector.Take();

        // Places of one country that share offset and rules at the start of the year are one
        // zone only when their clocks also change alike during it: a new zone line in the
        // middle of the year (a country's regions moving to another offset) sets them apart.
        const PlaceClock zone = ClockAtLocal(world, i, SerialDate::Compose(y, 1, 2), false);
        std::string signature =
            ZoneSignature(world, i, zone.StdOffset, zone.StartRule, zone.EndRule);
        for (const std::string& event : placeEvents)
            signature += " " + event.substr(0, event.find(':') + 2);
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
                return world.Formats.DisplayTime(time, d.StdOffset, d.DstAmount, 1, std::nullopt);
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
            lines.push_back(world.Formats.DisplayTime(home.LocalTime, home.StdOffset,
                                                      home.DstAmount, 1, std::nullopt));
        }
        lines.push_back("");
    }
    return report;
}

}  // namespace chronivo
