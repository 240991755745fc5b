#pragma once

// Tables from the home site, before they replace the ones in use: whether they are fit to use.

#include <filesystem>
#include <string>
#include <vector>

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

// The places of the city list in use that a new one no longer lists.
struct DroppedPlaces {
    int Before = 0;                  // places of the list in use
    int Dropped = 0;                 // of them, not in the new list
    std::vector<std::string> InUse;  // dropped places that the user's entries or favorites name
    // A new list that drops a place in use, or more than a tenth of all, is more likely a
    // broken or foreign file than a real update: it is installed only when the user agrees.
    bool NeedConsent() const { return !InUse.empty() || Dropped * 10 > Before; }
};

// Compares the city list in use with a new one (read with the program's reader); a list in use
// that cannot be read counts as empty.
DroppedPlaces FindDroppedPlaces(const std::filesystem::path& cityInUse,
                                const std::filesystem::path& newCity,
                                const std::vector<std::string>& placesInUse);

}  // namespace chronivo
