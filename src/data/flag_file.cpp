/*
 * Finds FLAG.INF and turns its lines into a FlagTable. ParseFlagLine reads one fixed-column line
 * into a FlagRow, or gives nothing for a line that must be skipped. ParseFlagLines adds the
 * accepted rows in file order and checks that their keys never go down. At the first break it
 * stops and returns the rows read so far together with where the break is, so the table stays
 * searchable by code. ReadFlagFile reads the file and hands its lines to ParseFlagLines.
 */
#include "data/flag_file.h"

#include <system_error>

#include "base/fatal_error.h"
#include "base/text_file.h"

namespace chronivo {
namespace {

constexpr const char* kWhere = "Initialize Flags";
constexpr std::size_t kKeyColumn = 2;     // column 3, 0-based
constexpr std::size_t kFieldsColumn = 6;  // column 7, 0-based

// Takes the text from `pos` up to the first of `enders` (or the end of the line) and moves
// `pos` past the ender.
std::string_view TakeField(std::string_view line, std::size_t& pos, std::string_view enders) {
    // A start at or past the end gives an empty field, so every field after the last present one
    // comes back empty.
    if (pos >= line.size()) return {};
    std::size_t end = line.find_first_of(enders, pos);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view field = line.substr(pos, end - pos);
    // pos moves past the ender, and past the end of the line when no ender was found.
    pos = end + 1;
    return field;
}

// Only ASCII A-Z are folded; every other byte must match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> FindFlagFile(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path exact = folder / kFlagFileName;
    // The exact name is tried first; the directory scan only runs when that file is not there.
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    // With the error_code overload, a folder that cannot be listed gives an empty scan, and the
    // function returns an empty result instead of throwing.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (EqualsIgnoringAsciiCase(item.path().filename().string(), kFlagFileName) &&
            item.is_regular_file(ec))
            return item.path();
    }
    return std::nullopt;
}

std::optional<FlagRow> ParseFlagLine(std::string_view line) {
    // Seven characters is the shortest line that reaches the first field column.
    if (line.size() < 7) return std::nullopt;
    const char pictures = line[0];
    const char names = line[1];
    if (pictures != '1' && pictures != '2') return std::nullopt;
    if (names != ' ' && names != '1' && names != '2' && names != '3') return std::nullopt;
    if (line.find('\'') != std::string_view::npos) return std::nullopt;

    FlagRow row;
    // The code is the three characters in columns 3-5, taken as they are.
    row.FlagCode = line.substr(kKeyColumn, 3);
    std::size_t pos = kFieldsColumn;
    // For example, "12DNK:Denmark,dk.png" has one picture and two name fields, so the country is
    // "Denmark" (ended by ",") and the picture is "dk.png".
    if (names == '2' || names == '3') row.FlagCountry = TakeField(line, pos, ":,");
    // The region is trimmed but the country is not, so blanks inside the country field stay part
    // of the name GetFlagBinary compares.
    if (names == '3') row.FlagRegion = TrimBlanks(TakeField(line, pos, ":,"));
    row.FlagPicture = TakeField(line, pos, " ,");
    if (pictures == '2') row.FlagCountryPicture = TakeField(line, pos, ", ");
    return row;
}

// For example, "12DNK:Denmark" gives "DNK"; a line that ends before column 3 gives an empty key.
std::string FlagLineKey(std::string_view line) {
    if (line.size() <= kKeyColumn) return {};
    const std::string_view rest = line.substr(kKeyColumn);
    return std::string(rest.substr(0, rest.find(':')));
}

FlagFileReading ParseFlagLines(const std::vector<std::string>& lines, const std::string& source) {
    FlagFileReading reading;
    std::string previousKey;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<FlagRow> row = ParseFlagLine(lines[i]);
        if (!row) continue;
        // Only accepted rows count toward the limit, and the check comes before Add, so at most
        // kCapacity rows are kept.
        if (reading.Flags.FlagCount() >= FlagTable::kCapacity)
            throw FatalError(kWhere, source + " line " + std::to_string(i + 1) + ": more than " +
                                         std::to_string(FlagTable::kCapacity) + " flag rows");
        std::string key = FlagLineKey(lines[i]);
        // Lookups halve their range by code, so a row out of code order would hide others.
        if (previousKey > key) {
            // The rows before the break stay in the table; the caller decides what to do with the
            // order break.
            reading.OutOfOrder = FlagOrderBreak{std::move(key), std::move(previousKey)};
            return reading;
        }
        reading.Flags.Add(std::move(*row));
        previousKey = std::move(key);
    }
    return reading;
}

FlagFileReading ReadFlagFile(const std::filesystem::path& path) {
    const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    // A file that cannot be read is fatal rather than giving an empty table.
    if (!lines) throw FatalError(kWhere, "cannot read " + path.string());
    return ParseFlagLines(*lines, path.string());
}

}  // namespace chronivo
