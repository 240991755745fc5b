#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/serial_date.h"

namespace chronivo {

struct World;

// Where the two fields the colour calculation uses lie in the country layer's table, read from
// its header: TZ (the step text, written) and the zone name after it (a place's name, read).
struct CountryTableLayout {
    int headerLength = 0;
    int recordLength = 0;
    int tzOffset = 0;  // from the start of a record, its deletion flag included
    int tzWidth = 0;
    int zoneOffset = 0;
    int zoneWidth = 0;
};

// The layout of `dbfPath`, whose fields must be four texts with TZ third; nullopt otherwise.
std::optional<CountryTableLayout> ReadCountryTableLayout(const std::filesystem::path& dbfPath);

// The records of a country table held in `table` (the file's bytes) get the step text of their
// zone name in TZ. `stepOf` answers a name with its step text, or nullopt when the name is no
// place. Records are walked while the table still holds a record's data and one byte after it
// (the next record's flag or the end mark). Returns the messages of the names skipped.
std::vector<std::string> RecolorTable(
    std::string& table, const CountryTableLayout& layout,
    const std::function<std::optional<std::string>(const std::string& zoneName)>& stepOf);

// The UTC moment of a local time at a place, or the message refusing a time that the clock
// skips when daylight saving starts there.
struct MapMoment {
    SerialDate utc;
    std::string gapMessage;  // empty when the time exists
};
MapMoment ResolveMapMoment(World& world, int city, SerialDate localTime, bool repeatedHourIsDst);

// Colours the country table `dbfPath` for the UTC moment `utc`: every record's TZ gets the step
// nearest to the offset its zone's place has then. The file is replaced whole, through a
// temporary file beside it, so that a crash never leaves it half written. Returns the
// messages of the records skipped. Throws FatalError("CalculateMapColors") when the table
// cannot be read or written or names more than 2000 places.
std::vector<std::string> CalculateMapColors(World& world, const std::filesystem::path& dbfPath,
                                            SerialDate utc);

// The country table the map colours are written to: WorldMap/Country.dbf in the folder the
// program writes to. When that is the user's data folder and it has no country layer yet, the
// shipped layer (Country.shp, .shx, .cpg, .dbf) is copied there first, the table last, so that
// the layer stays whole beside the coloured table. Throws FatalError("CalculateMapColors") when
// the copy fails.
std::filesystem::path CountryTableToColor(const World& world);

}  // namespace chronivo
