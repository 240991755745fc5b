#include "reports/history_report.h"

#include <cstdlib>

#include "base/fatal_error.h"
#include "engine/world.h"
#include "reports/clock_changes.h"

namespace chronivo {
namespace {

// The report's year limits; 0 when the setting is empty.
int YearSetting(const std::string& text) {
    return text.empty() ? 0 : std::atoi(text.c_str());
}

// A report line: the UTC instant in format 2, then the local time in format 3.
std::string Line(const World& world, const std::string& name, const PlaceClock& d) {
    return world.Formats.ReportTime(d.UtcTime, 0, 0, 2, name) +
           world.Formats.ReportTime(d.LocalTime, d.StdOffset, d.DstAmount, 3, name);
}

}  // namespace

ReportLines PrintHistory(World& world, int city, SerialDate now) {
    if (city < 1 || city > world.Cities.CityCount() || world.Cities.CityZoneLink(city) <= 0)
        throw FatalError("PrintHistory", "No historic data for place " + std::to_string(city));
    const int fromYear = YearSetting(world.Config.HistFromYear);
    const int toYear = YearSetting(world.Config.HistToYear);
    const int lastYear = toYear != 0 ? toYear + 1 : now.Year() + 1;
    const std::string name(world.Cities.Name(city));

    // Every change of the clock the engine's conversions show, each as the second before it
    // and the instant itself: where the local clock jumps, or where only the zone's name
    // changes. The years limit the local year of the change.
    ReportLines lines;
    for (const ClockChange& c : ClockChanges(world, city, SerialDate::Compose(1800, 1, 1),
                                             SerialDate::Compose(lastYear, 1, 2))) {
        if (std::llabs(c.Jump()) <= 1 && c.Before.ZoneLongName == c.At.ZoneLongName) continue;
        const int year = c.At.LocalTime.Year();
        if ((fromYear && year < fromYear) || (toYear && year > toYear)) continue;
        lines.push_back(Line(world, name, c.Before));
        lines.push_back(Line(world, name, c.At));
    }
    return lines;
}

}  // namespace chronivo
