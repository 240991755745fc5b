#pragma once

#include <string>
#include <vector>

namespace chronivo::cli {

// The program beside chronivo-cli that runs its subcommands needing Qt (the table update, the
// time server, the table changes and the system zone check), so that chronivo-cli itself
// starts without loading Qt.
inline constexpr const char* kQtCommandsProgram = "chronivo-cli-qt";

// Whether a command line ([--tables DIR] COMMAND ...) names one of those subcommands.
inline bool IsQtCommand(const std::vector<std::string>& args) {
    std::size_t i = 0;
    if (i + 1 < args.size() && args[i] == "--tables") i += 2;
    if (i >= args.size()) return false;
    const std::string& command = args[i];
    return command == "update" || command == "timesync" || command == "table-changes" ||
           command == "check-system";
}

}  // namespace chronivo::cli
