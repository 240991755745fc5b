#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace chronivo {

// The folder of the running executable (from /proc/self/exe); the current folder when unknown.
std::filesystem::path ExecutableFolder();

// The folder holding the shipped tables for an executable in `exeFolder`: the executable's own
// folder when it holds city.txt (a build folder, or a program unpacked in one folder), else
// `exeFolder/../share/chronivo` when that holds city.txt (an installed program), else
// `exeFolder`, so that messages about missing tables name the executable's folder.
std::filesystem::path FindProgramFolder(const std::filesystem::path& exeFolder);

// The user's data folder for Chronivo: $XDG_DATA_HOME/chronivo when XDG_DATA_HOME is an absolute
// path, else ~/.local/share/chronivo (HOME, else the password database). Empty when no home is
// known.
std::filesystem::path UserDataFolder();

// Whether this process may create and replace files in `folder` (its permissions for the
// effective user, and a file system mounted read-write).
bool FolderIsWritable(const std::filesystem::path& folder);

// Where Chronivo reads and writes.
struct AppFolders {
    // The shipped tables (city.txt, Historic.txt, FLAG.INF, FLAG.ZIP, zone-ids.txt, WorldMap/).
    std::filesystem::path Program;
    // Where the settings, reports, HistoricError.txt, sorted or downloaded tables and the
    // coloured map table are written: the program folder itself when it is writable, else the
    // user's data folder.
    std::filesystem::path Data;
    // Set when the data folder could not be made; the program then runs with Data == Program
    // and says why its files cannot be saved.
    std::string Problem;

    bool Separate() const { return Data != Program; }
};

// Chooses the data folder for `programFolder`. When the program folder is not writable, the user's
// data folder is created and, on its first use, gets a copy of the settings the program folder
// holds (a shipped or earlier timezone.ini), so that the user starts from them.
AppFolders ResolveAppFolders(const std::filesystem::path& programFolder);

// Whether `name` is one of the files Chronivo writes in its folders (its settings, error list,
// tables and their downloads, server file, notes, report and map table), so that what is left of
// an interrupted write of it may be removed; other programs' files are never touched.
bool IsOwnFileName(std::string_view name);

// Puts right what runs killed while writing left in the folders Chronivo writes to (the data
// folder and its WorldMap/): an interrupted table install is completed or undone (see
// install_journal.h) and the temporary files of its own files whose process is gone are
// removed. Nothing is done in a folder that is neither the user's data folder nor a folder of
// tables (a --tables folder of other files). Returns how many temporary files were removed.
int RecoverInterruptedWrites(const AppFolders& folders);

// The program and data folders of this executable: FindProgramFolder(ExecutableFolder()) then
// ResolveAppFolders.
AppFolders ResolveAppFoldersOfExecutable();

}  // namespace chronivo
