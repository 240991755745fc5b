#include "base/app_folders.h"

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "base/atomic_file.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

// The file whose presence marks a folder of tables.
constexpr const char* kTableMark = "city.txt";
// The settings file and the name Windows copies of it carry; a user folder that holds either
// has been used before.
constexpr const char* kSettingsNames[] = {"timezone.ini", "TIMEZONE.INI"};

bool HoldsTables(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / kTableMark, ec);
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// Copies the settings the program folder holds into a data folder that has none yet.
void CopyFirstSettings(const fs::path& program, const fs::path& data) {
    std::error_code ec;
    for (const char* name : kSettingsNames)
        if (fs::exists(data / name, ec)) return;
    for (const char* name : kSettingsNames) {
        if (!fs::is_regular_file(program / name, ec)) continue;
        CopyFileAtomically(program / name, data / name);
        return;
    }
}

}  // namespace

fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    const fs::path here = fs::current_path(ec);
    return ec ? fs::path(".") : here;
}

fs::path FindProgramFolder(const fs::path& exeFolder) {
    if (HoldsTables(exeFolder)) return exeFolder;
    const fs::path shared = (exeFolder / ".." / "share" / "chronivo").lexically_normal();
    if (HoldsTables(shared)) return shared;
    return exeFolder;
}

fs::path UserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "chronivo";
    const fs::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / "chronivo";
}

bool FolderIsWritable(const fs::path& folder) {
    return ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) ==
           0;
}

AppFolders ResolveAppFolders(const fs::path& programFolder) {
    AppFolders folders{programFolder, programFolder, {}};
    if (FolderIsWritable(programFolder)) return folders;
    const fs::path data = UserDataFolder();
    std::error_code ec;
    if (data.empty()) {
        folders.Problem =
            "No home folder is known for the user, so Chronivo cannot save its files.";
        return folders;
    }
    fs::create_directories(data, ec);
    if (!fs::is_directory(data, ec) || !FolderIsWritable(data)) {
        folders.Problem = "Chronivo cannot write in its program folder " + programFolder.string() +
                          " nor in " + data.string() + ", so it cannot save its files.";
        return folders;
    }
    folders.Data = data;
    CopyFirstSettings(programFolder, data);
    return folders;
}

int CleanStaleTemporaryFiles(const AppFolders& folders) {
    if (!FolderIsWritable(folders.Data)) return 0;
    return RemoveStaleTemporaryFiles(folders.Data) +
           RemoveStaleTemporaryFiles(folders.Data / "WorldMap");
}

AppFolders ResolveAppFoldersOfExecutable() {
    return ResolveAppFolders(FindProgramFolder(ExecutableFolder()));
}

}  // namespace chronivo
