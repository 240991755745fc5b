#include "data/city_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/text_file.h"
#include "engine/world.h"

namespace chronivo {
namespace {

// The places fixture with its zone columns filled: Copenhagen (capital, EU rules) with its
// alias Ålborg, Oslo with Bergen, Bogotá (-5, no DST), Boise (US rules) with Coeur d´Alene,
// Côte d'Ivoire, Ankara with Çanakkale, and GMT (UTC).
using Names = std::vector<std::string>;

class CitySearchOnFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path folder = CHRONIVO_FIXTURES "/places";
        const SerialDate now = SerialDate::Compose(2024, 7, 1, 12, 0, 0);
        world.StartupDate = now;
        world.Now = [now] { return now; };
        world.ProgramFolder = folder;
        world.LoadTables(World::HistoricErrorLog::Skip);
    }

    int City(const char* name) const { return world.Cities.GetCountryBinary(name); }

    std::vector<std::string> NamesOf(const std::vector<int>& cities) const {
        std::vector<std::string> names;
        for (int c : cities) names.emplace_back(world.Cities.Name(c));
        return names;
    }

    World world;
    CitySearch search;
};

TEST(CitySearchFolding, AccentFoldingByCharacter) {
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"Bogotá", "bogota"},
        {"ÆØÅ æøå", "aoa aoa"},
        {"ÉÈÊË íìîï ÚÙÛÜ", "eeee iiii uuuu"},
        {"Ýý ÿŸ", "yy yy"},
        // Only the small ç and ñ fold to their letter; the capitals just become small.
        {"Çanakkale çay", "çanakkale cay"},
        {"Ñandú ñ", "ñandu n"},
        // Apostrophe and acute accent sign meet in the middle; the sign itself stays.
        {"Coeur d'Alene", "coeur d´alene"},
        {"Côte d´Ivoire", "cote d´ivoire"},
        // Characters outside the table are only lower-cased.
        {"ASADĀBĀD Şanlıurfa", "asadābād şanlıurfa"},
        {"ΑΘΗΝΑ МОСКВА", "αθηνα москва"},
        // Four-byte characters and bytes that are not UTF-8 pass through.
        {"A😀B", "a😀b"},
        {"A\xFF"
         "B\xC3",
         "a\xFF"
         "b\xC3"},
    };
    for (const Case& c : cases) EXPECT_EQ(LCaseNoAccent(c.text), c.folded) << c.text;
}

TEST(CitySearchFolding, LowerCaseKeepsAccentsAndApostrophes) {
    struct Case {
        const char* text;
        const char* lower;
    };
    const Case cases[] = {
        {"BOGOTÁ", "bogotá"},
        {"Coeur d'Alene", "coeur d'alene"},
        {"ÅLBORG Ÿ İzmir ẞ", "ålborg ÿ izmir ß"},
        {"ĐÀ NẴNG", "đà nẵng"},
        {"+1     LastSunMar@1:00(UTC)", "+1     lastsunmar@1:00(utc)"},
    };
    for (const Case& c : cases) EXPECT_EQ(LowerCaseText(c.text), c.lower) << c.text;
}

TEST_F(CitySearchOnFixture, ResultLineAndItsInverse) {
    struct Case {
        const char* name;
        const char* line;
    };
    const Case cases[] = {
        {"Denmark, Copenhagen", "Denmark, Copenhagen [DNK_]  (GMT+1) ®"},
        {"Denmark, Ålborg", "Denmark, Ålborg [DNK]  (GMT+1) ®"},
        {"Colombia, Bogotá", "Colombia, Bogotá [COL_]  (GMT-5)"},
        {"USA - Idaho, Coeur d´Alene", "USA - Idaho, Coeur d´Alene [USA]  (GMT-7) ®"},
        {"GMT (UTC)", "GMT (UTC) [GBR]  (GMT+0)"},
    };
    for (const Case& c : cases) {
        const int city = City(c.name);
        ASSERT_NE(city, 0) << c.name;
        EXPECT_EQ(ResultLine(world.Cities.CityLine(city)), c.line);
        EXPECT_EQ(CityOfResultLine(world.Cities, c.line), city) << c.line;
    }
    // Every place finds its way back from its own line.
    for (int city = 1; city <= world.Cities.CityCount(); ++city)
        EXPECT_EQ(CityOfResultLine(world.Cities, ResultLine(world.Cities.CityLine(city))), city);

    // A line of a place that is not in the table, or no result line at all, gives no place.
    EXPECT_EQ(CityOfResultLine(world.Cities, "Denmark, Odense [DNK]  (GMT+1) ®"), 0);
    EXPECT_EQ(CityOfResultLine(world.Cities, "Denmark, Copenhagen"), 0);
    // Without a code the name ends at the blanks before "(GMT".
    EXPECT_EQ(NameOfResultLine("Iceland  (GMT+0)"), "Iceland");
}

