#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_file.h"

namespace chronivo {

// More than any text file Chronivo reads (its tables are a few hundred kilobytes).
inline constexpr std::size_t kMaxTextFileBytes = 64u << 20;

// The bytes of a file, read only when it is a regular file (or a link to one) of at most
// `maxBytes` bytes: a folder, a device (/dev/zero), a pipe or a socket is refused without being
// opened for long, so it can neither block nor flood the program. Empty optional when refused or
// unreadable; `problem` then says why ("it is a pipe, not a regular file", "No such file or
// directory").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& problem);

// Whether `path` is a regular file (or a link to one); `problem` says why not, as
// ReadRegularFile would. For files read piece by piece.
bool IsReadableRegularFile(const std::filesystem::path& path, std::string& problem);

// Reads a text file as lines without their line ends (LF or CR LF). Text that is not valid
// UTF-8 is taken as Windows-1252, so files made on Windows still load; the lines are UTF-8.
// Empty optional when the file cannot be read (see ReadRegularFile; `problem` says why).
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path,
                                                      std::string& problem,
                                                      std::size_t maxBytes = kMaxTextFileBytes);
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// The lines of a file's bytes as ReadTextLines gives them: a UTF-8 byte-order mark dropped,
// Windows-1252 taken for text that is not valid UTF-8, LF or CR LF line ends.
std::vector<std::string> DecodeTextLines(std::string bytes);

// `n` in decimal with a leading zero below 10: "07", "12", "123".
std::string TwoDigits(int n);

// `s` without the blanks around it.
std::string_view TrimBlanks(std::string_view s);

// `s` without the blanks and tabs around it (a line end stays, as the table readers want).
std::string_view TrimBlanksAndTabs(std::string_view s);

// Whether `c` is one of the digits 0 to 9, in any locale.
constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether `s` is not empty and only digits 0 to 9.
constexpr bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (!IsAsciiDigit(c)) return false;
    return true;
}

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
