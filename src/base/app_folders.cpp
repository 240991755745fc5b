/*
 * Works out where the program reads its tables and where it writes its own files. The executable's
 * folder, taken from /proc or else the current folder, leads to the program folder: the first of
 * it and ../share/chronivo that holds city.txt. The program folder is also the data folder while
 * it is writable. Otherwise the data folder is the user's XDG folder, created and given a first
 * copy of the settings. Clean-up after interrupted writes removes only files whose names pass
 * IsOwnFileName.
 */
#include "base/app_folders.h"

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "base/atomic_file.h"
#include "base/install_journal.h"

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
    // With an error code, a missing or unreadable folder gives false instead of throwing.
    return fs::is_regular_file(folder / kTableMark, ec);
}

fs::path HomeFolder() {
    // A non-empty HOME comes first, then the password entry of the effective user; an empty path
    // when neither is known.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// Copies the settings the program folder holds into a data folder that has none yet.
void CopyFirstSettings(const fs::path& program, const fs::path& data) {
    std::error_code ec;
    // Either name already in the data folder means it has been used, and nothing is copied over
    // it.
    for (const char* name : kSettingsNames)
        if (fs::exists(data / name, ec)) return;
    for (const char* name : kSettingsNames) {
        // Only the first name found is copied, timezone.ini before TIMEZONE.INI.
        if (!fs::is_regular_file(program / name, ec)) continue;
        CopyFileAtomically(program / name, data / name);
        return;
    }
}

}  // namespace

fs::path ExecutableFolder() {
    std::error_code ec;
    // Fails when /proc is not mounted; the current folder, then ".", is used instead.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    const fs::path here = fs::current_path(ec);
    return ec ? fs::path(".") : here;
}

fs::path FindProgramFolder(const fs::path& exeFolder) {
    if (HoldsTables(exeFolder)) return exeFolder;
    // The ".." is resolved in the path text, without following links.
    const fs::path shared = (exeFolder / ".." / "share" / "chronivo").lexically_normal();
    if (HoldsTables(shared)) return shared;
    return exeFolder;
}

fs::path UserDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as if unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "chronivo";
    const fs::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / "chronivo";
}

bool FolderIsWritable(const fs::path& folder) {
    // Both write and search rights are needed to create files in a folder, and AT_EACCESS checks
    // them for the effective user; an empty path is checked as ".".
    return ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) ==
           0;
}

AppFolders ResolveAppFolders(const fs::path& programFolder) {
    // Data starts equal to Program with no problem, the result for a writable program folder.
    AppFolders folders{programFolder, programFolder, {}};
    if (FolderIsWritable(programFolder)) return folders;
    const fs::path data = UserDataFolder();
    std::error_code ec;
    if (data.empty()) {
        folders.Problem =
            "No home folder is known for the user, so Chronivo cannot save its files.";
        return folders;
    }
    // Its error is not checked here; the checks on the next line decide.
    fs::create_directories(data, ec);
    if (!fs::is_directory(data, ec) || !FolderIsWritable(data)) {
        folders.Problem = "Chronivo cannot write in its program folder " + programFolder.string() +
                          " nor in " + data.string() + ", so it cannot save its files.";
        return folders;
    }
    folders.Data = data;
    // Settings are copied only once the data folder is known to be writable.
    CopyFirstSettings(programFolder, data);
    return folders;
}

bool IsOwnFileName(std::string_view name) {
    static constexpr std::string_view kOwnNames[] = {
        "timezone.ini", "TIMEZONE.INI", "HistoricError.txt", "city.txt",    "Historic.txt",
        "FLAG.INF",     "server.inf",   "TZREPORT.TXT",      "Country.dbf", "Country.shp",
        "Country.shx",  "Country.cpg",  kInstallJournalName};
    for (const std::string_view own : kOwnNames)
        if (name == own) return true;
    // A table download (".city.txt.download", ".zone-ids.txt.download" of a tz import) and a
    // version's notes ("2024b.txt").
    for (const std::string_view table : {"city.txt", "Historic.txt", "zone-ids.txt"})
        if (name == DownloadPathFor({}, std::string(table)).filename().string()) return true;
    const auto isVersionChar = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '.' || c == '-' || c == '_';
    };
    // A notes name is 5 to 40 characters long, starts with a digit, ends in ".txt" and holds only
    // letters, digits, '.', '-' and '_': "2024b.txt" passes, while "2024 b.txt" fails on the
    // space.
    if (name.size() > 4 && name.size() <= 40 && name.substr(name.size() - 4) == ".txt" &&
        name[0] >= '0' && name[0] <= '9') {
        for (const char c : name)
            if (!isVersionChar(c)) return false;
        return true;
    }
    return false;
}

int RecoverInterruptedWrites(const AppFolders& folders) {
    if (!FolderIsWritable(folders.Data)) return 0;
    // A shared program folder that holds no tables is left alone.
    if (!folders.Separate() && !HoldsTables(folders.Data)) return 0;
    FinishInterruptedInstall(folders.Data, {"Historic.txt", "city.txt", "zone-ids.txt"});
    // The count covers both the data folder and its WorldMap subfolder.
    return RemoveStaleTemporaryFiles(folders.Data, IsOwnFileName) +
           RemoveStaleTemporaryFiles(folders.Data / "WorldMap", IsOwnFileName);
}

AppFolders ResolveAppFoldersOfExecutable() {
    return ResolveAppFolders(FindProgramFolder(ExecutableFolder()));
}

}  // namespace chronivo