TEST_F(CitySearchOnFixture, ListsSortByCharacterCodeAndLeaveOutAliasesWithoutUseAll) {
    const auto all = SortedResultLines(world.Cities, ListedCities(world.Cities, true));
    EXPECT_EQ(all.size(), 11u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // "Colombia" before "Côte": o comes before ô.
    EXPECT_EQ(all.front().substr(0, 8), "Colombia");

    const auto distinct = ListedCities(world.Cities, false);
    EXPECT_EQ(distinct.size(), 7u);
    for (int city : distinct)
        EXPECT_FALSE(world.Cities.CityIsAlias(city)) << world.Cities.Name(city);
}

TEST_F(CitySearchOnFixture, PlainPassMatchesTheWholeLineIncludingZoneColumns) {
    struct Case {
        const char* text;
        bool useAll;
        Names found;
    };
    const Case cases[] = {
        {"DENMARK", true, {"Denmark, Copenhagen", "Denmark, Ålborg"}},
        {"denmark", false, {"Denmark, Copenhagen"}},
        {"ålborg", false, {}},
        // The offset column and the rule columns take part.
        {"-5", true, {"Colombia, Bogotá"}},
        {"firstsunnov", true, {"USA - Idaho, Boise", "USA - Idaho, Coeur d´Alene"}},
        {"lastsunmar", false, {"Denmark, Copenhagen", "Norway, Oslo"}},
        {"(utc)", false, {"GMT (UTC)"}},
        {"sunoct", false, {"Denmark, Copenhagen", "Norway, Oslo"}},
        // So does the code with the capital mark.
        {"tur_", true, {"Turkey, Ankara"}},
        {"bogota", true, {}},
    };
    for (const Case& c : cases) {
        const CitySearch::Result r = search.Search(world.Cities, c.text, false, c.useAll);
        EXPECT_EQ(NamesOf(r.cities), c.found) << c.text;
        EXPECT_FALSE(r.accentPassRan);
    }
}

TEST_F(CitySearchOnFixture, AccentPassRunsOnlyWhenThePlainPassFoundNothing) {
    struct Case {
        const char* text;
        bool useAll;
        Names found;
        bool accentPassRan;
    };
    const Case cases[] = {
        {"bogota", true, {"Colombia, Bogotá"}, true},
        {"BOGOTA", true, {"Colombia, Bogotá"}, true},
        // A typed apostrophe finds the accent sign, and the reverse.
        {"d'alene", true, {"USA - Idaho, Coeur d´Alene"}, true},
        {"cote d´iv", true, {"Côte d'Ivoire, Yamoussoukro"}, true},
        {"alborg", false, {}, true},
        {"alborg", true, {"Denmark, Ålborg"}, true},
        // The plain pass already finds the place, so the accent pass does not run.
        {"bogotá", true, {"Colombia, Bogotá"}, false},
    };
    for (const Case& c : cases) {
        const CitySearch::Result r = search.Search(world.Cities, c.text, true, c.useAll);
        EXPECT_EQ(NamesOf(r.cities), c.found) << c.text;
        EXPECT_EQ(r.accentPassRan, c.accentPassRan) << c.text;
    }
}

TEST_F(CitySearchOnFixture, KeptFoldedTextsFollowAReadAndRefilledZoneColumns) {
    ASSERT_EQ(search.Search(world.Cities, "ankara", true, true).cities.size(), 1u);
    ASSERT_EQ(search.Search(world.Cities, "+3", false, true).cities.size(), 2u);

    // The zone columns change in place.
    const int ankara = City("Turkey, Ankara");
    world.Cities.SetZoneColumns(ankara, "+4" + std::string(57, ' '));
    EXPECT_EQ(NamesOf(search.Search(world.Cities, "+4", false, true).cities),
              Names{"Turkey, Ankara"});

    // A new read with other places, fewer of them.
    world.Cities.ReadCountryListFromLines({"@ Peru, Lima_PER", "Arequipa"});
    EXPECT_TRUE(search.Search(world.Cities, "ankara", true, true).cities.empty());
    EXPECT_EQ(NamesOf(search.Search(world.Cities, "LIMA", false, true).cities),
              Names{"Peru, Lima"});
    EXPECT_EQ(NamesOf(search.Search(world.Cities, "arequipa", true, true).cities),
              Names{"Peru, Arequipa"});
}

TEST(CitySearchMessage, NothingFoundWithNoteAndHint) {
    const std::string hint =
        "You might want to search it with 'Search accents' checked so that for instance 'Bogotá' "
        "will be found when searching for 'Bogota'. If you know where the accents should be, "
        "searching for 'Bogotá' directly is much quicker, instead of using the checkbox. Direct "
        "lookup without checkbox takes 1-2 seconds, while with checkbox can take up to 30 seconds. "
        "If you know that you are looking for 'São Bernardo' then searching 'o bernardo' is much "
        "quicker, especially if you don't know how to type the letter 'ã'.";
    struct Case {
        const char* text;
        const char* key;
        bool accents;
        bool islands;
        std::string message;
    };
    const Case cases[] = {
        {"Xyz", "xyz", false, false,
         "No countries or cities found with text 'Xyz'. \nNote that Search is not case "
         "sensitive.\n\n" +
             hint},
        {"xyz", "xyz", false, false, "No countries or cities found with text 'xyz'. \n\n" + hint},
        {"xyz", "xyz", true, false, "No countries or cities found with text 'xyz'. "},
        // The accent pass folds the apostrophe, so the note appears for a small-letter text.
        {"d'x", "d´x", true, false,
         "No countries or cities found with text 'd'x'. \nNote that Search is not case sensitive."},
        {"Xyz", "xyz", false, true,
         "No islands found with text 'Isle'. \nNote that Search is not case sensitive."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NothingFoundMessage(c.text, c.key, c.accents, c.islands, "Isle"), c.message)
            << c.text;
}

}  // namespace
}  // namespace chronivo

