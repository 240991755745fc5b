/*
 * Checks SerialDate, a count of seconds whose zero is 1899-12-30 at midnight. Composing
 * out-of-range days and months rolls over into the next or previous month or year. Weekdays run
 * from 1 for Sunday to 7 for Saturday, and adding hours rounds halves to even, as RoundHalfEven
 * does, which also saturates at the int64 limits. Comparisons work to the second, ISO text is
 * parsed strictly, and Year is right at every turn of the year.
 */
#include "base/serial_date.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace chronivo {
namespace {

// Month 0 or 13 and day 0 or 32 roll into the neighbouring month or year; 2008-03-00 becomes
// 2008-02-29 because 2008 is a leap year, and 1600 is a leap year as a multiple of 400.
TEST(SerialDate, ComposeRollsOverDaysAndMonths) {
    struct Case {
        int y, m, d;
        const char* expected;
    } cases[] = {
        {2008, 4, 31, "2008-05-01 00:00:00"}, {2008, 3, 32, "2008-04-01 00:00:00"},
        {2008, 3, 0, "2008-02-29 00:00:00"},  {2008, 13, 1, "2009-01-01 00:00:00"},
        {2008, 0, 1, "2007-12-01 00:00:00"},  {1899, 12, 30, "1899-12-30 00:00:00"},
        {1600, 2, 29, "1600-02-29 00:00:00"}, {3000, 1, 1, "3000-01-01 00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SerialDate::Compose(c.y, c.m, c.d).ToIsoText(), c.expected)
            << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(SerialDate::Compose(1899, 12, 30).Seconds(), 0);
}

TEST(SerialDate, WeekdayIsSundayBased) {
    EXPECT_EQ(SerialDate::Compose(1899, 12, 30).Weekday(), 7);  // Saturday
    EXPECT_EQ(SerialDate::Compose(2001, 12, 4).Weekday(), 3);   // Tuesday
    // Far before the zero, where the seconds are negative, the last second of a day must still
    // give that day's weekday, here 1 for Sunday.
    EXPECT_EQ(SerialDate::Compose(1800, 1, 5, 23, 59, 59).Weekday(), 1);
}

// Fractions of a second round half to even: adding 0.5 s adds nothing, while adding 1.5 s adds 2
// s.
TEST(SerialDate, AddHoursRoundsHalfToEven) {
    const SerialDate base = SerialDate::Compose(2000, 1, 1);
    EXPECT_EQ(base.AddHours(2.5).ToIsoText(), "2000-01-01 02:30:00");
    EXPECT_EQ(base.AddHours(-1.5).ToIsoText(), "1999-12-31 22:30:00");
    EXPECT_EQ(base.AddHours(0.5 / 3600).Seconds() - base.Seconds(), 0);
    EXPECT_EQ(base.AddHours(1.5 / 3600).Seconds() - base.Seconds(), 2);
    EXPECT_EQ(base.AddHours(5.75).ToIsoText(), "2000-01-01 05:45:00");
}

TEST(SerialDate, RoundingTakesEveryNumberAndSaturatesBeyondTheRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {4503599627370497.0, 4503599627370497},  // past the fast path
        {-9223372036854775808.0, kMin},
        {1e300, kMax},
        {-1e300, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(SerialDate, ComparisonsToTheSecond) {
    const SerialDate a = SerialDate::Compose(2007, 12, 31, 23, 59, 59);
    const SerialDate b = SerialDate::Compose(2008, 1, 1);
    EXPECT_TRUE(IsBefore(a, b));
    EXPECT_FALSE(IsBefore(b, a));
    EXPECT_FALSE(IsBefore(a, a));
    EXPECT_TRUE(IsSameSecond(a, a));
    // IsNotAfter holds for equal times, while IsBefore does not.
    EXPECT_TRUE(IsNotAfter(a, a));
    EXPECT_TRUE(IsNotAfter(a, b));
}

TEST(SerialDate, IsoTextRoundTrip) {
    SerialDate d;
    ASSERT_TRUE(ParseIsoText("2008-10-26 02:30:00", d));
    EXPECT_EQ(d.ToIsoText(), "2008-10-26 02:30:00");
    // Parsing refuses 31 April and hour 25 instead of rolling them over as Compose does.
    EXPECT_FALSE(ParseIsoText("2008-04-31 00:00:00", d));
    EXPECT_FALSE(ParseIsoText("2008-10-26 25:00:00", d));
    EXPECT_FALSE(ParseIsoText("yesterday", d));
}

TEST(SerialDate, YearAtEveryTurnOfTheYear) {
    // The year comes from a table of year starts; at each year's first second and the second
    // before it, and beyond the table, it must be the calendar's.
    for (int year = 1590; year <= 2610; ++year) {
        const SerialDate start = SerialDate::Compose(year, 1, 1);
        EXPECT_EQ(start.Year(), year);
        EXPECT_EQ(start.AddSeconds(-1).Year(), year - 1);
        EXPECT_EQ(SerialDate::Compose(year, 12, 31, 12).Year(), year);
    }
}

}  // namespace
}  // namespace chronivo
