#pragma once

#include <array>
#include <string>
#include <string_view>

namespace chronivo {

// Display names of weekdays (1 = Monday .. 7 = Sunday) and months (1 = January .. 12).
// Index 0 is unused. The rule and format languages match the English abbreviations whatever
// these hold; the tables only serve display.
struct NameTables {
    std::array<std::string, 8> ShortDayNames{"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    std::array<std::string, 8> LongDayNames{"",         "Monday", "Tuesday",  "Wednesday",
                                            "Thursday", "Friday", "Saturday", "Sunday"};
    std::array<std::string, 13> ShortMonthNames{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 13> LongMonthNames{
        "",     "January", "February",  "March",   "April",    "May",     "June",
        "July", "August",  "September", "October", "November", "December"};

    // The month (1..12) whose long name is `name`; 0 for none.
    int MonthOfLongName(std::string_view name) const {
        for (int m = 1; m <= 12; ++m)
            if (LongMonthNames[static_cast<std::size_t>(m)] == name) return m;
        return 0;
    }
};

}  // namespace chronivo
