#include "reports/history_report.h"

#include <cstdlib>

#include "base/fatal_error.h"
#include "engine/world.h"
#include "reports/place_clock.h"
#include "reports/zone_walk.h"

namespace chronivo {
namespace {

// The report's year limits; 0 when the setting is empty.
int YearSetting(const std::string& text) {
    return text.empty() ? 0 : std::atoi(text.c_str());
}

class HistoryWriter {
public:
    HistoryWriter(World& world, int city)
        : world_(world),
          city_(city),
          name_(world.Cities.Name(city)),
          fromYear_(YearSetting(world.Config.HistFromYear)),
          toYear_(YearSetting(world.Config.HistToYear)) {}

    // PrintChangeDates: the transitions of the list after `lastReported` at which the local
    // clock jumps, within the report's years.
    void PrintChangeDates(const std::vector<RuleTransition>& list, SerialDate& lastReported) {
        for (const RuleTransition& t : list) {
            if (!IsBefore(lastReported, t.Time)) continue;
            const PlaceClock before = Clock(t.Time.AddSeconds(-1));
            const PlaceClock at = Clock(t.Time);
            if (!Jumps(before, at)) continue;
            const int year = at.LocalTime.Year();
            if ((fromYear_ && year < fromYear_) || (toYear_ && year > toYear_)) continue;
            WritePair(before, at);
            lastReported = t.Time;
        }
    }

    // PrintCutDate: the end of a zone line, when the local clock or the zone's name changes
    // there.
    void PrintCutDate(SerialDate cut, SerialDate& lastReported) {
        if (IsNotAfter(cut, lastReported)) return;
        if (fromYear_ && cut.Year() < fromYear_) return;
        const PlaceClock before = Clock(cut.AddSeconds(-1));
        const PlaceClock at = Clock(cut);
        if (!Jumps(before, at) && before.ZoneLongName == at.ZoneLongName) return;
        WritePair(before, at);
        lastReported = cut;
    }

    ReportLines Take() { return std::move(lines_); }

private:
    PlaceClock Clock(SerialDate utc) { return ClockAtUtc(world_, city_, utc); }

    // Whether the local clock really jumped between the second before and the instant.
    static bool Jumps(const PlaceClock& before, const PlaceClock& at) {
        return std::llabs(at.LocalTime.Seconds() - before.LocalTime.Seconds()) > 1;
    }

    // A report line: the UTC instant, then the local time.
    std::string Line(const PlaceClock& d) const {
        return world_.Formats.DisplayTime(d.UtcTime, 0, 0, 2, name_) +
               world_.Formats.DisplayTime(d.LocalTime, d.StdOffset, d.DstAmount, 3, name_);
    }
    void WritePair(const PlaceClock& before, const PlaceClock& at) {
        lines_.push_back(Line(before));
        lines_.push_back(Line(at));
    }

    World& world_;
    int city_;
    std::string name_;
    int fromYear_, toYear_;
    ReportLines lines_;
};

}  // namespace

ReportLines PrintHistory(World& world, int city, SerialDate now) {
    if (city < 1 || city > world.Cities.CityCount() || world.Cities.CityZoneLink(city) <= 0)
        throw FatalError("PrintHistory", "No historic data for place " + std::to_string(city));
    const int lastYear =
        world.Config.HistToYear.empty() ? now.Year() + 1 : YearSetting(world.Config.HistToYear) + 1;
    const int maxYear = RuleMaxYear(world.Config, now, lastYear);

    HistoryWriter writer(world, city);
    SerialDate lastReported = SerialDate::Compose(1800, 1, 1);
    std::vector<RuleTransition> transitions;
    WalkZoneLines(world.Historic, world.Cities.CityZoneLink(city), lastReported, lastYear,
                  [&](const ZoneLineCut& line, SerialDate lineStart) {
                      SerialDate cut = line.Cut;
                      if (line.RuleName != "-" &&
                          GetTransitions(world.Historic, line.RuleName, line.StdOffset, lineStart,
                                         cut, maxYear, transitions))
                          writer.PrintChangeDates(transitions, lastReported);
                      writer.PrintCutDate(cut, lastReported);
                      return cut;
                  });
    return writer.Take();
}

}  // namespace chronivo
