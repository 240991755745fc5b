/*
 * Locates table files, reads the city list and the historic table into the World, and writes each
 * place's offset and DST rule columns. LoadTables reads the city list first, because the historic
 * table is read against Cities and links its places. FillZoneColumns then asks GetLocalDate about
 * the places of each zone and copies the resulting text to every place of that zone, aliases
 * included.
 */
#include "engine/world.h"

#include <optional>
#include <vector>

#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "base/text_file.h"
#include "engine/zone_cache.h"

namespace chronivo {
namespace {

// The fixed widths 7 + 26 + 26 make up the 59 columns of a city line. Text that does not fit ends
// start-up with a FatalError instead of being cut.
std::string Padded(std::string text, std::size_t width, const std::string& what) {
    if (text.size() > width)
        throw FatalError("Main window Form_Load", what + " \"" + text + "\" is longer than " +
                                                      std::to_string(width) + " characters");
    text.resize(width, ' ');
    return text;
}

}  // namespace

World::World() : zoneCache_(std::make_unique<ZoneCache>()) {}
World::~World() = default;

std::filesystem::path World::TableFile(const std::filesystem::path& name) const {
    if (!DataFolder.empty()) {
        // The error_code overload makes a missing or unreadable data folder fall back to the
        // shipped file instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(DataFolder / name, ec)) return DataFolder / name;
    }
    return ProgramFolder / name;
}

std::vector<std::string> World::LoadTables(HistoricErrorLog log, ZoneColumns columns) {
    Cities.ReadCountryList(TableFile("city.txt"), &Flags);
    return LoadZoneTables(log, columns);
}

std::vector<std::string> World::LoadZoneTables(HistoricErrorLog log, ZoneColumns columns) {
    // Without a clock function, the start-up date stands for now.
    const SerialDate now = Now ? Now() : StartupDate;
    std::vector<std::string> errors;
    const std::filesystem::path historic = TableFile("Historic.txt");
    // Write logs the errors to HistoricError.txt in the write folder; Skip reads the lines and
    // writes nothing.
    if (log == HistoricErrorLog::Write) {
        errors = Historic.ReadHistoric(historic, WriteFolder() / "HistoricError.txt", Cities, now);
    } else {
        errors = Historic.ReadHistoric(ReadTableLines(historic, "ReadHistoric"), Cities, now);
    }
    if (columns == ZoneColumns::Fill) FillZoneColumns();
    return errors;
}

void World::FillZoneColumns() {
    const SerialDate now = Now ? Now() : StartupDate;
    // The columns of each zone, by zone number, worked out from its distinct place; every place
    // of the zone shows them.
    std::vector<std::optional<std::string>> zoneTexts(
        static_cast<std::size_t>(Cities.DistinctCityCount()) + 1);
    // zoneTexts is sized DistinctCityCount() + 1 so that zone numbers index it directly; at()
    // throws for a zone number beyond that. Aliases are skipped here and receive their zone's text
    // in the second loop.
    for (int i = 1; i <= Cities.CityCount(); ++i) {
        // Places without historic data are listed in HistoricError.txt; their columns stay blank
        // rather than ending the program at start-up.
        if (Cities.CityIsAlias(i) || Cities.CityZoneLink(i) <= 0) continue;
        LocalDateQuery q;
        q.City = i;
        q.Time = now;
        // Now gives local wall-clock time, so the question is asked from local time.
        q.FromLocal = true;
        const LocalDate d = GetLocalDate(q);
        zoneTexts.at(static_cast<std::size_t>(Cities.CityZoneNumber(i))) =
            Padded(FormatUtcOffset(d.StdOffset, DecimalSeparator), 7, "Offset") +
            Padded(std::string(d.StartRule), 26, "Rule") +
            Padded(std::string(d.EndRule), 26, "Rule");
    }
    for (int j = 1; j <= Cities.CityCount(); ++j) {
        const std::optional<std::string>& zoneText =
            zoneTexts.at(static_cast<std::size_t>(Cities.CityZoneNumber(j)));
        // A zone whose text was never computed leaves its places' columns as they were.
        if (zoneText) Cities.SetZoneColumns(j, *zoneText);
    }
}

}  // namespace chronivo
