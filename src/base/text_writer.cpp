#include "base/text_writer.h"

#include "base/text_file.h"

namespace chronivo {

std::string FileLine(std::string_view text) {
    std::string line = IsValidUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
    // A line break or NUL cannot stand inside a line; most lines hold neither, and are kept
    // without going through them character by character.
    if (line.find('\n') != std::string::npos || line.find('\0') != std::string::npos)
        std::erase_if(line, [](char c) { return c == '\n' || c == '\0'; });
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string TextFileContent(const std::vector<std::string>& lines) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = FileLine(lines[i]);
        if (i == 0)
            while (line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace chronivo
