#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/serial_date.h"

namespace chronivo {

// A question to the time engine: the place, and either its local time or UTC.
struct LocalDateQuery {
    int City = 0;     // CityIndex
    SerialDate Time;  // local time when FromLocal, else UTC
    bool FromLocal = false;
    bool IsOwnPlace = false;         // the main window's own place: follows the system's zone
    bool RepeatedHourIsDst = false;  // a local time in the hour that occurs twice is DST
};

// One DST change in a transition list: its UTC instant, the DST amount in force after it
// (hours), and the rule text that produced it.
struct Transition {
    SerialDate Time;
    double Dst = 0;
    std::string_view Rule;
};

// The answer: both times, the offsets in force, the DST rules around the instant and the
// transition list of the zone line in force.
//
// The texts and the transition list are views into the engine's own storage, so that a lookup
// builds no strings. They stay valid until the next GetLocalDate call or until the tables are
// read again; copy what you keep beyond that.
struct LocalDate {
    SerialDate LocalTime;
    SerialDate UtcTime;
    double StdOffset = 0;
    double DstAmount = 0;
    double HoursFromOwnPlace = 0;
    std::string_view StartRule;  // DST start rule in force, empty when none
    std::string_view EndRule;
    SerialDate DstStart;  // local wall-clock time before the change; StartupDate when none
    SerialDate DstEnd;
    std::string_view ZoneLongName;
    std::string_view OffsetText;  // e.g. "Denmark, Copenhagen (GMT+1) ®"
    // The DST transitions of the zone line in force around the instant, with the DST amount in
    // force after each.
    std::span<const Transition> Transitions;
};

// The long name of a standard offset (DST column when dst is not 0); empty for other offsets.
std::string_view ZoneName(double stdOffset, double dst);

}  // namespace chronivo
