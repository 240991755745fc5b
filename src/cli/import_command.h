#pragma once

#include <string>
#include <vector>

#include "base/app_folders.h"

namespace chronivo::cli {

// "chronivo-cli import-tzdata [--zoneinfo DIR] [--check]": brings the tables of the program
// folder (the one --tables names) to the newer tz release of a compiled tz database folder.
int RunImportTzdata(const AppFolders& folders, const std::vector<std::string>& args);

extern const char* const kImportTzdataUsage;

}  // namespace chronivo::cli
