#pragma once

#include <string>
#include <vector>

#include "engine/serial_date.h"

namespace chronivo {

// A question to the time engine: the place, and either its local time or UTC.
struct LocalDateQuery {
    int City = 0;                    // CityIndex
    SerialDate Time;                 // local time when FromLocal, else UTC
    bool FromLocal = false;
    bool IsOwnPlace = false;         // the main window's own place: follows the system's zone
    bool RepeatedHourIsDst = false;  // a local time in the hour that occurs twice is DST
};

// The answer: both times, the offsets in force and the DST rules around the instant.
struct LocalDate {
    SerialDate LocalTime;
    SerialDate UtcTime;
    double StdOffset = 0;
    double DstAmount = 0;
    double HoursFromOwnPlace = 0;
    std::string StartRule;  // DST start rule in force, empty when none
    std::string EndRule;
    SerialDate DstStart;    // local wall-clock time before the change; StartupDate when none
    SerialDate DstEnd;
    std::string ZoneLongName;
    std::string OffsetText;  // e.g. "Denmark, Copenhagen (GMT+1) ®"
};

// One DST change in the transition list: its UTC instant, the DST amount in force after it
// (hours), and the rule text that produced it.
struct Transition {
    SerialDate Time;
    double Dst = 0;
    std::string Rule;
};

// The time engine's state, left by every GetLocalDate call for the reports to read.
struct EngineState {
    std::vector<Transition> Transitions;
    double FixedDst = 0;
    SerialDate ZoneLineStart;
    bool ShowRegistryError = true;
};

// The long name of a standard offset (DST column when dst is not 0); empty for other offsets.
std::string ZoneName(double stdOffset, double dst);

}  // namespace chronivo
