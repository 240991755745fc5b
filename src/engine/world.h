#pragma once

#include <filesystem>
#include <functional>

#include "data/city_table.h"
#include "data/flag_table.h"
#include "engine/name_tables.h"
#include "engine/serial_date.h"

namespace chronivo {

// Everything Chronivo knows about the world and the user's choices, owned in one place; windows
// and tools get it by reference.
struct World {
    // The folder that holds city.txt, Historic.txt, FLAG.INF and the settings.
    std::filesystem::path ProgramFolder;

    CityTable Cities;
    FlagTable Flags;
    NameTables Names;

    // When the program started; also the value of a date that means "none".
    SerialDate StartupDate;

    // The PC clock: local wall-clock time now. Tests put a fixed instant here.
    std::function<SerialDate()> Now;
};

}  // namespace chronivo
