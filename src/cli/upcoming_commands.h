#pragma once

#include <string>
#include <vector>

#include "base/app_folders.h"

namespace chronivo::cli {

// "chronivo-cli upcoming [--days N] [--now T] [--settings FILE] [PLACE...]": the coming clock
// changes of the places (by default the main window's rows of the settings), one line each.
int RunUpcoming(const AppFolders& folders, const std::vector<std::string>& args);

// "chronivo-cli plan --date D --place P [--hours S-E] ... [--best] [--now T]": the many-place
// planner's grid as text.
int RunPlan(const AppFolders& folders, const std::vector<std::string>& args);

extern const char* const kUpcomingUsage;

}  // namespace chronivo::cli
