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
    bool IsOwnPlace = false;  // the main window's own place: follows the system's zone
    // A local time the clock shows twice is read as the earlier of its two instants (at an
    // ordinary DST end: the DST reading); otherwise as the later one.
    bool RepeatedHourIsDst = false;
};

// How a local wall-clock time of a place maps to UTC: once, never (the clock skipped it) or
// more than once (the clock went back over it).
enum class LocalTimeKind { Unique, Nonexistent, Ambiguous };

struct LocalTimeInfo {
    LocalTimeKind Kind = LocalTimeKind::Unique;
    // Unique: the one UTC instant, twice. Ambiguous: the earliest and the latest UTC instant at
    // which the clock shows the time. Nonexistent: the UTC instant at which the clock skipped.
    SerialDate First, Second;
    // Nonexistent: the first and the last local second the clock skipped, on the wall clock
    // before the change (the clock read GapFirst - 1 second, then GapLast + 1 second).
    SerialDate GapFirst, GapLast;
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
    // For a question from local time (other than the own place's): whether the clock shows that
    // time once, never or twice. A skipped time is read with the offset in force after the skip;
    // a repeated one as RepeatedHourIsDst says.
    LocalTimeInfo Reading;
};

// The sentence that refuses a local time the clock skipped, with the skip's limits:
// "2026-03-29 02:30:00 does not exist in Germany, Berlin: clocks went from 02:00 to 03:00 on
// 2026-03-29."
std::string NonexistentTimeMessage(SerialDate local, std::string_view place,
                                   const LocalTimeInfo& info);

// The long name of a standard offset (DST column when dst is not 0); empty for other offsets.
std::string_view ZoneName(double stdOffset, double dst);

}  // namespace chronivo
