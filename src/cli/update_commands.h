#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/app_folders.h"

namespace chronivo::cli {

// update --server URL [--yes] [--allow-dropped-places] [--settings FILE] [--timeout S]: the
// table update of the program folder. --yes answers the question for new tables;
// --allow-dropped-places installs tables that drop places in use or many places; the settings
// file (timezone.ini of the folder by default) gives the version in use and the places in use,
// and takes the new version and a new home site.
int RunUpdate(const AppFolders& folders, const std::vector<std::string>& args);
// timesync HOST[:PORT] [--timeout S] [--set [--force]]: asks a Time Protocol server for the
// time; --set sets the clock to it, when more than a day away only with --force.
int RunTimesync(const std::vector<std::string>& args);
// table-changes OLD_DIR NEW_DIR [--from-year Y] [--to-year Y]: the notes of a table version.
int RunTableChanges(const std::vector<std::string>& args);

inline constexpr const char* kUpdateUsage =
    "       chronivo-cli [--tables DIR] update --server URL [--yes] [--allow-dropped-places]\n"
    "                    [--settings FILE] [--timeout S]\n"
    "       chronivo-cli timesync HOST[:PORT] [--timeout S] [--set [--force]]\n"
    "       chronivo-cli table-changes OLD_DIR NEW_DIR [--from-year Y] [--to-year Y]\n";

}  // namespace chronivo::cli
