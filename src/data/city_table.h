#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace chronivo {

class FlagTable;

// One place. `line` has fixed columns (counted from 1): 1-7 standard offset text, 8-33 DST start
// rule, 34-59 DST end rule, 60-62 ISO code, 63 capital mark "_", 64- the name.
struct CityEntry {
    std::string line;
    bool isAlias = false;
    int flag = 0;        // flag table row, 0 = none
    int zoneNumber = 0;  // ordinal of the distinct city whose zone the place shares
    int zoneLink = 0;    // negative: zone group; positive: header line in the historic table
};

// The city table: every place of city.txt, sorted by name (by character code, case-sensitive).
// CityIndex values run 1..CityCount(); 0 means "no place".
class CityTable {
public:
    static constexpr int kCapacity = 15000;
    static constexpr std::size_t kNameColumn = 63;  // 0-based start of the name

    // Reads city.txt from scratch; with a flag table the places get their flags. Throws
    // FatalError("ReadCountryList", ...) for a missing file, too many lines or a malformed
    // "@ " line.
    void ReadCountryList(const std::filesystem::path& cityFile, const FlagTable* flags = nullptr);
    void ReadCountryListFromLines(const std::vector<std::string>& lines,
                                  const FlagTable* flags = nullptr);
    // Gives the places of a table already read the flags a reading with `flags` would have
    // given them, so that the list need not be read again once the flag table is known.
    void AttachFlags(const FlagTable& flags);

    int CityCount() const { return static_cast<int>(entries_.size()) - 1; }
    int DistinctCityCount() const { return distinctCityCount_; }

    const CityEntry& Entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
    const std::string& CityLine(int i) const { return Entry(i).line; }
    bool CityIsAlias(int i) const { return Entry(i).isAlias; }
    int CityFlag(int i) const { return Entry(i).flag; }
    int CityZoneNumber(int i) const { return Entry(i).zoneNumber; }
    int CityZoneLink(int i) const { return Entry(i).zoneLink; }
    // Counts the readings and links, so that what was computed from earlier ones can tell it is
    // stale.
    int Generation() const { return generation_; }
    void SetCityZoneLink(int i, int link) {
        entries_.at(static_cast<std::size_t>(i)).zoneLink = link;
        ++generation_;
    }
    // Replaces columns 1-59 (the zone columns) of a line.
    void SetZoneColumns(int i, std::string_view zoneText);

    // The place's name: its line from column 64 on.
    std::string_view Name(int i) const;
    // The ISO code, columns 60-62.
    std::string_view Code(int i) const;
    bool IsCapital(int i) const;

    // The place whose name equals `name` exactly; 0 when there is none.
    int GetCountryBinary(std::string_view name) const;
    // The first place, in table order, whose whole line contains `text`; 0 when none.
    int FindCityContaining(std::string_view text) const;

private:
    void SortByName();
    void LinkRegionFlags(const FlagTable& flags);

    std::vector<CityEntry> entries_{1};  // slot 0 is never a place
    int distinctCityCount_ = 0;
    int generation_ = 0;
};

}  // namespace chronivo
