#include "engine/world.h"

#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "base/text_file.h"
#include "engine/zone_cache.h"

namespace chronivo {
namespace {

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
        std::error_code ec;
        if (std::filesystem::is_regular_file(DataFolder / name, ec)) return DataFolder / name;
    }
    return ProgramFolder / name;
}

std::vector<std::string> World::LoadTables(HistoricErrorLog log, ZoneColumns columns) {
    Cities.ReadCountryList(TableFile("city.txt"), &Flags);
    const SerialDate now = Now ? Now() : StartupDate;
    std::vector<std::string> errors;
    const std::filesystem::path historic = TableFile("Historic.txt");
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
    for (int i = 1; i <= Cities.CityCount(); ++i) {
        // Places without historic data are listed in HistoricError.txt; their columns stay blank
        // rather than ending the program at start-up.
        if (Cities.CityIsAlias(i) || Cities.CityZoneLink(i) <= 0) continue;
        LocalDateQuery q;
        q.City = i;
        q.Time = now;
        q.FromLocal = true;
        const LocalDate d = GetLocalDate(q);
        const std::string zoneText =
            Padded(FormatUtcOffset(d.StdOffset, DecimalSeparator), 7, "Offset") +
            Padded(std::string(d.StartRule), 26, "Rule") +
            Padded(std::string(d.EndRule), 26, "Rule");

        // The places of a zone share the country text, so they lie together in the sorted table.
        const std::string_view name = Cities.Name(i);
        const std::size_t comma = name.find(',');
        const std::string key(comma == std::string_view::npos ? name : name.substr(0, comma + 1));
        const int zone = Cities.CityZoneNumber(i);
        const auto sameCountry = [&](int j) {
            return Cities.Name(j).find(key) != std::string_view::npos;
        };
        for (int j = i - 1; j >= 1 && sameCountry(j); --j)
            if (Cities.CityZoneNumber(j) == zone) Cities.SetZoneColumns(j, zoneText);
        for (int j = i; j <= Cities.CityCount() && sameCountry(j); ++j)
            if (Cities.CityZoneNumber(j) == zone) Cities.SetZoneColumns(j, zoneText);
    }
}

}  // namespace chronivo
