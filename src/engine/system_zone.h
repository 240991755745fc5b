#pragma once

#include <optional>
#include <string>

#include "base/serial_date.h"

namespace chronivo {

// The system zone's standard offset and DST changes in one year. Each change is the wall-clock
// time just before the clock moves, the form in which the city table's rules give their dates.
struct SystemZoneYear {
    double StdOffset = 0;                // hours
    std::optional<SerialDate> DstStart;  // both empty for a year without DST
    std::optional<SerialDate> DstEnd;
};

// The operating system's own time zone. The own place follows the PC's switch-over near a
// change through it, the main window compares the own place with it, and a first start looks
// for the place that matches it.
class SystemZone {
public:
    virtual ~SystemZone() = default;
    // Whether the system's clock shows daylight saving time at an instant; empty when the
    // system cannot tell.
    virtual std::optional<bool> IsDaylightTime(SerialDate utc) const = 0;
    // The zone's name as the system gives it (an IANA id such as "Europe/Copenhagen"); empty
    // when unknown.
    virtual std::string Id() const { return {}; }
    // The system clock's whole offset from UTC at an instant, in seconds; empty when unknown.
    virtual std::optional<int> OffsetSeconds(SerialDate /*utc*/) const { return std::nullopt; }
    // The standard offset and DST changes of a year; empty when unknown.
    virtual std::optional<SystemZoneYear> Year(int /*year*/) const { return std::nullopt; }
    // The zone's long standard or daylight name ("Central European Standard Time"); empty when
    // the system gives none.
    virtual std::string Name(bool /*daylight*/) const { return {}; }
};

}  // namespace chronivo
