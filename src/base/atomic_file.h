#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace chronivo {

// Writes the whole text to a temporary file beside `path` (`<name>.tmp<pid>`), flushes it to the
// disk, renames it over `path` and flushes the folder, so that a crash, a kill or a power loss at
// any moment leaves either the old file or the new one whole, and a full disk never leaves half a
// file. A file that is replaced keeps its permissions. False when anything failed (the old file is
// then untouched and the temporary file removed).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Copies `from` over `to` the same way. False when `from` cannot be read or `to` not written.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames `from` over `to` (both in one folder) and flushes the folder, so the new name survives
// a power loss. False when the rename failed.
bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether `name` is a temporary file of WriteFileAtomically; its process id in `pid`.
bool IsTemporaryFileName(std::string_view name, long& pid);

// Removes the temporary files that runs which were killed while writing left in `folder`: those
// named like WriteFileAtomically's whose process is gone, or that are older than `maxAge` (a
// process id may be taken again). Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                              std::chrono::seconds maxAge = std::chrono::hours(1));

}  // namespace chronivo
