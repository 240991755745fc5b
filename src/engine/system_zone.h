#pragma once

#include <optional>

#include "base/serial_date.h"

namespace chronivo {

// The operating system's own time zone, asked whether its clock shows daylight saving time at
// an instant. The own place follows the PC's switch-over near a change through it.
class SystemZone {
public:
    virtual ~SystemZone() = default;
    // Empty when the system cannot tell.
    virtual std::optional<bool> IsDaylightTime(SerialDate utc) const = 0;
};

}  // namespace chronivo
