/*
 * Reads the system clock in two ways: local wall time broken down by localtime_r, and UTC as the
 * seconds since the epoch added to 1970-01-01.
 */
#include "cli/pc_clock.h"

#include <cstdint>
#include <ctime>

namespace chronivo::cli {

SerialDate PcClockNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return SerialDate::Compose(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec);
}

SerialDate UtcClockNow() {
    return SerialDate::Compose(1970, 1, 1)
        .AddSeconds(static_cast<std::int64_t>(std::time(nullptr)));
}

}  // namespace chronivo::cli