namespace chronivo {
namespace {

// The search people type: accents, former names, "St"/"Saint", one place under two names.
TEST(CityFind, FindsWhatPeopleType) {
    CityTable cities;
    cities.ReadCountryListFromLines({
        "@ Antigua and Barbuda, Saint John\u2019s_ATG",
        "@ Brazil - S\u00e3o Paulo, S\u00e3o Paulo BRA",
        "@ Canada - New Brunswick, Moncton CAN",
        "Saint John",
        "@ Canada - Newfoundland and Labrador, St. John's CAN",
        "@ Germany, Kiel DEU",
        "@ India, Kolkata IND",
        "@ Kenya, Nairobi_KEN",
        "@ Poland, \u0141\u00f3d\u017a POL",
        "@ Switzerland, Z\u00fcrich CHE",
        "@ Ukraine, Kyiv_UKR",
        "@ Vietnam, Ho Chi Minh VNM",
        "Ho Chi Minh City",
        "@ Vietnam, H\u1ea3i D\u01b0\u01a1ng VNM",
    });
    const ZoneIdMap zoneIds({
        "# version 2026a", "India, Kolkata\tAsia/Kolkata", "Kenya, Nairobi\tAfrica/Nairobi",
        "Ukraine, Kyiv\tEurope/Kyiv", "Vietnam, Ho Chi Minh\tAsia/Ho_Chi_Minh",
        "Vietnam, Ho Chi Minh City\tAsia/Ho_Chi_Minh",
        "# links: an old or alias zone id, a TAB, the zone id of its places",
        "Asia/Calcutta\tAsia/Kolkata", "Asia/Saigon\tAsia/Ho_Chi_Minh", "Europe/Kiev\tEurope/Kyiv",
        "Europe/Nairobi\tAfrica/Nairobi",  // another region: a zone, not a city
        "Europe/ACT\tEurope/Kyiv",         // an abbreviation
        "Europe/Kiel\tEurope/Kyiv",        // a place of its own
    });
    CitySearch search;
    search.SetFormerNames(zoneIds.FormerNames(cities));

    struct Case {
        const char* text;
        bool exactAccents;
        Names found;
    } cases[] = {
        {"sao paulo", false, {"Brazil - S\u00e3o Paulo, S\u00e3o Paulo"}},
        {"ZURICH", false, {"Switzerland, Z\u00fcrich"}},
        {"lodz", false, {"Poland, \u0141\u00f3d\u017a"}},
        {"hai duong", false, {"Vietnam, H\u1ea3i D\u01b0\u01a1ng"}},
        {"kiev", false, {"Ukraine, Kyiv"}},
        {"saigon", false, {"Vietnam, Ho Chi Minh"}},
        {"Calcutta", false, {"India, Kolkata"}},
        {"kiel", false, {"Germany, Kiel"}},
        {"act", false, {}},
        {"st john",
         false,
         {"Antigua and Barbuda, Saint John\u2019s", "Canada - New Brunswick, Saint John",
          "Canada - Newfoundland and Labrador, St. John's"}},
        {"st. john's",
         false,
         {"Antigua and Barbuda, Saint John\u2019s",
          "Canada - Newfoundland and Labrador, St. John's"}},
        {"saint john's",
         false,
         {"Antigua and Barbuda, Saint John\u2019s",
          "Canada - Newfoundland and Labrador, St. John's"}},
        {"ho chi minh", false, {"Vietnam, Ho Chi Minh"}},
        // Exact accents: the lower-case text as typed, and no former names.
        {"sao paulo", true, {}},
        {"s\u00e3o paulo", true, {"Brazil - S\u00e3o Paulo, S\u00e3o Paulo"}},
        {"kiev", true, {}},
    };
    for (const Case& c : cases) {
        const CitySearch::Result result = search.Find(cities, c.text, c.exactAccents, true);
        Names names;
        for (int city : result.cities) names.emplace_back(cities.Name(city));
        EXPECT_EQ(names, c.found) << c.text << (c.exactAccents ? " (exact accents)" : "");
    }
    // Without the alias cities, "Ho Chi Minh City" and "Saint John" are not listed at all.
    const CitySearch::Result distinct = search.Find(cities, "saint john", false, false);
    ASSERT_EQ(distinct.cities.size(), 2u);
}

}  // namespace
}  // namespace chronivo
