#include "base/serial_date.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "base/civil_days.h"

namespace chronivo {
namespace {

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kEpochDays = DaysFromCivil(1899, 12, 30);

}  // namespace

std::int64_t RoundHalfEven(double value) {
    // Adding and taking away 1.5 x 2^52 leaves the number rounded to a whole one, halves to even,
    // by the processor's own rounding: the same as nearbyint, without a library call, for every
    // value below 2^51 (all offsets and times; the time engine rounds on every lookup). Strict
    // floating point (no -ffast-math) keeps the compiler from folding the two away.
    constexpr double kShift = 6755399441055744.0;
    if (std::abs(value) < 2251799813685248.0) {
        return static_cast<std::int64_t>((value + kShift) - kShift);
    }
    // A number typed by the user (a year of 1e300, say) can lie beyond what the conversion below
    // can take; converting it would be undefined.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(value)) return 0;
    if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (value < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::nearbyint(value));
}

SerialDate SerialDate::Compose(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t monthIndex = static_cast<std::int64_t>(year) * 12 + (month - 1);
    const std::int64_t y = FloorDiv(monthIndex, 12);
    const int m = static_cast<int>(monthIndex - y * 12) + 1;
    const std::int64_t days = DaysFromCivil(y, m, 1) + (day - 1) - kEpochDays;
    return SerialDate(days * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 +
                      static_cast<std::int64_t>(minute) * 60 + second);
}

SerialDate SerialDate::AddHours(double hours) const {
    return SerialDate(seconds_ + RoundHalfEven(hours * 3600.0));
}

CivilTime SerialDate::Civil() const {
    CivilTime c;
    const std::int64_t days = FloorDiv(seconds_, kSecondsPerDay);
    const std::int64_t rest = seconds_ - days * kSecondsPerDay;
    const CivilDay civil = CivilFromDays(days + kEpochDays);
    c.year = static_cast<int>(civil.year);
    c.month = civil.month;
    c.day = civil.day;
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest % 3600 / 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

namespace {
struct YearStarts {
    std::int64_t seconds[serial_date_detail::kTabledYears];
    constexpr YearStarts() : seconds{} {
        for (int i = 0; i < serial_date_detail::kTabledYears; ++i)
            seconds[i] =
                (DaysFromCivil(serial_date_detail::kFirstTabledYear + i, 1, 1) - kEpochDays) *
                kSecondsPerDay;
    }
};
constexpr YearStarts kYearStarts;
}  // namespace

const std::int64_t* const serial_date_detail::kYearStartSeconds = kYearStarts.seconds;

int SerialDate::YearByCalendar() const {
    return Civil().year;
}

int SerialDate::Hour() const {
    return static_cast<int>((seconds_ - FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay) /
                            3600);
}
int SerialDate::Minute() const {
    return static_cast<int>((seconds_ - FloorDiv(seconds_, 3600) * 3600) / 60);
}
int SerialDate::Second() const {
    return static_cast<int>(seconds_ - FloorDiv(seconds_, 60) * 60);
}

int SerialDate::Weekday() const {
    // 1899-12-30 was a Saturday (7).
    const std::int64_t days = FloorDiv(seconds_, kSecondsPerDay);
    return static_cast<int>((days + 6) % 7 + 7) % 7 + 1;
}

SerialDate SerialDate::DateOnly() const {
    return SerialDate(FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay);
}

std::string SerialDate::ToIsoText() const {
    const CivilTime c = Civil();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buf;
}

bool ParseIsoText(const std::string& text, SerialDate& out) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    char tail;
    const int n =
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    if (n != 3 && n != 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    const SerialDate date = SerialDate::Compose(y, mo, d, h, mi, s);
    if (date.Month() != mo) return false;  // 31 April and the like
    out = date;
    return true;
}

}  // namespace chronivo
