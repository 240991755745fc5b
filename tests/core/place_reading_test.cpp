// The short reading of the tables for a few places gives the same answers as the whole reading,
// and declines whenever it cannot vouch for that.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fatal_error.h"
#include "engine/place_reading.h"
#include "engine/world.h"
#include "support/answer_text.h"

namespace {

using namespace chronivo;

const SerialDate kReadingNow = SerialDate::Compose(2024, 6, 1, 12);

// Links that chain (Gland into Bland, then Bland into Cland), an alias with its own entry, a
// name that is both an alias (first in the file) and a later distinct city without an entry, and
// a rule block defined twice (the engine takes the later one, also for a place above it).
const char* const kCities =
    "@ Aland, Capital_ALA\n"
    "North\n"
    "@ Bland, Capital_BLA\n"
    "@ Cland, Capital_CLA\n"
    "@ Dland, Main DLA\n"
    "Twin\n"
    "@ Dland, Twin DLA\n"
    "@ Eland, Own ELA\n"
    "Apart\n"
    "@ Gland, Chain GLA\n";
const char* const kHistoric =
    "# test zones\n"
    "Rule EU\n"
    "1996-max\tLastSunMar@1:00(UTC)\tLastSunOct@1:00(UTC)\n"
    "Rule US\n"
    "1987-2006\tFirstSunApr@2:00\tLastSunOct@2:00\n"
    "2007-max\tFirstSunAfter08Mar@2:00\tFirstSunNov@2:00\n"
    "Aland, Capital\n"
    "1:00\tEU\tmax\n"
    "Gland, Chain\tLinkTo\tBland, Capital\n"
    "Bland, Capital\tLinkTo\tCland, Capital\n"
    "Cland, Capital\n"
    "-5:00\tUS\tmax\n"
    "\n"
    "Rule EU\n"
    "1981-max\tLastSunMar@2:00\tLastSunSep@3:00\n"
    "Dland, Main\n"
    "2:00\tEU\t1990\n"
    "3:00\tUS\tmax\n"
    "Eland, Own\n"
    "5:30\t-\tmax\n"
    "Eland, Apart\n"
    "-3:00\tUS\t05Nov2000@2:00\n"
    "-2:00\t-\tmax\n";

class PlaceReading : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("chronivo_place_reading_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Write("city.txt", kCities);
        Write("Historic.txt", kHistoric);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const char* name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    void Prepare(World& world) const {
        world.ProgramFolder = folder_;
        world.StartupDate = kReadingNow;
        world.Now = [] { return kReadingNow; };
    }

    std::filesystem::path folder_;
};

TEST_F(PlaceReading, AnswersAsTheWholeReadingForEveryPlace) {
    World whole;
    Prepare(whole);
    whole.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
    int compared = 0;
    for (int i = 1; i <= whole.Cities.CityCount(); ++i) {
        if (whole.Cities.CityZoneLink(i) <= 0) continue;  // the later "Dland, Twin"
        const std::string name(whole.Cities.Name(i));
        World fast;
        Prepare(fast);
        ASSERT_TRUE(LoadTablesForPlaces(fast, {name})) << name;
        const int city = fast.Cities.GetCountryBinary(name);
        for (int year : {1985, 1995, 2000, 2006, 2007, 2024})
            for (int month : {3, 4, 10, 11})
                for (int day : {1, 9, 26, 29})
                    for (bool fromLocal : {false, true}) {
                        const SerialDate t = SerialDate::Compose(year, month, day, 2, 30);
                        EXPECT_EQ(test::AnswerText(fast.GetLocalDate({city, t, fromLocal})),
                                  test::AnswerText(whole.GetLocalDate({i, t, fromLocal})))
                            << name << " " << t.ToIsoText() << (fromLocal ? " local" : " UTC");
                    }
        ++compared;
    }
    EXPECT_EQ(compared, whole.Cities.CityCount() - 1);
}

// Where the whole reading would stop, or the place is unknown, the short one declines, so that
// the caller reads the whole tables and says what they say.
TEST_F(PlaceReading, DeclinesUnknownPlacesAndTablesTheWholeReadingRefuses) {
    World world;
    Prepare(world);
    EXPECT_FALSE(LoadTablesForPlaces(world, {"Nowhere, Atlantis"}));
    EXPECT_FALSE(LoadTablesForPlaces(world, {"Aland, Capital", "aland, capital"}));

    // A rule time out of every range in a block no asked place uses.
    Write("Historic.txt", std::string(kHistoric) + "Rule Broken\n2000\t01Jan@99999:00\t@\n");
    World whole;
    Prepare(whole);
    EXPECT_THROW(whole.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip),
                 FatalError);
    EXPECT_FALSE(LoadTablesForPlaces(world, {"Aland, Capital"}));

    // A zone line of the asked place naming a block defined only further down: the reading lists
    // it, so the short one declines and the whole one answers.
    std::string early = kHistoric;
    early.replace(early.find("5:30\t-\tmax"), 10, "5:30\tLate\tmax");
    Write("Historic.txt", early + "Rule Late\n2000\t01Apr@2:00\t01Oct@2:00\n");
    EXPECT_FALSE(LoadTablesForPlaces(world, {"Eland, Own"}));
    EXPECT_TRUE(LoadTablesForPlaces(world, {"Aland, Capital"}));
}

}  // namespace
