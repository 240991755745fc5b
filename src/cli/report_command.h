#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/app_folders.h"

namespace chronivo {

// "chronivo-cli report ...": writes the lines the program writes to TZREPORT.TXT on standard
// output. `args` follow the word "report". Exit status 0, 1 for a refused input (its message on
// standard error) or 2 for a malformed command line.
int RunReportCommand(const AppFolders& folders, const std::vector<std::string>& args);

extern const char* const kReportUsage;

// The desktop's IANA zone id (TZ, else /etc/localtime, else /etc/timezone), for the settings of
// a first start; empty when none is found.
std::string SystemZoneId();

}  // namespace chronivo
