#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/flag_table.h"

namespace chronivo {

// FLAG.INF, one row a line in fixed columns:
//   1     number of pictures, "1" or "2"
//   2     number of name fields: " " or "1" (code only), "2" (and country), "3" (and region)
//   3-5   the three-letter code
//   6     ":"
//   7-    country (ended by ":" or ","), region (ended by ":" or ",", trimmed), first picture
//         (ended by a blank or ","), second picture (ended by "," or a blank); each field also
//         ends at the end of the line.
// A line with an apostrophe anywhere is a comment.

// The flag table's file name in the program folder.
inline constexpr const char* kFlagFileName = "FLAG.INF";

// The flag file in `folder`: FLAG.INF itself, or else a file whose name differs from it only in
// case (files copied from Windows keep whatever case they had). Empty when there is none.
std::optional<std::filesystem::path> FindFlagFile(const std::filesystem::path& folder);

// The row a line describes; empty for a line that is skipped (comment, malformed or too short).
std::optional<FlagRow> ParseFlagLine(std::string_view line);

// The order key of a line: the text from column 3 up to, not including, the first ":" at or
// after column 3 (the code); the rest of the line when there is no ":".
std::string FlagLineKey(std::string_view line);

// Where the file's code order breaks: `CurrentKey` should come before `PreviousKey`.
struct FlagOrderBreak {
    std::string CurrentKey;
    std::string PreviousKey;
};

struct FlagFileReading {
    // The rows read; only those before the break when the file is out of order.
    FlagTable Flags;
    std::optional<FlagOrderBreak> OutOfOrder;
};

// Reads the lines of a flag file into a table, stopping at the first line whose key is less
// than the key of the line kept before it. Throws FatalError("Initialize Flags", ...) past
// FlagTable::kCapacity rows; `source` names the file in that message.
FlagFileReading ParseFlagLines(const std::vector<std::string>& lines,
                               const std::string& source = kFlagFileName);

// ParseFlagLines over a file. Throws FatalError("Initialize Flags", ...) when it cannot be read.
FlagFileReading ReadFlagFile(const std::filesystem::path& path);

}  // namespace chronivo
