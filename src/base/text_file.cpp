/*
 * Reads files into memory and turns their bytes into UTF-8 lines. ReadRegularFile checks the path
 * with stat, opens it without blocking, checks it again with fstat, and then reads it up to a byte
 * limit. ReadTextLines and ReadTableLines pass those bytes to DecodeTextLines, which drops a
 * byte-order mark and falls back to Windows-1252 when IsValidUtf8 fails. ReadTableLines first asks
 * NonTextKind whether the bytes are text at all. NextCodePoint is the only UTF-8 decoder;
 * validating, cutting and counting characters all step through text with it.
 */
#include "base/text_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fatal_error.h"

namespace chronivo {

// Precondition: i < text.size(), since byte(i) is read unchecked. Each invalid lead byte gives its
// own value from -1 to -256, and the byte is -1 minus that value; 0xFF, for example, returns -256.
long NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t length = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        c = b0 & 0x07;
    }
    // A sequence cut short by the end of the text is refused on its first byte alone. The bytes
    // after it are then looked at again, one call at a time.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return -1 - static_cast<long>(b0);
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1 - static_cast<long>(b0);
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by length. C0 80 decodes to 0, which is below 0x80, so it is refused;
    // F4 90 80 80 decodes to 0x110000, which is past 0x10FFFF.
    if (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return -1 - static_cast<long>(b0);
    }
    i += length;
    return static_cast<long>(c);
}

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (NextCodePoint(s, i) < 0) return false;
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    // Code points of 0x80..0x9F; the undefined ones map to themselves (C1 controls).
    static const char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        std::uint32_t cp = c;
        // Only 0x80..0x9F differ from Latin-1; 0xA0..0xFF are their own code points, so 0xE9
        // becomes C3 A9. No code point here reaches 0x10000, so three bytes always suffice.
        if (c >= 0x80 && c < 0xA0) cp = kHigh[c - 0x80];
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

namespace {

std::string NotRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISFIFO(mode)) return "it is a pipe (FIFO), not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& problem) {
    // Opening a pipe without O_NONBLOCK waits for a writer; a device may have side effects.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = NotRegularReason(info.st_mode);
        return std::nullopt;
    }
    // O_NONBLOCK keeps open from waiting if a pipe took the name after the stat. O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    // The name may have been replaced between the two looks.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = NotRegularReason(info.st_mode);
        ::close(fd);
        return std::nullopt;
    }
    // Closes the descriptor and gives nullopt, so both size checks, the one before reading and the
    // one inside the loop, leave nothing open.
    const auto tooLarge = [&] {
        problem = "it is larger than " + std::to_string(maxBytes) +
                  " bytes, more than such a file can hold";
        ::close(fd);
        return std::nullopt;
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    std::string data;
    // st_size is at most maxBytes here, so the reservation is bounded. The loop still reads to end
    // of file rather than trusting the size.
    data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // A file that grows while it is read is still held to the limit.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

bool IsReadableRegularFile(const std::filesystem::path& path, std::string& problem) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = NotRegularReason(info.st_mode);
        return false;
    }
    // access tests read permission without opening the file, so this check opens nothing at all.
    if (::access(path.c_str(), R_OK) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path,
                                                      std::string& problem, std::size_t maxBytes) {
    std::optional<std::string> data = ReadRegularFile(path, maxBytes, problem);
    if (!data) return std::nullopt;
    return DecodeTextLines(std::move(*data));
}

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path) {
    std::string problem;
    return ReadTextLines(path, problem);
}

