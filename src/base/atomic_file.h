#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace chronivo {

// Writes the whole text to a new temporary file beside `path` (`<name>.tmp<pid>-<random>`,
// created exclusively and never through a symbolic link, so nobody can plant a link there and
// have another file overwritten), flushes it to the disk, renames it over `path` and flushes the
// folder, so that a crash, a kill or a power loss at any moment leaves either the old file or
// the new one whole, and a full disk never leaves half a file. A file that is replaced keeps its
// permissions. False when anything failed (the old file is then untouched and the temporary file
// removed); `why`, when given, then gets the system's reason ("No space left on device").
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* why = nullptr);

// Copies `from` over `to` the same way. False when `from` is not a regular file that can be
// read or `to` cannot be written; `why` as for WriteFileAtomically.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string* why = nullptr);

// Renames `from` over `to` (both in one folder) and flushes the folder, so the new name survives
// a power loss. False when the rename failed (errno tells why).
bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// The parts of a temporary file's name: the name of the file it was to replace and the process
// that wrote it. Names of this program's writers (`<name>.tmp<pid>-<random>`) and of earlier
// versions (`<name>.tmp<pid>`) are recognised.
struct TemporaryFileName {
    std::string Target;
    long Pid = 0;
};
std::optional<TemporaryFileName> ParseTemporaryFileName(std::string_view name);

// Removes the temporary files that runs which were killed while writing left in `folder`: those
// named like WriteFileAtomically's, written for a file `isOwnFile` accepts (other programs'
// files named alike are left alone), whose process is gone or that are older than `maxAge` (a
// process id may be taken again). Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                              const std::function<bool(std::string_view)>& isOwnFile,
                              std::chrono::seconds maxAge = std::chrono::hours(1));

}  // namespace chronivo
