#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_file.h"

namespace chronivo {

// Reads a text file as lines without their line ends (LF or CR LF). Text that is not valid
// UTF-8 is taken as Windows-1252, so files made on Windows still load; the lines are UTF-8.
// Empty optional when the file cannot be opened.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// Decodes the code point of UTF-8 text at `text[i]` and advances `i`. A byte that does not start
// a valid sequence (overlong forms and surrogates included) is returned as a negative value (its
// byte, negated minus one) and passed by one byte, so callers can copy it.
long NextCodePoint(std::string_view text, std::size_t& i);

// Converts Windows-1252 bytes to UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

}  // namespace chronivo
