#pragma once

#include "engine/system_zone.h"

namespace chronivo {

// The desktop's own time zone, through Qt's reading of the system's zoneinfo (and TZ).
class QtSystemZone : public SystemZone {
public:
    std::optional<bool> IsDaylightTime(SerialDate utc) const override;
    std::string Id() const override;
    std::optional<int> OffsetSeconds(SerialDate utc) const override;
    std::optional<SystemZoneYear> Year(int year) const override;
    std::string Name(bool daylight) const override;
};

// The PC clock: local wall-clock time now.
SerialDate PcClockNow();
// The system clock in UTC now. Linux keeps its clock in UTC, so this is exact whatever zone
// the desktop is set to.
SerialDate UtcClockNow();

}  // namespace chronivo
