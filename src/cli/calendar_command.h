#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/app_folders.h"

namespace chronivo::cli {

// "chronivo-cli calendar YYYY-MM [--first-day mon|sun]": the calendar window's two months as
// text. Names and the first day of the week come from the settings in `programFolder`.
int RunCalendar(const AppFolders& folders, const std::vector<std::string>& args);

extern const char* const kCalendarUsage;

}  // namespace chronivo::cli
