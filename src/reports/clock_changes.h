#pragma once

// Every change of a place's clock over a stretch of time, as the time engine's own conversions
// show it: the reports list what a conversion would answer, never what a second reading of the
// rules makes of them.

#include <vector>

#include "base/serial_date.h"
#include "reports/place_clock.h"

namespace chronivo {

struct World;

// One change: the UTC instant at which the clock reads differently from the second before, and
// the place's clock at that second and at the instant.
struct ClockChange {
    SerialDate Time;
    PlaceClock Before;
    PlaceClock At;

    // How far the local clock moves at the change, in seconds (1 when it just ticks on).
    std::int64_t Jump() const { return At.LocalTime.Seconds() - Before.LocalTime.Seconds(); }
};

// The instants t with from <= t < to at which the place's UTC offset, standard offset, DST
// amount or zone name differs from the second before, in time order.
std::vector<ClockChange> ClockChanges(World& world, int city, SerialDate from, SerialDate to);

}  // namespace chronivo
