/*
 * Lays out the calendar window as two month grids and renders them as text. BuildCalendarPair
 * builds the month of the shown date and the month after it. Each grid holds 42 consecutive days,
 * starting on the chosen first weekday, with a week number for each row. CalendarText passes both
 * grids through AppendMonthText, which pads every column to a fixed width.
 */
#include "engine/calendar_grid.h"

#include <algorithm>

#include "engine/name_tables.h"

namespace chronivo {

namespace {

SerialDate AddDays(SerialDate date, int days) {
    return date.AddSeconds(days * kSecondsPerDay);
}

int DaysBetween(SerialDate from, SerialDate to) {
    // DateOnly drops the time of day, so only calendar days count; the division truncates toward
    // zero.
    return static_cast<int>((to.DateOnly().Seconds() - from.DateOnly().Seconds()) / kSecondsPerDay);
}

// Pads `text` on the left to `width` characters (UTF-8 aware, so names with accents align).
std::string PadLeft(const std::string& text, std::size_t width) {
    std::size_t chars = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    // Text already at or over the width comes back whole, never cut.
    return chars >= width ? text : std::string(width - chars, ' ') + text;
}

void AppendMonthText(std::string& out, const NameTables& names, const MonthGrid& grid,
                     int firstWeekday) {
    out += MonthTitle(names, grid.year, grid.month) + '\n';
    // Two blanks stand above the week-number column, which is padded to width 2.
    out += "  ";
    for (const std::string& name : WeekdayHeaders(names, firstWeekday))
        out += ' ' + PadLeft(name, 4);
    out += '\n';
    for (int row = 0; row < grid.rows; ++row) {
        out += PadLeft(std::to_string(grid.weeks[static_cast<std::size_t>(row)]), 2);
        for (int col = 0; col < 7; ++col) {
            const int cell = row * 7 + col;
            const std::string day = std::to_string(grid.Day(cell));
            // Width 4 leaves room for a parenthesised out-of-month day such as "(31)".
            out += ' ' + PadLeft(grid.InMonth(cell) ? day : '(' + day + ')', 4);
        }
        out += '\n';
    }
}

}  // namespace

int FindWeekNumber(SerialDate weekStart) {
    // Example: the week from Monday 29 Dec 2014 has its fourth day on 1 Jan 2015, which is 0 days
    // after that new year, so 0/7+1 gives week 1.
    const SerialDate fourthDay = AddDays(weekStart.DateOnly(), 3);
    const SerialDate newYear = SerialDate::Compose(fourthDay.Year(), 1, 1);
    return DaysBetween(newYear, fourthDay) / 7 + 1;
}

MonthGrid BuildMonthGrid(int year, int month, int firstWeekday, bool dropEmptySixthRow) {
    MonthGrid grid;
    const SerialDate first = SerialDate::Compose(year, month, 1);
    grid.year = first.Year();
    grid.month = first.Month();
    // Days back from the 1st to the previous first weekday; a Wednesday 1st (4) with Monday weeks
    // (2) gives 2.
    const int back = (first.Weekday() - firstWeekday + 7) % 7;
    const SerialDate start = AddDays(first, -back);
    for (int cell = 0; cell < kCalendarCells; ++cell)
        grid.cells[static_cast<std::size_t>(cell)] = AddDays(start, cell);
    for (std::size_t row = 0; row < grid.weeks.size(); ++row)
        grid.weeks[row] = FindWeekNumber(grid.cells[row * 7]);
    // Cells run consecutively, so if cell 35 lies outside the month, the whole sixth row does.
    if (dropEmptySixthRow && !grid.InMonth(35)) grid.rows = 5;
    return grid;
}

CalendarPair BuildCalendarPair(SerialDate shownDate, int firstWeekday) {
    CalendarPair pair;
    pair.left = BuildMonthGrid(shownDate.Year(), shownDate.Month(), firstWeekday, true);
    // The month after December reaches Compose as 13, and BuildMonthGrid reads year and month back
    // from the composed date.
    pair.right = BuildMonthGrid(pair.left.year, pair.left.month + 1, firstWeekday, false);
    return pair;
}

std::string MonthTitle(const NameTables& names, int year, int month) {
    return names.LongMonthNames[static_cast<std::size_t>(month)] + "  " + std::to_string(year);
}

std::array<std::string, 7> WeekdayHeaders(const NameTables& names, int firstWeekday) {
    // ShortDayNames run Monday (1) .. Sunday (7).
    std::array<std::string, 7> headers;
    for (std::size_t k = 0; k < 7; ++k)
        headers[k] =
            firstWeekday == 1 ? names.ShortDayNames[k == 0 ? 7 : k] : names.ShortDayNames[k + 1];
    return headers;
}

SerialDate AddMonths(SerialDate shownDate, int months) {
    const CivilTime c = shownDate.Civil();
    const SerialDate firstOfTarget = SerialDate::Compose(c.year, c.month + months, 1);
    const int lastDay =
        SerialDate::Compose(firstOfTarget.Year(), firstOfTarget.Month() + 1, 0).Day();
    return SerialDate::Compose(firstOfTarget.Year(), firstOfTarget.Month(),
                               std::min(c.day, lastDay), c.hour, c.minute, c.second);
}

std::string CalendarText(const NameTables& names, SerialDate shownDate, int firstWeekday) {
    const CalendarPair pair = BuildCalendarPair(shownDate, firstWeekday);
    std::string out;
    AppendMonthText(out, names, pair.left, firstWeekday);
    out += '\n';
    AppendMonthText(out, names, pair.right, firstWeekday);
    return out;
}

}  // namespace chronivo
