#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/app_folders.h"

namespace chronivo::cli {

// "chronivo-cli check-system [--settings FILE]": prints the message of the check of the system's
// time zone against entry 1 (of FILE, else of the program folder's timezone.ini, else of a first
// start's settings). Exit status 0 when they match, 2 when they don't, 1 for a settings file that
// cannot be read or a malformed command line.
int RunCheckSystem(const AppFolders& folders, const std::vector<std::string>& args);

inline constexpr const char* kCheckSystemUsage =
    "       chronivo-cli [--tables DIR] check-system [--settings FILE]\n";

}  // namespace chronivo::cli
