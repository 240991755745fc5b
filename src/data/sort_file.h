#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace chronivo {

enum class SortMode {
    // Every line sorted by its key. A line beginning with "@ " is a fence: no later line moves
    // back past it.
    Lines = 1,
    // The city list: a line beginning with "@ " opens a group that holds the lines below it.
    // Groups are sorted by the key of their "@ " line and keep their lines, which are sorted by
    // key inside the group. Lines above the first "@ " line belong to no group and stay on top.
    CityGroups = 2,
};

// The sort key of a line: its text from `keyColumn` (1-based) up to, not including, the first
// `separator` from there on. With a blank separator, or none in the line, the key runs to the
// end of the line.
std::string SortKey(const std::string& line, int keyColumn, char separator);

// The lines in sorted order. Keys compare by character code, and lines with equal keys keep
// their order. The first line is kept as it is; every later line loses its leading and trailing
// blanks (its key is taken before that). Input already in order costs one comparison a line.
std::vector<std::string> SortLines(const std::vector<std::string>& lines, SortMode mode,
                                   int keyColumn, char separator);

// Sorts a text file in place with SortLines; a file of fewer than two lines is left untouched.
// The sorted file replaces the old one only once it is completely written. Throws
// FatalError("SortFile", ...) when the file cannot be read or written.
void SortFile(const std::filesystem::path& path, SortMode mode, int keyColumn, char separator);
// Writes the sorted lines of `from` to `to` (replacing it whole) and leaves `from` as it is.
void SortFile(const std::filesystem::path& from, const std::filesystem::path& to, SortMode mode,
              int keyColumn, char separator);

// Brings the program's data files into the order their readers expect: city.txt by its groups
// (key: the whole line), then the flag file by code (key from column 3 up to the ":").
// The sorted files go to `writeFolder` (empty: the program folder itself); each is read from
// `writeFolder` when that holds a copy already, else from `programFolder`.
void SortAllFiles(const std::filesystem::path& programFolder,
                  const std::filesystem::path& writeFolder = {});

}  // namespace chronivo
