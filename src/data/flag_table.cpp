#include "data/flag_table.h"

#include <algorithm>

namespace chronivo {

int FlagTable::GetFlagBinary(std::string_view code, std::string_view country) const {
    // Rows are in code order; within a code the country rows come in file order.
    auto it =
        std::lower_bound(rows_.begin(), rows_.end(), code,
                         [](const FlagRow& row, std::string_view c) { return row.FlagCode < c; });
    for (; it != rows_.end() && it->FlagCode == code; ++it) {
        if (it->FlagCountry == country && it->FlagRegion.empty())
            return static_cast<int>(it - rows_.begin()) + 1;
    }
    return 0;
}

}  // namespace chronivo
