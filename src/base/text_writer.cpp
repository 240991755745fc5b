#include "base/text_writer.h"

#include "base/text_file.h"

namespace chronivo {

std::string FileLine(std::string_view text) {
    const std::string utf8 = IsValidUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
    std::string line;
    line.reserve(utf8.size());
    for (const char c : utf8)
        if (c != '\n' && c != '\0') line += c;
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
