/*
 * Sets the real-time clock through POSIX clock_settime. The SerialDate is turned into Unix seconds
 * by subtracting the epoch's own Seconds().
 */
#include "net/system_clock.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace chronivo {

std::int64_t UnixSeconds(SerialDate utc) {
    static const SerialDate kUnixEpoch = SerialDate::Compose(1970, 1, 1);
    return utc.Seconds() - kUnixEpoch.Seconds();
}

bool RealtimeClock::SetSystemTime(SerialDate utc, std::string& error) {
    // Value-initialized, so tv_nsec stays 0 and the clock is set to the whole second.
    timespec moment{};
    moment.tv_sec = static_cast<std::time_t>(UnixSeconds(utc));
    if (clock_settime(CLOCK_REALTIME, &moment) == 0) return true;
    error = std::strerror(errno);
    return false;
}

}  // namespace chronivo
