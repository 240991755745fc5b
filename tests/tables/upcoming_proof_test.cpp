// Proof of the coming clock changes on the shipped tables: for every place of the zone-id map,
// the changes listed over a whole year, and the next change asked from the start of every month,
// are the pinned IANA source's changes of UTC offset (instant, offset before and after), with
// none missed where two come close together.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/tzif_zone.h"
#include "engine/world.h"
#include "pinned_zoneinfo.h"
#include "reports/upcoming_changes.h"
#include "tables/shipped_tables.h"

namespace {

using namespace chronivo;

const SerialDate kYearStart = SerialDate::Compose(2026, 1, 1);

// "UTC instant offset-before -> offset-after".
std::string ChangeText(SerialDate at, std::int64_t before, std::int64_t after) {
    return at.ToIsoText() + " " + std::to_string(before) + " -> " + std::to_string(after);
}

// IANA's changes of UTC offset t with from < t <= to.
std::vector<std::string> IanaChanges(const CompiledZone& zone, SerialDate from, SerialDate to) {
    std::vector<std::string> changes;
    const std::vector<std::int64_t>& times = zone.Times();
    for (int i = 0; i < static_cast<int>(times.size()); ++i) {
        const SerialDate at = SerialDate::FromSeconds(times[i] + test::kUnixEpoch);
        if (!(from < at) || to < at) continue;
        const std::int32_t before = zone.TypeOf(i - 1).utoff, after = zone.TypeOf(i).utoff;
        if (before != after) changes.push_back(ChangeText(at, before, after));
    }
    return changes;
}

TEST(UpcomingProof, EveryPlacesChangesOverAYearAreIanas) {
    ASSERT_TRUE(proof::ReadyToProve(test::kShippedTables));
    World world;
    world.ProgramFolder = test::kShippedTables;
    world.StartupDate = kYearStart;
    world.Now = [] { return kYearStart; };
    ASSERT_TRUE(world.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip).empty());

    int places = 0, changes = 0;
    std::ifstream ids(test::kShippedTables / "zone-ids.txt");
    for (std::string line; std::getline(ids, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const int city = world.Cities.GetCountryBinary(line.substr(0, tab));
        if (city == 0 || world.Cities.CityIsAlias(city)) continue;
        const auto zone = CompiledZone::Read(proof::Pinned().folder, line.substr(tab + 1));
        ASSERT_TRUE(zone.has_value()) << line;
        ++places;

        std::vector<std::string> listed;
        for (const OffsetChange& c : UpcomingChanges(world, {city}, kYearStart, 365).Changes)
            listed.push_back(ChangeText(c.Time(), c.OffsetBefore(), c.OffsetAfter()));
        const std::vector<std::string> iana =
            IanaChanges(*zone, kYearStart, kYearStart.AddSeconds(365 * 86400));
        EXPECT_EQ(listed, iana) << line;
        changes += static_cast<int>(listed.size());

        for (int month = 1; month <= 12; ++month) {
            const SerialDate from = SerialDate::Compose(2026, month, 1);
            const NextChange next = NextOffsetChange(world, city, from, 400);
            const std::vector<std::string> ahead =
                IanaChanges(*zone, from, from.AddSeconds(400 * 86400));
            const std::string found =
                next.Change ? ChangeText(next.Change->Time(), next.Change->OffsetBefore(),
                                         next.Change->OffsetAfter())
                            : "none";
            EXPECT_EQ(found, ahead.empty() ? "none" : ahead.front())
                << line << " after " << from.ToIsoText();
        }
    }
    std::cout << "[ proof    ] " << places << " places, " << changes
              << " changes of offset in 2026 agree with the pinned source\n";
    EXPECT_GT(places, 300);
}

}  // namespace
