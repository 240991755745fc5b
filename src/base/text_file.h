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

// The lines of a file's bytes as ReadTextLines gives them: a UTF-8 byte-order mark dropped,
// Windows-1252 taken for text that is not valid UTF-8, LF or CR LF line ends.
std::vector<std::string> DecodeTextLines(std::string bytes);

// What a file's bytes are when they are not text in UTF-8 or Windows-1252: "UTF-16 text" or
// "UTF-32 text" (a byte-order mark, or NUL bytes in every second place), or "binary data" (NUL
// bytes, or control characters in more than one byte of 16). Empty text for text.
std::string NonTextKind(std::string_view bytes);

// The lines of a table file (city.txt, Historic.txt). Throws FatalError(where, ...) naming the
// file when it cannot be read, and when it is not text (NonTextKind), since reading such a file
// line by line would only give a flood of meaningless errors.
std::vector<std::string> ReadTableLines(const std::filesystem::path& path, const char* where);

// The first `maxChars` characters (code points) of UTF-8 text; the whole text when it is no
// longer. Invalid bytes count as one character each.
std::string CutToLength(std::string_view text, std::size_t maxChars);

// Text from a file for a message or an error list: unchanged when it has at most `maxChars`
// characters, else its first `maxChars` characters and a marker saying how long it was, so
// that one garbage line cannot flood a message box or a log.
std::string ShortenForMessage(std::string_view text, std::size_t maxChars = 200);

// Decodes the code point of UTF-8 text at `text[i]` and advances `i`. A byte that does not start
// a valid sequence (overlong forms and surrogates included) is returned as a negative value (its
// byte, negated minus one) and passed by one byte, so callers can copy it.
long NextCodePoint(std::string_view text, std::size_t& i);

// Converts Windows-1252 bytes to UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

}  // namespace chronivo
