#pragma once

// The two-month calendar: the grid of a month as six weeks of seven days with their week
// numbers, and its text for terminals.

#include <array>
#include <string>

#include "base/serial_date.h"

namespace chronivo {

struct NameTables;

inline constexpr int kCalendarRows = 6;
inline constexpr int kCalendarCells = 42;

// The first day of the week: 2 (Monday) or 1 (Sunday), weekday numbers with Sunday = 1.
inline int FirstWeekdayOf(const std::string& firstDayOfWeek) {
    return firstDayOfWeek == "Sun" ? 1 : 2;
}

// The week number of the week that starts on `weekStart` (a Monday or a Sunday): a week belongs
// to the year that holds at least four of its days, so its fourth day decides, and the first such
// week of a year is week 1. With Monday weeks these are the ISO 8601 week numbers.
int FindWeekNumber(SerialDate weekStart);

// One month as the calendar shows it: 42 cells from the first `firstWeekday` on or before the
// 1st, row by row, with the week number of each row.
struct MonthGrid {
    int year = 0;
    int month = 0;
    std::array<SerialDate, kCalendarCells> cells{};
    std::array<int, kCalendarRows> weeks{};
    // 5 when the sixth row holds only days of the next month and is left out (the left grid
    // only), else 6.
    int rows = kCalendarRows;

    bool InMonth(int cell) const { return cells[static_cast<std::size_t>(cell)].Month() == month; }
    int Day(int cell) const { return cells[static_cast<std::size_t>(cell)].Day(); }
};

// The grid of the month `year`-`month`. `dropEmptySixthRow` leaves the sixth row out when it
// starts in the next month, as the left grid does.
MonthGrid BuildMonthGrid(int year, int month, int firstWeekday, bool dropEmptySixthRow);

// The two grids of the calendar window: the month of `shownDate` and the month after it.
struct CalendarPair {
    MonthGrid left;
    MonthGrid right;
};
CalendarPair BuildCalendarPair(SerialDate shownDate, int firstWeekday);

// The title of a month: the long month name, two blanks, the year ("February  2009").
std::string MonthTitle(const NameTables& names, int year, int month);

// The weekday headers of a grid, from the first day of the week on.
std::array<std::string, 7> WeekdayHeaders(const NameTables& names, int firstWeekday);

// `shownDate` moved by `months` whole months: the same day of the month, or the last day of a
// shorter month.
SerialDate AddMonths(SerialDate shownDate, int months);

// The calendar as text: the left month, an empty line, the right month. Each month is its title,
// a line of weekday names, and a line per row: the week number and the seven days, days of
// other months in parentheses.
std::string CalendarText(const NameTables& names, SerialDate shownDate, int firstWeekday);

}  // namespace chronivo
