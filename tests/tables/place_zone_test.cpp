// Places whose zone the source of the city list got wrong and the zone boundaries put right: each
// is on the zone its coordinates lie in, and shows that zone's clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "base/text_file.h"
#include "data/zone_ids.h"
#include "engine/world.h"
#include "tables/shipped_tables.h"

namespace {

using namespace chronivo;

// The places of the zone-id map with their zone ids (aliases too; the links left out).
std::map<std::string, std::string> ZoneIds() {
    std::map<std::string, std::string> zones;
    std::ifstream in(test::kShippedTables / "zone-ids.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# links", 0) == 0) break;
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        zones[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return zones;
}

TEST(PlaceZones, PlacesLieOnTheZoneOfTheirCoordinates) {
    World world;
    world.ProgramFolder = test::kShippedTables;
    world.StartupDate = SerialDate::Compose(2026, 12, 14, 6, 0, 0);
    world.Now = [&world] { return world.StartupDate; };
    world.UtcNow = [&world] { return world.StartupDate; };
    const auto errors = world.LoadTables(World::HistoricErrorLog::Skip);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto zoneIds = ZoneIds();

    struct Case {
        const char* place;
        const char* zone;
        int offsetMinutes;  // at 2026-12-14 06:00 UTC
    };
    const Case cases[] = {
        {"China, Lhasa", "Asia/Shanghai", 8 * 60},
        {"China, Golmud", "Asia/Shanghai", 8 * 60},
        {"China, Zhanjiang", "Asia/Shanghai", 8 * 60},
        {"Russia - Penza, Penza", "Europe/Moscow", 3 * 60},
        {"Mexico - Chihuahua, Ciudad Juárez", "America/Ciudad_Juarez", -7 * 60},
        {"Kazakhstan - Qostanay, Rudny", "Asia/Qostanay", 5 * 60},
        {"Mongolia, Uliastay", "Asia/Ulaanbaatar", 8 * 60},
        {"Canada - Saskatchewan, North Battleford", "America/Swift_Current", -6 * 60},
        // Towns the source filed under a neighbouring country, filed under their own.
        {"Germany, Passau", "Europe/Berlin", 60},
        {"Armenia, Kapan", "Asia/Yerevan", 4 * 60},
        // Places that stay where a boundary lookup is plainly off.
        {"Canada - Ontario, Windsor", "America/Toronto", -5 * 60},
        {"Monaco, Monaco", "Europe/Monaco", 60},
        // Unchanged: Ürümqi keeps its own zone.
        {"China, Ürümqi", "Asia/Urumqi", 6 * 60},
    };
    const std::int64_t now = SerialDate::Compose(2026, 12, 14, 6, 0, 0).Seconds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const auto it = zoneIds.find(c.place);
        ASSERT_NE(it, zoneIds.end());
        EXPECT_EQ(it->second, c.zone);
        const int city = world.Cities.GetCountryBinary(c.place);
        ASSERT_NE(city, 0);
        const LocalDate d = world.GetLocalDate({city, world.StartupDate, false, false, false});
        EXPECT_EQ((d.LocalTime.Seconds() - now) / 60, c.offsetMinutes);
    }
}

// An old zone id names the place it was the zone of, in that place's country, even where the tz
// database now leads it to another country's zone with the same clocks.
TEST(PlaceZones, FormerNamesNameTheirOwnCountry) {
    World world;
    world.ProgramFolder = test::kShippedTables;
    world.StartupDate = SerialDate::Compose(2026, 12, 14, 6, 0, 0);
    world.Now = [&world] { return world.StartupDate; };
    world.UtcNow = [&world] { return world.StartupDate; };
    ASSERT_TRUE(world.LoadTables(World::HistoricErrorLog::Skip).empty());
    const auto lines = ReadTextLines(test::kShippedTables / "zone-ids.txt");
    ASSERT_TRUE(lines.has_value());
    const ZoneIdMap zoneIds(*lines);
    std::map<std::string, std::string> former;
    for (const FormerName& f : zoneIds.FormerNames(world.Cities))
        former[f.name] = world.Cities.Name(f.city);

    const std::pair<const char*, const char*> cases[] = {
        {"Truk", "Micronesia, Chuuk"},      {"Yap", "Micronesia, Chuuk"},
        {"Ponape", "Micronesia, Pohnpei"},  {"Asmera", "Eritrea, Asmara"},
        {"Kiev", "Ukraine, Kyiv"},          {"Calcutta", "India, Kolkata"},
        {"Saigon", "Vietnam, Ho Chi Minh"},
    };
    for (const auto& [name, place] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(former.contains(name));
        EXPECT_EQ(former[name], place);
    }
    // A computer set to the old id finds the same place.
    EXPECT_EQ(world.Cities.Name(zoneIds.PlaceOfZone(world.Cities, "Pacific/Truk")),
              "Micronesia, Chuuk");
    EXPECT_EQ(zoneIds.CanonicalZone("Africa/Asmera"), "Africa/Asmara");
}

}  // namespace
