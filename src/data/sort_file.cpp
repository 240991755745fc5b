#include "data/sort_file.h"

#include <optional>
#include <string_view>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "base/text_writer.h"
#include "data/flag_file.h"

namespace chronivo {
namespace {

struct SortLine {
    std::string text;  // as it will be written
    std::string key;   // taken from the line as read
    bool opensGroup;   // begins with "@ "
};

SortLine MakeSortLine(std::string text, const std::string& asRead, int keyColumn, char separator) {
    const bool opensGroup = text.starts_with("@ ");
    return SortLine{std::move(text), SortKey(asRead, keyColumn, separator), opensGroup};
}

// Inserts `line` into `sorted` by walking back from its end past every line with a greater key,
// stopping after a line that opens a group. Walks not at all for a line already in order.
void InsertByKey(std::vector<SortLine>& sorted, SortLine line) {
    std::size_t pos = sorted.size();
    while (pos > 0 && !sorted[pos - 1].opensGroup && sorted[pos - 1].key > line.key) --pos;
    sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(pos), std::move(line));
}

std::vector<std::string> Texts(std::vector<SortLine>& sorted) {
    std::vector<std::string> texts;
    texts.reserve(sorted.size());
    for (SortLine& line : sorted) texts.push_back(std::move(line.text));
    return texts;
}

std::vector<std::string> SortPlainLines(const std::vector<std::string>& lines, int keyColumn,
                                        char separator) {
    std::vector<SortLine> sorted;
    sorted.reserve(lines.size());
    sorted.push_back(MakeSortLine(lines[0], lines[0], keyColumn, separator));
    for (std::size_t i = 1; i < lines.size(); ++i)
        InsertByKey(sorted, MakeSortLine(std::string(TrimBlanks(lines[i])), lines[i], keyColumn,
                                         separator));
    return Texts(sorted);
}

// A group of the city list: its "@ " line and the lines below it, in sorted order. Only the
// lines above the first "@ " line form a group without a head.
struct Group {
    std::optional<SortLine> head;
    std::vector<SortLine> lines;
};

std::vector<std::string> SortCityGroups(const std::vector<std::string>& lines, int keyColumn,
                                        char separator) {
    std::vector<Group> groups;
    std::size_t current = 0;
    auto add = [&](SortLine line) {
        if (line.opensGroup) {
            // Walk back over the group heads to the last one whose key is not greater. Lines
            // above the first "@ " line belong to no place's group and stay on top: moving a
            // group above them would make them lines of that group.
            std::size_t pos = groups.size();
            while (pos > 0 && groups[pos - 1].head && groups[pos - 1].head->key > line.key) --pos;
            groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(pos),
                          Group{std::move(line), {}});
            current = pos;
        } else {
            if (groups.empty()) groups.emplace_back();
            InsertByKey(groups[current].lines, std::move(line));
        }
    };
    add(MakeSortLine(lines[0], lines[0], keyColumn, separator));
    for (std::size_t i = 1; i < lines.size(); ++i)
        add(MakeSortLine(std::string(TrimBlanks(lines[i])), lines[i], keyColumn, separator));

    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (Group& group : groups) {
        if (group.head) texts.push_back(std::move(group.head->text));
        for (SortLine& line : group.lines) texts.push_back(std::move(line.text));
    }
    return texts;
}

}  // namespace

std::string SortKey(const std::string& line, int keyColumn, char separator) {
    const std::size_t start = static_cast<std::size_t>(keyColumn > 1 ? keyColumn - 1 : 0);
    if (start >= line.size()) return {};
    const std::size_t end = separator == ' ' ? std::string::npos : line.find(separator, start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::vector<std::string> SortLines(const std::vector<std::string>& lines, SortMode mode,
                                   int keyColumn, char separator) {
    if (lines.empty()) return {};
    return mode == SortMode::CityGroups ? SortCityGroups(lines, keyColumn, separator)
                                        : SortPlainLines(lines, keyColumn, separator);
}

void SortFile(const std::filesystem::path& path, SortMode mode, int keyColumn, char separator) {
    SortFile(path, path, mode, keyColumn, separator);
}

void SortFile(const std::filesystem::path& from, const std::filesystem::path& to, SortMode mode,
              int keyColumn, char separator) {
    std::string problem;
    const std::optional<std::vector<std::string>> lines = ReadTextLines(from, problem);
    if (!lines) throw FatalError("SortFile", "cannot read " + from.string() + ": " + problem);
    if (lines->size() < 2 && from == to) return;

    const std::string content = TextFileContent(SortLines(*lines, mode, keyColumn, separator));
    if (std::string why; !WriteFileAtomically(to, content, &why))
        throw FatalError("SortFile", "cannot write " + to.string() + ": " + why);
}

void SortAllFiles(const std::filesystem::path& programFolder,
                  const std::filesystem::path& writeFolder) {
    const std::filesystem::path& target = writeFolder.empty() ? programFolder : writeFolder;
    std::error_code ec;
    const std::filesystem::path cityFile = std::filesystem::is_regular_file(target / "city.txt", ec)
                                               ? target / "city.txt"
                                               : programFolder / "city.txt";
    SortFile(cityFile, target / "city.txt", SortMode::CityGroups, 1, ' ');
    const std::optional<std::filesystem::path> flagFile =
        target == programFolder ? std::nullopt : FindFlagFile(target);
    const std::filesystem::path from =
        flagFile.value_or(FindFlagFile(programFolder).value_or(programFolder / kFlagFileName));
    SortFile(from, flagFile.value_or(target / from.filename()), SortMode::Lines, 3, ':');
}

}  // namespace chronivo
