/*
 * Checks, orders and lays out the places of the planner, then formats its cells. PlannerProblem
 * validates the place list, and PlacesPutFirst orders it. PlannerGrid turns the list into one row
 * per place and one column per UTC hour of the first place's day. Accessors read cells by place
 * and hour index, and the free text functions format a cell or an offset.
 */
#include "reports/place_planner.h"

#include <algorithm>
#include <stdexcept>

#include "base/text_file.h"
#include "engine/world.h"
#include "reports/place_clock.h"
#include "reports/upcoming_changes.h"

namespace chronivo {
namespace {

constexpr std::int64_t kHour = 3600;

// The UTC instant at which the place's day `date` begins: its local midnight, or the first
// second after a change that skips midnight.
SerialDate DayStart(World& world, int city, SerialDate date) {
    return world.LookupLocal(city, date).First;
}

std::string HourMinute(SerialDate t) {
    return TwoDigits(t.Hour()) + ":" + TwoDigits(t.Minute());
}

std::string ShortDate(SerialDate t, const NameTables& names) {
    // Weekday counts Sunday as 1, while the tables start at Monday, so Monday (2) becomes 1 and
    // Sunday becomes 7.
    const int weekdayFromMonday = t.Weekday() == 1 ? 7 : t.Weekday() - 1;
    return names.ShortDayNames[static_cast<std::size_t>(weekdayFromMonday)] + " " +
           std::to_string(t.Day()) + " " +
           names.ShortMonthNames[static_cast<std::size_t>(t.Month())];
}

// "+1h", "-30m", "+1h30m".
std::string ShiftText(std::int64_t seconds) {
    // The sign is written apart from the size, and seconds below a whole minute are dropped; -5400
    // gives minutes 90 and the text "-1h30m".
    const std::int64_t minutes = (seconds < 0 ? -seconds : seconds) / 60;
    std::string text = seconds < 0 ? "-" : "+";
    if (minutes >= 60) text += std::to_string(minutes / 60) + "h";
    if (minutes % 60 != 0) text += std::to_string(minutes % 60) + "m";
    return text;
}

}  // namespace

std::string PlannerProblem(const std::vector<PlannerPlace>& places) {
    if (places.empty()) return "No place to plan for";
    if (places.size() > kPlannerMaxPlaces) return "At most 9 places can be planned for";
    for (std::size_t i = 0; i < places.size(); ++i) {
        const PlannerPlace& p = places[i];
        const std::string which = "place " + std::to_string(i + 1);
        // A city number is only checked to be positive, not looked up.
        if (p.City <= 0) return "Unknown " + which;
        if (p.WorkStart < 0 || p.WorkStart > 24 || p.WorkEnd < 0 || p.WorkEnd > 24)
            return "The working hours of " + which + " are not 0-24";
        // Equal start and end pass, which gives that place no working hour.
        if (p.WorkStart > p.WorkEnd)
            return "The working hours of " + which + " start after they end";
    }
    return "";
}

// Puts `cities` first in their given order and drops repeats. A city found in `kept` reuses its
// hours, and a new city gets 9 to 17. Entries left in `kept` follow. For example, cities {5, 3}
// and kept {3 (8-16), 7} give {5 (9-17), 3 (8-16), 7}.
std::vector<PlannerPlace> PlacesPutFirst(const std::vector<int>& cities,
                                         std::vector<PlannerPlace> kept) {
    std::vector<PlannerPlace> places;
    for (const int city : cities) {
        const auto same = [city](const PlannerPlace& p) { return p.City == city; };
        if (std::any_of(places.begin(), places.end(), same)) continue;
        const auto known = std::find_if(kept.begin(), kept.end(), same);
        if (known == kept.end()) {
            places.push_back({city, 9, 17});
        } else {
            places.push_back(*known);
            // Erased so that the place is not appended a second time below.
            kept.erase(known);
        }
    }
    places.insert(places.end(), kept.begin(), kept.end());
    return places;
}

PlannerGrid::PlannerGrid(World& world, std::vector<PlannerPlace> places, SerialDate date)
    : places_(std::move(places)), date_(date.DateOnly()) {
    // An invalid list is refused with PlannerProblem's text in std::invalid_argument, so a grid
    // always has at least one place.
    if (const std::string problem = PlannerProblem(places_); !problem.empty())
        throw std::invalid_argument(problem);
    const int first = places_.front().City;
    // Columns span the first place's day in steps of one UTC hour, so a spring-forward day has 23
    // columns and an autumn day 25.
    const std::int64_t start = DayStart(world, first, date_).Seconds();
    const std::int64_t end = DayStart(world, first, date_.AddSeconds(86400)).Seconds();
    for (std::int64_t t = start; t < end; t += kHour) hours_.push_back(SerialDate::FromSeconds(t));

    for (const PlannerPlace& place : places_) {
        std::vector<PlannerCell>& row = cells_.emplace_back();
        const PlaceClock before =
            ClockAtUtc(world, place.City, SerialDate::FromSeconds(start - kHour));
        std::int64_t previous = before.LocalTime.Seconds() - before.UtcTime.Seconds();
        std::int64_t latestLocal = before.LocalTime.Seconds();
        for (const SerialDate t : hours_) {
            const PlaceClock clock = ClockAtUtc(world, place.City, t);
            PlannerCell cell;
            cell.Local = clock.LocalTime;
            cell.Offset = clock.LocalTime.Seconds() - clock.UtcTime.Seconds();
            cell.Shift = cell.Offset - previous;
            // A cell is marked repeated when the offset went back or its local time is no later
            // than an earlier one. In autumn the sequence 01:00, 02:00 DST, 02:00 standard marks
            // the second 02:00.
            cell.Repeated = cell.Shift < 0 || cell.Local.Seconds() <= latestLocal;
            latestLocal = std::max(latestLocal, cell.Local.Seconds());
            const int hour = clock.LocalTime.Hour();
            cell.Working = hour >= place.WorkStart && hour < place.WorkEnd;
            // Marks hours whose local date at this place differs from the planned date, so the
            // cell text adds its date.
            cell.OtherDate = clock.LocalTime.DateOnly() != date_;
            previous = cell.Offset;
            row.push_back(cell);
        }
    }
}

const PlannerCell& PlannerGrid::Cell(int place, int hour) const {
    // at() throws std::out_of_range for a place or hour outside the grid.
    return cells_.at(static_cast<std::size_t>(place)).at(static_cast<std::size_t>(hour));
}

bool PlannerGrid::IsCommonHour(int hour) const {
    for (std::size_t p = 0; p < places_.size(); ++p)
        if (!Cell(static_cast<int>(p), hour).Working) return false;
    return true;
}

std::vector<int> PlannerGrid::CommonHours() const {
    std::vector<int> common;
    for (int h = 0; h < HourCount(); ++h)
        if (IsCommonHour(h)) common.push_back(h);
    return common;
}

std::string PlannerGrid::HourHead(int hour) const {
    const PlannerCell& cell = Cell(0, hour);
    // The column head follows the first place's clock, the one whose day the columns span.
    return HourMinute(cell.Local) + (cell.Repeated ? " (2nd)" : "");
}

std::string PlannerGrid::HourText(World& world, int hour) const {
    std::string text;
    for (std::size_t p = 0; p < places_.size(); ++p) {
        const PlannerCell& cell = Cell(static_cast<int>(p), hour);
        text += ShortPlaceName(world.Cities.Name(places_[p].City)) + ": " +
                ShortDate(cell.Local, world.Names) + " " + HourMinute(cell.Local) + " (" +
                UtcOffsetText(cell.Offset) + ")\n";
    }
    return text;
}

std::string PlannerCellText(const PlannerCell& cell, const NameTables& names) {
    std::string text = HourMinute(cell.Local);
    if (cell.OtherDate) text += " " + ShortDate(cell.Local, names);
    // With both a shift and a repeat the marks join, for example "(-1h, 2nd)".
    if (cell.Shift != 0 || cell.Repeated) {
        std::string marks = cell.Shift != 0 ? ShiftText(cell.Shift) : "";
        if (cell.Repeated) marks += (marks.empty() ? "" : ", ") + std::string("2nd");
        text += " (" + marks + ")";
    }
    return text;
}

std::string UtcOffsetText(std::int64_t seconds) {
    // Zero gives plain "UTC" with no sign. Otherwise whole hours follow the sign, and leftover
    // minutes follow a colon, so 19800 gives "UTC+5:30" and -12600 gives "UTC-3:30".
    if (seconds == 0) return "UTC";
    const std::int64_t minutes = (seconds < 0 ? -seconds : seconds) / 60;
    std::string text =
        std::string("UTC") + (seconds < 0 ? "-" : "+") + std::to_string(minutes / 60);
    if (minutes % 60 != 0) text += ":" + TwoDigits(static_cast<int>(minutes % 60));
    return text;
}

}  // namespace chronivo
