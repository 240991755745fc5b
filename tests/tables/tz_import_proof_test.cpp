// The product's converter on the whole pinned tz source: converted and fitted to the engine, it
// gives the shipped historic table byte for byte, and the product's verifier passes the shipped
// tables against the pinned source compiled with zic.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "engine/world.h"
#include "import/tz_import.h"
#include "pinned_zoneinfo.h"
#include "tables/shipped_tables.h"

namespace {

using namespace chronivo;

const std::filesystem::path kPinnedTzSource = CHRONIVO_TZ_SOURCE;

// The moment the shipped tables are made for (REFERENCE_TIME of datagen/pins.conf).
SerialDate ReferenceTime() {
    std::ifstream in(kPinnedTzSource.parent_path() / "pins.conf");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("REFERENCE_TIME=", 0) == 0) {
            SerialDate at;
            if (ParseIsoText(line.substr(15), at)) return at;
        }
    ADD_FAILURE() << "pins.conf names no REFERENCE_TIME";
    return SerialDate::Compose(2026, 1, 1);
}

std::vector<std::pair<std::string, std::string>> ShippedPlaces(SerialDate now) {
    World world;
    world.ProgramFolder = test::kShippedTables;
    world.StartupDate = now;
    world.Now = [now] { return now; };
    world.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
    std::vector<std::pair<std::string, std::string>> places;
    std::string problem;
    EXPECT_TRUE(TablesPlaces(test::kShippedTables, world, places, nullptr, problem)) << problem;
    return places;
}

TEST(TzImportProof, ConvertingThePinnedSourceGivesTheShippedHistoricTable) {
    ASSERT_TRUE(proof::ReadyToProve(test::kShippedTables));
    const SerialDate now = ReferenceTime();
    const tz::Source source = tz::ReadSourceFile(kPinnedTzSource / "tzdata.zi");
    ASSERT_TRUE(source.errors.empty()) << source.errors.front();
    tz::Converted converted = tz::ConvertPlaces(source, ShippedPlaces(now));
    const auto problem =
        ShapeHistoric(converted, test::kShippedTables / "city.txt", proof::Pinned().folder, now);
    ASSERT_FALSE(problem) << *problem;
    const auto shipped = ReadTextLines(test::kShippedTables / "Historic.txt");
    ASSERT_TRUE(shipped);
    ASSERT_EQ(converted.lines.size(), shipped->size());
    for (std::size_t i = 0; i < shipped->size(); ++i)
        ASSERT_EQ(converted.lines[i], (*shipped)[i]) << "line " << i + 1;
}

TEST(TzImportProof, TheShippedTablesPassTheVerifier) {
    ASSERT_TRUE(proof::ReadyToProve(test::kShippedTables));
    const SerialDate now = ReferenceTime();
    const auto problems =
        VerifyTables(test::kShippedTables, ShippedPlaces(now), proof::Pinned().folder, now);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
