#pragma once

#include <string>

#include "base/serial_date.h"

namespace chronivo {

// The computer's clock, as something the program may set. Tests put a fake here: nothing but
// the user's own command ever sets the real clock.
class SystemClock {
public:
    virtual ~SystemClock() = default;
    // Sets the clock to `utc`, to the second; false with the system's reason when refused.
    virtual bool SetSystemTime(SerialDate utc, std::string& error) = 0;
};

// clock_settime(CLOCK_REALTIME): needs the right to set the time (root or CAP_SYS_TIME).
class RealtimeClock : public SystemClock {
public:
    bool SetSystemTime(SerialDate utc, std::string& error) override;
};

// Seconds since 1970-01-01 UTC of a moment.
std::int64_t UnixSeconds(SerialDate utc);

// What to tell a user whose system refused to set the clock.
inline constexpr const char* kClockRightsHint =
    "Setting the clock needs administrator rights. Better still, let the system keep its clock "
    "right by itself: turn on its time service (for example \"timedatectl set-ntp true\").";

}  // namespace chronivo
