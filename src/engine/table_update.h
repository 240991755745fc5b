#pragma once

// Tables from the home site, before they replace the ones in use: whether they are fit to use.

#include <filesystem>
#include <string>

#include "base/serial_date.h"

namespace chronivo {

// Whether a city list and a historic table read cleanly with the program's own readers.
struct TableCheck {
    bool Usable = false;
    std::string Reason;  // why not, for the user
};

// Reads both files into scratch tables: usable when neither reader fails, the city list holds
// places, the historic table has lines and its check gives no error lines.
TableCheck CheckTableFiles(const std::filesystem::path& cityFile,
                           const std::filesystem::path& historicFile, SerialDate now);

}  // namespace chronivo
