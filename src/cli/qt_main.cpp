// chronivo-cli-qt: the subcommands of chronivo-cli that need Qt. chronivo-cli hands them over
// with its own arguments, so they are used as "chronivo-cli update ..." and so on.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/app_folders.h"
#include "base/fatal_error.h"
#include "cli/check_system_command.h"
#include "cli/qt_commands.h"
#include "cli/update_commands.h"

namespace {

using namespace chronivo;

int Run(const std::vector<std::string>& args) {
    // The folders as chronivo-cli finds them.
    std::filesystem::path tables = FindProgramFolder(ExecutableFolder());
    std::size_t i = 0;
    if (i + 1 < args.size() && args[i] == "--tables") {
        tables = args[i + 1];
        i += 2;
    }
    const AppFolders folders = ResolveAppFolders(tables);
    // An update must start from a whole pair of tables, never back up a mixed one.
    RecoverInterruptedWrites(folders);
    const std::vector<std::string> rest(args.begin() + static_cast<long>(i), args.end());
    if (!rest.empty()) {
        const std::vector<std::string> options(rest.begin() + 1, rest.end());
        if (rest[0] == "update") return cli::RunUpdate(folders, options);
        if (rest[0] == "check-system") return cli::RunCheckSystem(folders, options);
        if (rest[0] == "timesync") return cli::RunTimesync(options);
        if (rest[0] == "table-changes") return cli::RunTableChanges(options);
    }
    std::cerr << "usage:\n" << cli::kUpdateUsage << cli::kCheckSystemUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const FatalError& e) {
        std::cerr << e.what() << '\n';
    } catch (const AbortError& e) {
        std::cerr << e.what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "chronivo-cli: " << e.what() << '\n';
    }
    return 3;
}
