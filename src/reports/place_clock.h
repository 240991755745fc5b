#pragma once

// The reports' one way into the time engine: the local clock of a place at an instant, and the
// daylight-saving changes the engine used for it, kept as values the report can hold on to.

#include <string>
#include <vector>

#include "base/serial_date.h"
#include "engine/local_time.h"

namespace chronivo {

struct World;

// A DST change: its UTC instant and the DST amount in force after it (hours).
struct DstChange {
    SerialDate Time;
    double Dst = 0;
};

// What the engine answers for a place at one instant (see LocalDate).
struct PlaceClock {
    SerialDate LocalTime;
    SerialDate UtcTime;
    double StdOffset = 0;
    double DstAmount = 0;
    std::string StartRule;  // DST start rule in force, empty when none
    std::string EndRule;
    SerialDate DstStart;  // local wall-clock time before the change
    SerialDate DstEnd;
    std::string ZoneLongName;
    std::string OffsetText;  // e.g. "Denmark, Copenhagen (GMT+1) ®"
    // The changes of the zone line in force; filled only when asked for.
    std::vector<DstChange> Transitions;
    // For a clock asked at a local time: whether that time occurs once, never or twice.
    LocalTimeInfo Reading;
};

// The place's clock at a UTC instant.
PlaceClock ClockAtUtc(World& world, int city, SerialDate utc, bool withTransitions = false);

// The place's clock at one of its local times; `repeatedHourIsDst` reads the hour that occurs
// twice as daylight-saving time.
PlaceClock ClockAtLocal(World& world, int city, SerialDate local, bool repeatedHourIsDst,
                        bool withTransitions = false);

}  // namespace chronivo