std::vector<std::string> DecodeTextLines(std::string data) {
    if (data.size() >= 3 && data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.erase(0, 3);
    // The check covers the whole text: one invalid byte anywhere makes every byte be read as
    // Windows-1252, so a file is never decoded partly one way and partly the other.
    if (!IsValidUtf8(data)) data = Windows1252ToUtf8(data);

    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line end makes no empty last line: "a\r\nb\n" gives {"a", "b"}, "a\n\n" gives {"a",
    // ""}, and empty data gives no lines. Only one CR before each LF is dropped.
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::size_t stop = end;
        if (stop > start && data[stop - 1] == '\r') --stop;
        lines.emplace_back(data, start, stop - start);
        start = end + 1;
    }
    return lines;
}

std::string NonTextKind(std::string_view bytes) {
    const auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    // The UTF-32 marks are tested first because the little-endian one begins with the UTF-16 mark
    // FF FE.
    if (starts("\xFF\xFE\0\0"sv) || starts("\0\0\xFE\xFF"sv)) return "UTF-32 text";
    if (starts("\xFF\xFE"sv) || starts("\xFE\xFF"sv)) return "UTF-16 text";
    // A sample is enough: text does not turn into binary data halfway.
    const std::string_view sample = bytes.substr(0, 65536);
    std::size_t nulEven = 0, nulOdd = 0, controls = 0;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const auto c = static_cast<unsigned char>(sample[i]);
        if (c == 0) (i % 2 == 0 ? nulEven : nulOdd)++;
        // TAB, LF, VT, FF, CR and the DOS end-of-file mark occur in text files.
        else if (c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' &&
                 c != 0x1A)
            ++controls;
    }
    // Without NULs, control bytes must be more than one in 16. In a full 65536-byte sample that
    // means 4097 or more.
    if (nulEven + nulOdd == 0) return controls * 16 > sample.size() ? "binary data" : "";
    // UTF-16 text of Latin letters has a NUL in every second byte and in no other.
    const std::size_t pairs = sample.size() / 2;
    // A 100-byte sample has 50 pairs, so it counts as UTF-16 only when 38 or more NULs all fall on
    // one parity. The zero high bytes of little-endian Latin text fall on the odd positions.
    if (pairs >= 2 && (nulEven == 0 || nulOdd == 0) && (nulEven + nulOdd) * 4 >= pairs * 3)
        return "UTF-16 text";
    return "binary data";
}

std::vector<std::string> ReadTableLines(const std::filesystem::path& path, const char* where) {
    std::string problem;
    std::optional<std::string> data = ReadRegularFile(path, kMaxTextFileBytes, problem);
    if (!data) {
        // exists is asked only to choose the message. It is given an error_code so that it cannot
        // throw itself.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            throw FatalError(where, "File not found: " + path.string());
        throw FatalError(where, "Cannot read " + path.string() + ": " + problem);
    }
    if (const std::string kind = NonTextKind(*data); !kind.empty())
        throw FatalError(where, path.string() + " is " + kind +
                                    ", not a text table: save it as UTF-8 or Windows-1252 text");
    return DecodeTextLines(std::move(*data));
}

std::string CutToLength(std::string_view text, std::size_t maxChars) {
    // Every character takes a byte or more, so a text of no more bytes than that is whole.
    if (text.size() <= maxChars) return std::string(text);
    std::size_t i = 0;
    // The cut always falls after a whole sequence or a single invalid byte, never inside a valid
    // character. With maxChars 2, "aé!" (four bytes) gives "aé".
    for (std::size_t n = 0; n < maxChars && i < text.size(); ++n) NextCodePoint(text, i);
    return std::string(text.substr(0, i));
}

std::string ShortenForMessage(std::string_view text, std::size_t maxChars) {
    std::string cut = CutToLength(text, maxChars);
    if (cut.size() == text.size()) return cut;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) NextCodePoint(text, i);
    // The count covers the whole text. With the default 200, a 500-character line gives its first
    // 200 characters and "[cut, 500 characters in all]".
    return cut + "\u2026 [cut, " + std::to_string(characters) + " characters in all]";
}

std::string TwoDigits(int n) {
    // Only 0 to 9 gain a zero; -5 gives "-5".
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

std::string_view TrimBlanks(std::string_view s) {
    // Only spaces are trimmed; tabs stay. An all-blank or empty text gives an empty view. The
    // result points into `s`, so `s` must outlive it.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string_view TrimBlanksAndTabs(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

}  // namespace chronivo
