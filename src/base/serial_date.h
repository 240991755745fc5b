#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace chronivo {

namespace serial_date_detail {
// The first second of each year from 1600 to 2600, so that the year of an instant, which the
// time engine asks for on every lookup, is found without calendar arithmetic.
constexpr int kFirstTabledYear = 1600;
constexpr int kTabledYears = 1001;
extern const std::int64_t* const kYearStartSeconds;
}  // namespace serial_date_detail

// A calendar date and time of day, broken down.
struct CivilTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

inline constexpr std::int64_t kSecondsPerDay = 86400;

// A date and time to the second: whole seconds since 1899-12-30 00:00.
// Whether it is local wall-clock time or UTC is the caller's knowledge.
class SerialDate {
public:
    constexpr SerialDate() = default;
    static constexpr SerialDate FromSeconds(std::int64_t seconds) { return SerialDate(seconds); }

    // Builds a date from year, month and day with roll-over: day 0 is the last day of the
    // previous month, day 32 of March is 1 April, month 13 is January of the next year,
    // month 0 December of the previous year. Time fields roll over the same way.
    static SerialDate Compose(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);

    constexpr std::int64_t Seconds() const { return seconds_; }

    constexpr SerialDate AddSeconds(std::int64_t s) const { return SerialDate(seconds_ + s); }
    // Adds hours x 3600 seconds rounded to a whole second, halves to even.
    SerialDate AddHours(double hours) const;

    CivilTime Civil() const;
    int Year() const;
    int Month() const { return Civil().month; }
    int Day() const { return Civil().day; }
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 1 = Sunday .. 7 = Saturday.
    int Weekday() const;
    // The calendar date at 00:00.
    SerialDate DateOnly() const;

    // "YYYY-MM-DD hh:mm:ss".
    std::string ToIsoText() const;

    constexpr auto operator<=>(const SerialDate&) const = default;

private:
    constexpr explicit SerialDate(std::int64_t seconds) : seconds_(seconds) {}
    int YearByCalendar() const;
    std::int64_t seconds_ = 0;
};

// Rounds to the nearest whole number, halves to even. Numbers beyond the 64-bit range give its
// nearest end, NaN gives 0.
std::int64_t RoundHalfEven(double value);

// Parses "YYYY-MM-DD hh:mm:ss" (or "YYYY-MM-DD"); false when the text is not of that form or
// names no real date.
bool ParseIsoText(const std::string& text, SerialDate& out);

inline int SerialDate::Year() const {
    using namespace serial_date_detail;
    const std::int64_t* starts = kYearStartSeconds;
    if (seconds_ < starts[0] || seconds_ >= starts[kTabledYears - 1]) return YearByCalendar();
    // Counting 365 days a year overshoots by less than a year over the table's thousand years,
    // so this guess is the year or the one after it.
    std::int64_t i = (seconds_ - starts[0]) / (365 * 86400);
    if (i >= kTabledYears - 1) i = kTabledYears - 2;
    i -= starts[i] > seconds_;
    return kFirstTabledYear + static_cast<int>(i);
}

inline bool IsBefore(SerialDate a, SerialDate b) {
    return a < b;
}
inline bool IsSameSecond(SerialDate a, SerialDate b) {
    return a == b;
}
inline bool IsNotAfter(SerialDate a, SerialDate b) {
    return a <= b;
}

}  // namespace chronivo
