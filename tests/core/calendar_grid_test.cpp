/*
 * Tests the calendar engine: week numbers against glibc's ISO weeks and against a Sunday-week
 * rule, month grids by first cell, rows and week numbers, the left and right pair across a year
 * end, month steps, and headers and titles from NameTables.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/calendar_grid.h"
#include "engine/name_tables.h"

namespace chronivo {
namespace {

// Weekday numbers as SerialDate::Weekday gives them, with Sunday 1 and Monday 2, as the asserts
// below on 31 December 1899 and 1 January 1900 show.
constexpr int kMonday = 2;
constexpr int kSunday = 1;

std::string Iso(SerialDate d) {
    // The first ten characters of the ISO text are the date without its time.
    return d.ToIsoText().substr(0, 10);
}

// The week number glibc gives for ISO 8601 (strftime %V), an independent reference.
int GlibcIsoWeek(SerialDate date) {
    std::tm tm{};
    tm.tm_year = date.Year() - 1900;
    tm.tm_mon = date.Month() - 1;
    tm.tm_mday = date.Day();
    tm.tm_hour = 12;
    // timegm normalises tm and fills tm_wday and tm_yday, which %V needs; without it both would
    // stay zero and every week number would be wrong.
    timegm(&tm);
    char buf[8];
    std::strftime(buf, sizeof buf, "%V", &tm);
    return std::stoi(buf);
}

// About 10400 Mondays are checked; ASSERT stops at the first wrong one, so a single fault does not
// print thousands of failures.
TEST(CalendarGrid, MondayWeeksAreIsoWeeksFrom1900To2100) {
    const SerialDate firstMonday = SerialDate::Compose(1900, 1, 1);  // a Monday
    ASSERT_EQ(firstMonday.Weekday(), 2);
    for (SerialDate week = firstMonday; week.Year() <= 2100; week = week.AddSeconds(7 * 86400))
        ASSERT_EQ(FindWeekNumber(week), GlibcIsoWeek(week)) << Iso(week);
}

TEST(CalendarGrid, SundayWeekOneHoldsTheFourthOfJanuaryAndWeeksCountOnOtherwise) {
    SerialDate week = SerialDate::Compose(1899, 12, 31);  // a Sunday
    ASSERT_EQ(week.Weekday(), 1);
    int previous = FindWeekNumber(week);
    for (week = week.AddSeconds(7 * 86400); week.Year() <= 2100;
         week = week.AddSeconds(7 * 86400)) {
        const SerialDate last = week.AddSeconds(6 * 86400);
        // The week that holds 4 January ends on a Saturday from the 4th to the 10th; for example
        // Sunday 1 January 2012 ends on Saturday the 7th, so it is week 1.
        const bool holdsFourthOfJanuary = last.Month() == 1 && last.Day() >= 4 && last.Day() <= 10;
        const int number = FindWeekNumber(week);
        ASSERT_EQ(number, holdsFourthOfJanuary ? 1 : previous + 1) << Iso(week);
        previous = number;
    }
}

struct GridCase {
    int year, month, firstWeekday;
    bool left;
    const char* firstCell;
    int rows;
    // Numbers for all six rows, even the rows a grid does not show.
    std::array<int, 6> weeks;
};

TEST(CalendarGrid, GridsStartOnTheFirstWeekdayWithTheirWeekNumbers) {
    const GridCase cases[] = {
        // February 2009: the sixth row (2-8 March) is left out of the left grid.
        {2009, 2, kMonday, true, "2009-01-26", 5, {5, 6, 7, 8, 9, 10}},
        // March 2009 as the right grid: six rows, the last one with April days.
        {2009, 3, kMonday, false, "2009-02-23", 6, {9, 10, 11, 12, 13, 14}},
        // 1 January 2010 is a Friday: its row is week 53 of 2009.
        {2010, 1, kMonday, true, "2009-12-28", 5, {53, 1, 2, 3, 4, 5}},
        // 1 January 2012 is a Sunday: week 52 with Monday weeks, week 1 with Sunday weeks.
        {2012, 1, kMonday, true, "2011-12-26", 6, {52, 1, 2, 3, 4, 5}},
        {2012, 1, kSunday, true, "2012-01-01", 5, {1, 2, 3, 4, 5, 6}},
        // December 2008 runs into week 1 of 2009.
        {2008, 12, kMonday, true, "2008-12-01", 5, {49, 50, 51, 52, 1, 2}},
    };
    for (const GridCase& c : cases) {
        const MonthGrid grid = BuildMonthGrid(c.year, c.month, c.firstWeekday, c.left);
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(Iso(grid.cells[0]), c.firstCell);
        EXPECT_EQ(grid.rows, c.rows);
        EXPECT_EQ(grid.weeks, c.weeks);
    }
}

TEST(CalendarGrid, RightGridIsTheFollowingMonthAcrossTheYear) {
    const CalendarPair pair =
        BuildCalendarPair(SerialDate::Compose(2009, 12, 31, 15, 0, 0), kMonday);
    EXPECT_EQ(pair.left.year * 100 + pair.left.month, 200912);
    EXPECT_EQ(pair.right.year * 100 + pair.right.month, 201001);
    EXPECT_EQ(pair.right.rows, 6);
    // The January 2010 grid starts on 2009-12-28, so cell 41, the last of 42, is 7 February and
    // outside the month.
    EXPECT_FALSE(pair.right.InMonth(41));
}

TEST(CalendarGrid, MonthStepsKeepTheDayOrClampItToTheMonthEnd) {
    EXPECT_EQ(Iso(AddMonths(SerialDate::Compose(2009, 1, 31), 1)), "2009-02-28");
    // 2012 is a leap year, so 31 January clamps to the 29th, not the 28th.
    EXPECT_EQ(Iso(AddMonths(SerialDate::Compose(2012, 1, 31), 1)), "2012-02-29");
    EXPECT_EQ(Iso(AddMonths(SerialDate::Compose(2009, 3, 31), -1)), "2009-02-28");
    EXPECT_EQ(Iso(AddMonths(SerialDate::Compose(2009, 12, 15), 1)), "2010-01-15");
    EXPECT_EQ(Iso(AddMonths(SerialDate::Compose(2010, 1, 15), -1)), "2009-12-15");
}

TEST(CalendarGrid, HeadersAndTitleComeFromTheNameTables) {
    NameTables names;
    // Only these two entries are replaced; index 7 must appear last in Monday order and first in
    // Sunday order, while "Mon" and "Sat" come from the defaults.
    names.ShortDayNames[7] = "So";
    names.LongMonthNames[2] = "Februar";
    EXPECT_EQ(MonthTitle(names, 2009, 2), "Februar  2009");
    const auto monday = WeekdayHeaders(names, kMonday);
    EXPECT_EQ(monday.front(), "Mon");
    EXPECT_EQ(monday.back(), "So");
    const auto sunday = WeekdayHeaders(names, kSunday);
    EXPECT_EQ(sunday.front(), "So");
    EXPECT_EQ(sunday.back(), "Sat");
}

}  // namespace
}  // namespace chronivo
