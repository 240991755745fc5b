#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chronivo {

// One row of FLAG.INF: which picture belongs to a country, or to a region of it.
struct FlagRow {
    std::string FlagCode;            // three-letter ISO code
    std::string FlagCountry;         // country name as in place names; may be empty
    std::string FlagRegion;          // state or region; empty for the country's own row
    std::string FlagPicture;         // picture inside FLAG.ZIP
    std::string FlagCountryPicture;  // the country's flag for region rows; may be empty
};

// The flag table, rows 1..FlagCount in order of their codes.
class FlagTable {
public:
    static constexpr int kCapacity = 500;

    int FlagCount() const { return static_cast<int>(rows_.size()); }
    const FlagRow& Row(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }
    void Clear() { rows_.clear(); }
    // Appends a row; the caller keeps the rows in code order.
    void Add(FlagRow row) { rows_.push_back(std::move(row)); }

    // The row whose code and country equal the given ones and whose region is empty; 0 when
    // there is none.
    int GetFlagBinary(std::string_view code, std::string_view country) const;

private:
    std::vector<FlagRow> rows_;
};

}  // namespace chronivo
