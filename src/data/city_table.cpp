#include "data/city_table.h"

#include <algorithm>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "data/flag_table.h"

namespace chronivo {
namespace {

constexpr const char* kReader = "ReadCountryList";

std::string_view NameOf(const std::string& line) {
    return line.size() > CityTable::kNameColumn
               ? std::string_view(line).substr(CityTable::kNameColumn)
               : std::string_view();
}

}  // namespace

void CityTable::ReadCountryList(const std::filesystem::path& cityFile, const FlagTable* flags) {
    ReadCountryListFromLines(ReadTableLines(cityFile, kReader), flags);
}

void CityTable::ReadCountryListFromLines(const std::vector<std::string>& lines,
                                         const FlagTable* flags) {
    ++generation_;
    entries_.assign(1, CityEntry{});
    distinctCityCount_ = 0;
    entries_.reserve(std::min<std::size_t>(lines.size(), kCapacity) + 1);

    std::string countryText;  // code, a blank and the country part, e.g. "DNK Denmark,"
    int currentFlag = 0;
    int currentZone = 0;
    int lineNumber = 0;
    for (const std::string& raw : lines) {
        ++lineNumber;
        const bool distinct = raw.size() >= 2 && raw[0] == '@' && raw[1] == ' ';
        // Blank lines, and lines before the first "@ " line (they belong to no zone), are no
        // places and are passed over.
        if (!distinct && (countryText.empty() || raw.find_first_not_of(' ') == std::string::npos))
            continue;
        if (CityCount() >= kCapacity) {
            SortByName();
            throw FatalError(kReader, "city.txt has more than " + std::to_string(kCapacity) +
                                          " places (line " + std::to_string(lineNumber) + ")");
        }
        CityEntry entry;
        if (distinct) {
            if (raw.size() < 6) {
                SortByName();
                throw FatalError(kReader, "city.txt line " + std::to_string(lineNumber) +
                                              " is too short for a distinct city: " + raw);
            }
            ++distinctCityCount_;
            const std::size_t length = raw.size();
            const std::string name = raw.substr(2, length - 6);
            const std::size_t comma = name.find(',');
            const std::string countryPart =
                comma == std::string::npos ? name : name.substr(0, comma + 1);
            const std::string code = raw.substr(length - 3);
            entry.line = std::string(59, ' ') + code + (raw[length - 4] == '_' ? "_" : " ") + name;
            countryText = code + " " + countryPart;
            currentFlag = 0;
            if (flags) {
                const std::string countryName = name.substr(0, comma);
                currentFlag = flags->GetFlagBinary(code, countryName);
                if (currentFlag == 0) currentFlag = flags->GetFlagBinary(code, "");
            }
            currentZone = -lineNumber;
            entry.isAlias = false;
        } else {
            entry.line = std::string(59, ' ') + countryText + " " + raw;
            entry.isAlias = true;
        }
        entry.flag = currentFlag;
        entry.zoneLink = currentZone;
        entry.zoneNumber = distinctCityCount_;
        entries_.push_back(std::move(entry));
    }
    SortByName();
    if (flags) LinkRegionFlags(*flags);
}

void CityTable::SortByName() {
    // Stable, so that equal names keep file order.
    std::stable_sort(
        entries_.begin() + 1, entries_.end(),
        [](const CityEntry& a, const CityEntry& b) { return NameOf(a.line) < NameOf(b.line); });
}

void CityTable::LinkRegionFlags(const FlagTable& flags) {
    for (int r = 1; r <= flags.FlagCount(); ++r) {
        const FlagRow& row = flags.Row(r);
        if (row.FlagRegion.empty()) continue;
        int i = GetCountryBinary(row.FlagCountry + ", " + row.FlagRegion);
        if (i == 0) i = GetCountryBinary(row.FlagCountry);
        if (i != 0) entries_[static_cast<std::size_t>(i)].flag = r;
    }
}

void CityTable::SetZoneColumns(int i, std::string_view zoneText) {
    std::string& line = entries_.at(static_cast<std::size_t>(i)).line;
    line.replace(0, 59, zoneText.substr(0, 59));
}

std::string_view CityTable::Name(int i) const {
    return NameOf(CityLine(i));
}

std::string_view CityTable::Code(int i) const {
    return std::string_view(CityLine(i)).substr(59, 3);
}

bool CityTable::IsCapital(int i) const {
    return CityLine(i)[62] == '_';
}

int CityTable::GetCountryBinary(std::string_view name) const {
    auto it =
        std::lower_bound(entries_.begin() + 1, entries_.end(), name,
                         [](const CityEntry& e, std::string_view n) { return NameOf(e.line) < n; });
    if (it == entries_.end() || NameOf(it->line) != name) return 0;
    return static_cast<int>(it - entries_.begin());
}

int CityTable::FindCityContaining(std::string_view text) const {
    for (int i = 1; i <= CityCount(); ++i)
        if (entries_[static_cast<std::size_t>(i)].line.find(text) != std::string::npos) return i;
    return 0;
}

}  // namespace chronivo
