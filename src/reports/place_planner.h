#pragma once

// The many-place meeting planner: the hours of one day of the first place, and what every
// place's clock shows at the same instants, with each place's working hours and the hours that
// are working hours everywhere.

#include <cstdint>
#include <string>
#include <vector>

#include "base/serial_date.h"

namespace chronivo {

struct NameTables;
struct World;

// A place of the planner with its working hours: the hours h with WorkStart <= h < WorkEnd of
// its own clock (0-24, as the two-city planner reads them).
struct PlannerPlace {
    int City = 0;
    int WorkStart = 9;
    int WorkEnd = 17;
};

constexpr int kPlannerMaxPlaces = 9;

// What one place's clock shows at the start of one hour of the grid.
struct PlannerCell {
    SerialDate Local;
    std::int64_t Offset = 0;  // UTC offset, seconds
    // How far the clock was moved since the hour before (a clock change falls in between); 0
    // for most hours.
    std::int64_t Shift = 0;
    // The clock read this time before on the day (it went back): the second of two hours
    // that read the same.
    bool Repeated = false;
    bool Working = false;
    // The local date is not the first place's chosen date.
    bool OtherDate = false;
};

// Why a planner cannot be made for these places ("" when it can): none or more than nine
// places, an unknown place, working hours outside 0-24 or a start after the end.
std::string PlannerProblem(const std::vector<PlannerPlace>& places);

// `cities` first, in their order, then the rest of `kept`: a city that was kept takes its first
// kept working hours along (and leaves its place there), a new one 9-17. May be more than nine.
std::vector<PlannerPlace> PlacesPutFirst(const std::vector<int>& cities,
                                         std::vector<PlannerPlace> kept);

class PlannerGrid {
public:
    // The hours of `date` (its day only) at the first place: from its local midnight to the
    // next, so 23 or 25 hours on the day its clock changes. The places must pass
    // PlannerProblem; throws std::invalid_argument otherwise.
    PlannerGrid(World& world, std::vector<PlannerPlace> places, SerialDate date);

    const std::vector<PlannerPlace>& Places() const { return places_; }
    SerialDate Date() const { return date_; }
    int HourCount() const { return static_cast<int>(hours_.size()); }
    // The UTC instant at which hour `hour` (0-based) starts.
    SerialDate HourUtc(int hour) const { return hours_.at(static_cast<std::size_t>(hour)); }
    const PlannerCell& Cell(int place, int hour) const;
    // Whether the hour is a working hour in every place.
    bool IsCommonHour(int hour) const;
    std::vector<int> CommonHours() const;
    // The hour as the first place's clock reads it, the head of its column: "03:00" after
    // "01:00" on the day the clock goes forward, "01:00 (2nd)" for the hour that comes twice.
    std::string HourHead(int hour) const;

    // The hour's time in every place, one line each, for copying:
    // "New York: Sun 1 Nov 09:00 (UTC-5)".
    std::string HourText(World& world, int hour) const;

private:
    std::vector<PlannerPlace> places_;
    SerialDate date_;
    std::vector<SerialDate> hours_;
    std::vector<std::vector<PlannerCell>> cells_;  // [place][hour]
};

// A cell as the text grid shows it: "09:00", with the date where it is not the chosen one
// ("18:00 Sat 28 Mar"), the move of the clock since the hour before ("03:00 (+1h)") and the
// second of two hours that read the same ("01:00 (-1h, 2nd)").
std::string PlannerCellText(const PlannerCell& cell, const NameTables& names);

// A UTC offset as "UTC", "UTC+1", "UTC-3:30", "UTC+5:45".
std::string UtcOffsetText(std::int64_t seconds);

}  // namespace chronivo
