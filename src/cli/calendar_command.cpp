/*
 * Parses the calendar subcommand's arguments, fills a World from the settings file for the month
 * and weekday names and the configured first weekday, and prints the calendar text starting at the
 * first day of the requested month. The month text is checked by ParseYearMonth before the
 * settings are read, so a malformed command line stops before any settings file is opened.
 */
#include "cli/calendar_command.h"

#include <iostream>

#include "engine/calendar_grid.h"
#include "engine/world.h"
#include "settings/settings_file.h"

namespace chronivo::cli {

const char* const kCalendarUsage =
    "       chronivo-cli [--tables DIR] calendar YYYY-MM [--first-day mon|sun]\n";

namespace {

// "YYYY-MM" with a month 1..12 and a year 1..9999.
bool ParseYearMonth(const std::string& text, int& year, int& month) {
    // The dash must follow one to four characters and be followed by one or two, so "2024-3"
    // passes while "12345-01" and "2024-" fail.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 4 || text.size() - dash - 1 < 1 ||
        text.size() - dash - 1 > 2)
        return false;
    // Every character but the dash must be a digit, which rules out signs and spaces and keeps
    // std::stoi from throwing on these short fields.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != dash && (text[i] < '0' || text[i] > '9')) return false;
    year = std::stoi(text.substr(0, dash));
    month = std::stoi(text.substr(dash + 1));
    return year >= 1 && month >= 1 && month <= 12;
}

}  // namespace

int RunCalendar(const AppFolders& folders, const std::vector<std::string>& args) {
    std::string monthText;
    std::string firstDay;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--first-day" && i + 1 < args.size()) {
            firstDay = args[++i];
            if (firstDay != "mon" && firstDay != "sun") {
                std::cerr << "chronivo-cli: --first-day is mon or sun\n";
                return 2;
            }
        } else if (monthText.empty() && args[i].rfind("--", 0) != 0) {
            monthText = args[i];
        } else {
            std::cerr << kCalendarUsage;
            return 2;
        }
    }
    int year = 0;
    int month = 0;
    if (!ParseYearMonth(monthText, year, month)) {
        std::cerr << "chronivo-cli: not a month \"YYYY-MM\": " << monthText << '\n';
        // A missing month is a malformed command line (status 2); a month that is given but does
        // not parse is a refused input (status 1).
        return monthText.empty() ? 2 : 1;
    }

    // The settings name the weekdays and months and the first day of the week; no place in
    // them matters here, so the city table is not read.
    World world;
    world.ProgramFolder = folders.Program;
    ReadIniFile(world, SettingsFileToRead(folders.Data));
    // A --first-day given on the command line overrides the settings; "sun" and "mon" become "Sun"
    // and "Mon" before FirstWeekdayOf reads them.
    const std::string firstDayOfWeek =
        firstDay.empty() ? world.Config.FirstDayOfWeek : (firstDay == "sun" ? "Sun" : "Mon");
    std::cout << CalendarText(world.Names, SerialDate::Compose(year, month, 1),
                              FirstWeekdayOf(firstDayOfWeek));
    return 0;
}

}  // namespace chronivo::cli
