#pragma once

#include <array>
#include <string>

#include "base/serial_date.h"

namespace chronivo {

// One of the main window's eleven entries: 1 the user's own place, 2 Universal Time,
// 3..11 the places of the settings Local1..Local9.
struct Entry {
    std::string EntryCityName;
    int EntryCity = 0;  // CityIndex, 0 = unknown
    SerialDate EntryTime;
    double EntryStdOffset = 0;
    double EntryDstOffset = 0;
    SerialDate EntryDstStart;
    SerialDate EntryDstEnd;
    std::string EntryDstStartRule;
    std::string EntryDstEndRule;
    std::string EntryOwnName;
    bool EntrySelected = false;
    int EntryRow = 0;  // row in the main window, 0 = not shown
};

constexpr int kEntryCount = 11;
constexpr int kOwnEntry = 1;
constexpr int kUtcEntry = 2;

// Entries 1..11; slot 0 is unused.
using EntryArray = std::array<Entry, kEntryCount + 1>;

}  // namespace chronivo
