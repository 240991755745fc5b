#pragma once

#include "engine/system_zone.h"

namespace chronivo {

// The desktop's own time zone, through Qt's reading of the system's zoneinfo.
class QtSystemZone : public SystemZone {
public:
    std::optional<bool> IsDaylightTime(SerialDate utc) const override;
};

// The PC clock: local wall-clock time now.
SerialDate PcClockNow();

}  // namespace chronivo
