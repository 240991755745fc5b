#pragma once

// The reports' one way into the time engine: the local clock of a place at an instant, and the
// daylight-saving transitions the engine used for it.

#include <vector>

#include "engine/local_time.h"
#include "engine/serial_date.h"

namespace chronivo {

struct World;

struct PlaceClock {
    LocalDate Date;
    // The transitions of the zone line in force (the DST amount after each); filled only when
    // asked for.
    std::vector<Transition> Transitions;
};

// The place's clock at a UTC instant.
PlaceClock ClockAtUtc(World& world, int city, SerialDate utc, bool withTransitions = false);

// The place's clock at one of its local times; `repeatedHourIsDst` reads the hour that occurs
// twice as daylight-saving time.
PlaceClock ClockAtLocal(World& world, int city, SerialDate local, bool repeatedHourIsDst,
                        bool withTransitions = false);

}  // namespace chronivo
