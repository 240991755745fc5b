/*
 * Builds the name-sorted place table from the lines of city.txt and keeps its flags linked.
 * ReadCountryListFromLines turns an "@ " line into a distinct city that opens a zone, and turns
 * the non-blank lines after it into alias places that carry that zone's code and country prefix.
 * It then sorts the table by name, which GetCountryBinary's binary search depends on. Flags come
 * either while reading or later through AttachFlags, and both paths end in LinkRegionFlags.
 * Readings, flag attachments and zone-link changes bump the generation counter.
 */
#include "data/city_table.h"

#include <algorithm>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "data/flag_table.h"

namespace chronivo {
namespace {

constexpr const char* kReader = "ReadCountryList";

// A line too short to reach the name column gives an empty name instead of letting substr throw.
std::string_view NameOf(const std::string& line) {
    return line.size() > CityTable::kNameColumn
               ? std::string_view(line).substr(CityTable::kNameColumn)
               : std::string_view();
}

// The flag of a zone's distinct place: its country's row, else the row of its code alone.
int CountryFlag(const FlagTable& flags, std::string_view code, std::string_view name) {
    // The country part is the text before the first comma, so "Denmark, Copenhagen" looks up
    // "Denmark"; a name without a comma is used whole.
    const int flag = flags.GetFlagBinary(code, name.substr(0, name.find(',')));
    // When no row has this code and country, the row with this code and an empty country is the
    // fallback.
    return flag != 0 ? flag : flags.GetFlagBinary(code, "");
}

}  // namespace

void CityTable::ReadCountryList(const std::filesystem::path& cityFile, const FlagTable* flags) {
    ReadCountryListFromLines(ReadTableLines(cityFile, kReader), flags);
}

void CityTable::ReadCountryListFromLines(const std::vector<std::string>& lines,
                                         const FlagTable* flags) {
    // The counter goes up before anything can throw, so results built on the previous table count
    // as stale even when this reading fails.
    ++generation_;
    // Slot 0 stays an empty entry so that CityIndex values start at 1.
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
        // The limit is checked before a place is added, so at most kCapacity places are kept. The
        // partial table is sorted before the throw so it keeps the name order that lookups rely
        // on.
        if (CityCount() >= kCapacity) {
            SortByName();
            throw FatalError(kReader, "city.txt has more than " + std::to_string(kCapacity) +
                                          " places (line " + std::to_string(lineNumber) + ")");
        }
        CityEntry entry;
        if (distinct) {
            // The layout is "@ " + name + capital mark + three-letter code. For example, "@
            // Denmark, Copenhagen_DNK" gives the name "Denmark, Copenhagen", the mark "_" and the
            // code "DNK", so six characters is the least this shape can have.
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
            // The 59 zone columns start blank; SetZoneColumns fills them in later.
            entry.line = std::string(59, ' ') + code + (raw[length - 4] == '_' ? "_" : " ") + name;
            countryText = code + " " + countryPart;
            currentFlag = flags ? CountryFlag(*flags, code, name) : 0;
            // The negative file line number is distinct for each "@ " line, so it works as a zone
            // group that the aliases after it share until the historic table relinks them.
            currentZone = -lineNumber;
            entry.isAlias = false;
        } else {
            entry.line = std::string(59, ' ') + countryText + " " + raw;
            entry.isAlias = true;
        }
        entry.flag = currentFlag;
        entry.zoneLink = currentZone;
        // The ordinal of the latest distinct city (1 for the first zone); it ties aliases to their
        // zone even after sorting moves them away from it.
        entry.zoneNumber = distinctCityCount_;
        entries_.push_back(std::move(entry));
    }
    SortByName();
    // This has to run after SortByName, because it finds places through GetCountryBinary.
    if (flags) LinkRegionFlags(*flags);
}

void CityTable::AttachFlags(const FlagTable& flags) {
    ++generation_;
    // Every place of a zone carries the flag of the zone's distinct place.
    std::vector<int> zoneFlags(static_cast<std::size_t>(distinctCityCount_) + 1, 0);
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const CityEntry& entry = entries_[i];
        // Only distinct lines decide a zone's flag; their code column and full name match what
        // CountryFlag was given at reading time.
        if (!entry.isAlias)
            zoneFlags.at(static_cast<std::size_t>(entry.zoneNumber)) =
                CountryFlag(flags, std::string_view(entry.line).substr(59, 3), NameOf(entry.line));
    }
    // A second pass is needed because, after sorting, an alias can come before the distinct city
    // of its zone.
    for (std::size_t i = 1; i < entries_.size(); ++i)
        entries_[i].flag = zoneFlags.at(static_cast<std::size_t>(entries_[i].zoneNumber));
    LinkRegionFlags(flags);
}

// Slot 0 is left out of the sort, and only the name columns are compared, so zone columns never
// change the order.
void CityTable::SortByName() {
    // Stable, so that equal names keep file order.
    std::stable_sort(
        entries_.begin() + 1, entries_.end(),
        [](const CityEntry& a, const CityEntry& b) { return NameOf(a.line) < NameOf(b.line); });
}

// A region row overrides the zone flag of the place named "Country, Region", or else of the place
// named just "Country". When several rows hit one place, the last row in table order wins.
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
    // Only the first 59 characters of zoneText are used.
    line.replace(0, 59, zoneText.substr(0, 59));
}

std::string_view CityTable::Name(int i) const {
    return NameOf(CityLine(i));
}

std::string_view CityTable::Code(int i) const {
    return std::string_view(CityLine(i)).substr(59, 3);
}

bool CityTable::IsCapital(int i) const {
    // Column 63 (index 62) holds "_" for a capital.
    return CityLine(i)[62] == '_';
}

int CityTable::GetCountryBinary(std::string_view name) const {
    // The search is valid only because the entries are sorted by this same name comparison. Among
    // equal names, lower_bound returns the first one, which the stable sort keeps as the earliest
    // in the file.
    auto it =
        std::lower_bound(entries_.begin() + 1, entries_.end(), name,
                         [](const CityEntry& e, std::string_view n) { return NameOf(e.line) < n; });
    if (it == entries_.end() || NameOf(it->line) != name) return 0;
    return static_cast<int>(it - entries_.begin());
}

int CityTable::FindCityContaining(std::string_view text) const {
    // This is a linear scan over whole lines, so the zone columns and the code can match as well
    // as the name.
    for (int i = 1; i <= CityCount(); ++i)
        if (entries_[static_cast<std::size_t>(i)].line.find(text) != std::string::npos) return i;
    return 0;
}

}  // namespace chronivo
