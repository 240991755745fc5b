// The world map's calculations: offset steps, the sun, distances, the moment's fields, and the
// colour calculation over the country table.
#include <gtest/gtest.h>
#include <shapefil.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "base/text_file.h"
#include "engine/world.h"
#include "map/map_colors.h"
#include "map/map_moment.h"
#include "map/map_steps.h"
#include "map/map_text.h"
#include "map/shape_layer.h"
#include "map/sun.h"
#include "support/moments.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

using test::At;

// Each case pairs a number of hours with the step text it must snap to, and a failure prints the
// hours. Ties are pinned one case at a time. For example, 5.625, midway between +5.5 and +5.75,
// goes to +5.5, while -0.5 and 0.5 both go to +0. The ends of the range are checked too: -12 lands
// on -11 and 14.5 on +14.
TEST(MapSteps, NearestStepTiesAndEnds) {
    const std::pair<double, const char*> cases[] = {
        {5.625, "+5.5"},   {12.375, "+12"}, {-10.5, "-11"}, {0, "+0"},       {-0.5, "+0"},
        {0.5, "+0"},       {-12, "-11"},    {14.5, "+14"},  {5.75, "+5.75"}, {-3.5, "-3.5"},
        {12.75, "+12.75"}, {-9.75, "-10"},  {3.25, "+3"},   {9.4, "+9.5"}};
    for (const auto& [hours, text] : cases) EXPECT_EQ(StepText(NearestStep(hours)), text) << hours;
}

// Every value in kMapOffsetSteps must have a colour once turned into its step text. Text that is
// not exactly a step text gets no colour: a trailing zero ("+5.50"), a missing sign ("0") or empty
// text.
TEST(MapSteps, EveryStepTextHasItsColourAndNoOtherTextHasOne) {
    for (const double step : kMapOffsetSteps) EXPECT_TRUE(StepColor(StepText(step))) << step;
    EXPECT_EQ(StepColor("+5.75")->red, 255);
    EXPECT_EQ(StepColor("+5.75")->green, 128);
    EXPECT_EQ(StepColor("-2.5")->blue, 107);
    EXPECT_FALSE(StepColor("+5.50"));
    EXPECT_FALSE(StepColor("0"));
    EXPECT_FALSE(StepColor(""));
}

// Orange stands for both -8 and -3, so the legend names every step drawn, west to east, once.
TEST(MapSteps, LegendListsTheStepsInViewWithTheirColours) {
    // The input holds a duplicate "-3", an unknown "+99" and an empty text. None of these adds a
    // legend entry. The rest come back sorted from west to east, with quarter hours shown as
    // minutes (5.75 becomes UTC+5:45) and +0 shown as plain UTC.
    const std::vector<LegendEntry> legend =
        MapLegend({"+5.75", "-3", "-8", "+0", "-3", "-3.5", "+99", ""});
    std::vector<std::string> labels;
    for (const LegendEntry& entry : legend) labels.push_back(entry.stepText + " " + entry.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"-8 UTC-8", "-3.5 UTC-3:30", "-3 UTC-3", "+0 UTC",
                                                "+5.75 UTC+5:45"}));
    // The first entry after sorting is -8, and it must carry -8's own colour.
    EXPECT_EQ(legend[0].color.red, StepColor("-8")->red);
    EXPECT_EQ(legend[0].color.green, StepColor("-8")->green);
    EXPECT_TRUE(MapLegend({}).empty());
}

// Hours are rounded to the nearest minute. For example, 6.258 h is 375.48 min, which gives 6:15,
// while 6.259 h is 375.54 min, which gives 6:16. And 23.995 h is 1439.7 min; it rounds to 1440 and
// wraps to 0:00.
TEST(Sun, ShowHrMnRoundsToTheMinute) {
    EXPECT_EQ(ShowHrMn(6.999), "7:00");
    EXPECT_EQ(ShowHrMn(7.05), "7:03");
    EXPECT_EQ(ShowHrMn(6.25), "6:15");
    EXPECT_EQ(ShowHrMn(6.258), "6:15");
    EXPECT_EQ(ShowHrMn(6.259), "6:16");
    EXPECT_EQ(ShowHrMn(23.995), "0:00");
}

// Reference times: the NOAA solar calculator's equations (after Meeus, Astronomical Algorithms),
// evaluated separately at the time of each event for the sun's centre 0.833 degrees below the
// horizon, rounded to the minute. The program's own series may differ from them by a minute.
TEST(Sun, RiseAndSetAgreeWithAnIndependentReferenceWithinAMinute) {
    struct Case {
        const char* where;
        double latitude, longitude, zone;
        int year, month, day;
        const char *sunrise, *sunset;
    };
    const Case cases[] = {
        {"Quito", -0.22, -78.51, -5, 2024, 3, 20, "6:18", "18:25"},
        {"Quito", -0.22, -78.51, -5, 2024, 6, 21, "6:13", "18:19"},
        {"Singapore", 1.29, 103.85, 8, 2024, 12, 21, "7:01", "19:04"},
        {"Nairobi", -1.29, 36.82, 3, 2024, 9, 22, "6:22", "18:29"},
        {"equator, Greenwich", 0, 0, 0, 2024, 3, 20, "6:04", "18:11"},
        {"60N in June", 60, 10.75, 2, 2024, 6, 21, "3:53", "22:45"},
        {"60N in December", 60, 10.75, 1, 2024, 12, 21, "9:19", "15:11"},
        {"Helsinki", 60.17, 24.94, 3, 2024, 5, 20, "4:29", "22:06"},
        {"Sydney", -33.87, 151.21, 11, 2024, 1, 15, "5:59", "20:09"},
        {"Reykjavik", 64.15, -21.94, 0, 2024, 3, 1, "8:34", "18:48"},
    };
    // Turns "H:MM" into minutes since midnight, so "6:18" becomes 378. Comparing minutes instead
    // of text lets 6:59 and 7:00 count as one minute apart.
    const auto minutes = [](const std::string& text) {
        const std::size_t colon = text.find(':');
        return std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
    };
    for (const Case& c : cases) {
        const SunTimes t = GetSunRiseSet(c.latitude, c.longitude, c.zone, c.year, c.month, c.day);
        // The assertion ends the test at the first place where the sun does not both rise and set,
        // because the times compared below would then mean nothing.
        ASSERT_EQ(t.day, SunDay::RisesAndSets) << c.where;
        EXPECT_LE(std::abs(minutes(ShowHrMn(t.sunrise)) - minutes(c.sunrise)), 1)
            << c.where << " sunrise " << ShowHrMn(t.sunrise);
        EXPECT_LE(std::abs(minutes(ShowHrMn(t.sunset)) - minutes(c.sunset)), 1)
            << c.where << " sunset " << ShowHrMn(t.sunset);
    }
}

TEST(Sun, PolarDayAndNightAreSaidInWords) {
    struct Case {
        double latitude, longitude, zone;
        int year, month, day;
        SunDay expected;
        const char* text;
    };
    const Case cases[] = {
        // Svalbard, and the south the other way round.
        {78, 15, 2, 2024, 6, 21, SunDay::UpAllDay, "sun up all day"},
        {78, 15, 1, 2024, 12, 21, SunDay::DownAllDay, "sun down all day"},
        {-78, 0, 0, 2024, 6, 21, SunDay::DownAllDay, "sun down all day"},
        // Murmansk: after a short night the sun rises and does not set again.
        {68.97, 33.08, 3, 2024, 5, 20, SunDay::UpAllDay, "sun up all day"},
        {68.97, 33.08, 3, 2024, 12, 21, SunDay::DownAllDay, "sun down all day"},
    };
    for (const Case& c : cases) {
        const SunTimes t = GetSunRiseSet(c.latitude, c.longitude, c.zone, c.year, c.month, c.day);
        EXPECT_EQ(t.day, c.expected) << c.latitude << " " << c.month;
        EXPECT_EQ(SunTimesText(t), c.text) << c.latitude << " " << c.month;
    }
    // With only the times set, 6.25 and 18.5 print as 6:15 and 18:30 in the two-line form with
    // padded labels.
    SunTimes ordinary;
    ordinary.sunrise = 6.25;
    ordinary.sunset = 18.5;
    EXPECT_EQ(SunTimesText(ordinary), "Sunrise : 6:15\nSunset  : 18:30");
}

// At 12:00 UTC on the June solstice the sun is over about 23.44°N near Greenwich. Six hours later
// in the day, at the December solstice, it is over about 23.44°S and a quarter turn west, near
// 90°W. The tolerances allow for the sun running a little off the clock.
TEST(Sun, SubsolarPointFollowsTheClockAndTheSeason) {
    const GeoPoint noon = SubsolarPoint(At("2024-06-21 12:00:00"));
    EXPECT_NEAR(noon.latitude, 23.44, 0.1);
    EXPECT_NEAR(noon.longitude, 0, 1);
    const GeoPoint evening = SubsolarPoint(At("2024-12-21 18:00:00"));
    EXPECT_NEAR(evening.latitude, -23.44, 0.1);
    EXPECT_NEAR(evening.longitude, -90, 1.5);
}

TEST(MapText, DistanceTakesTheShortWayRoundTheDateLine) {
    // The first two calls mirror each other and must give the same distance, so the result doesn't
    // depend on the direction of the jump. A change only in the first argument and a change only
    // in the second give different distances.
    EXPECT_EQ(JumpDistance(-170, 0, 17000, 0), 1820);
    EXPECT_EQ(JumpDistance(170, 0, -17000, 0), 1820);
    EXPECT_EQ(JumpDistance(10, 0, 0, 0), 910);
    EXPECT_EQ(JumpDistance(0, 10, 0, 0), 1020);
    // A long place name switches the text to a compact form without spaces.
    EXPECT_EQ(DistanceText("Copenhagen", 12), "Distance from Copenhagen: 12 km");
    EXPECT_EQ(DistanceText("Llanfairpwllgwyngyllgogery", 12),
              "Dist.Llanfairpwllgwyngyllgogery:12km");
}

// The offset text always carries a sign and keeps decimal hours, so 0 becomes "GMT+0". A place
// name without a comma is taken as all country with an empty city. ProperCase lowercases every
// letter but the first of each word.
TEST(MapText, OffsetAndNameTexts) {
    EXPECT_EQ(GmtOffsetText(1), "GMT+1");
    EXPECT_EQ(GmtOffsetText(-3.5), "GMT-3.5");
    EXPECT_EQ(GmtOffsetText(5.75), "GMT+5.75");
    EXPECT_EQ(GmtOffsetText(0), "GMT+0");
    EXPECT_EQ(SplitPlaceName("Denmark, Copenhagen").city, "Copenhagen");
    EXPECT_EQ(SplitPlaceName("GMT (UTC)").country, "GMT (UTC)");
    EXPECT_EQ(SplitPlaceName("GMT (UTC)").city, "");
    EXPECT_EQ(ProperCase("sAO tome island"), "Sao Tome Island");
    EXPECT_EQ(GroupedNumber(1234567), "1,234,567");
    EXPECT_EQ(GroupedNumber(999), "999");
}

// The fields are hour, minute, second, day, month as a number, and year. A checker result of
// nothing means the fields pass, and the second argument says whether a place has been chosen.
TEST(MapMoment, FieldChecksInOrder) {
    const MomentFields good{"3", "15", "0", "31", 4, "2024"};
    EXPECT_FALSE(CheckMomentFields(good, true));
    // Day 31 of April runs on into May.
    EXPECT_EQ(ComposeMoment(good).ToIsoText(), "2024-05-01 03:15:00");
    // Returns the first problem's message, or empty text when every check passes, so each check
    // below reads as one comparison.
    const auto problem = [&](MomentFields f, bool place = true) {
        const auto p = CheckMomentFields(f, place);
        return p ? p->message : std::string();
    };
    MomentFields f = good;
    f.hour = "x";
    EXPECT_EQ(problem(f), "Hour(s) be must numerical");
    f.hour = "23.6";  // rounds to 24
    EXPECT_EQ(problem(f), "Hour(s) must be less than 24");
    f = good;
    f.minute = "60";
    f.day = "40";  // the minute is checked first
    EXPECT_EQ(problem(f), "Minute(s) must be less than 60");
    f = good;
    f.second = "";
    EXPECT_EQ(problem(f), "Second(s) must be numerical");
    f = good;
    f.year = "20x4";
    EXPECT_EQ(problem(f), "Year must be numerical");
    f = good;
    f.day = "32";
    EXPECT_EQ(problem(f), "Day of month must be less than or equal 31");
    // When no place is chosen, otherwise good fields are refused only for the missing place.
    EXPECT_EQ(problem(good, false), "Please select City by clicking in the box below");
    // Negative numbers pass and count backwards.
    f = good;
    f.hour = "-1";
    EXPECT_EQ(problem(f), "");
    // Day 31 of April gives 1 May. Hour -1 then steps back from midnight, and minute 15 lands on
    // 23:15 on 30 April.
    EXPECT_EQ(ComposeMoment(f).ToIsoText(), "2024-04-30 23:15:00");
}

// The shipped tables and map, read as start-up reads them.
class ShippedMap : public ::testing::Test {
protected:
    // The clock is fixed at the start-up date, so offsets and history don't depend on the real
    // time. The map is copied to a temporary folder named after the process id, because the colour
    // calculation writes into its Country.dbf. The folder is cleared first to remove anything a
    // previous run left behind.
    void SetUp() override {
        world.ProgramFolder = CHRONIVO_TABLES;
        world.StartupDate = At("2024-01-01 00:00:00");
        world.Now = [this] { return world.StartupDate; };
        world.Cities.ReadCountryList(world.ProgramFolder / "city.txt");
        world.Historic.ReadHistoric(*ReadTextLines(world.ProgramFolder / "Historic.txt"),
                                    world.Cities, world.StartupDate);
        world.Formats.ParseTimeFormat(world.Config.TimeFormat, 1);
        map = fs::temp_directory_path() / ("chronivo_map_" + std::to_string(::getpid()));
        fs::remove_all(map);
        fs::copy(world.ProgramFolder / "WorldMap", map);
    }
    void TearDown() override { fs::remove_all(map); }

    // A city number of 0 means the place was not found. The result is the standard offset plus any
    // daylight saving amount at that UTC moment, in hours.
    double OffsetAt(const std::string& place, SerialDate utc) {
        const int city = world.Cities.GetCountryBinary(place);
        EXPECT_NE(city, 0) << place;
        const LocalDate d = world.GetLocalDate({city, utc, false, false, false});
        return d.StdOffset + d.DstAmount;
    }

    World world;
    fs::path map;
};

// The two moments are a northern summer and a northern winter, so every place that observes
// daylight saving shows each of its offsets.
TEST_F(ShippedMap, EveryRegionGetsTheOffsetOfItsZoneAtTheMoment) {
    for (const char* moment : {"2024-07-01 12:00:00", "2024-01-15 00:00:00"}) {
        const SerialDate utc = At(moment);
        // An empty result means the calculation reported no problem for any region.
        EXPECT_TRUE(CalculateMapColors(world, map / "Country.dbf", utc).empty());
        const auto layer = ShapeLayer::Open(map / "Country");
        ASSERT_TRUE(layer);
        // More than 500 regions are required, so a table that opened but is nearly empty can't
        // make the loop below pass without checking anything.
        ASSERT_GT(layer->Count(), 500);
        for (int i = 0; i < layer->Count(); ++i)
            ASSERT_EQ(layer->Value(i, "TZ"),
                      StepText(NearestStep(OffsetAt(layer->Value(i, "ZONE"), utc))))
                << moment << " record " << i << " " << layer->Value(i, "NAME");
        const auto tzOf = [&](const char* name) {
            return layer->Value(
                layer->FindFirst([&](int i) { return layer->Value(i, "NAME") == name; }), "TZ");
        };
        EXPECT_EQ(tzOf("India"), "+5.5");
        EXPECT_EQ(tzOf("Nepal"), "+5.75");
        // In the southern summer Chatham's +13.75 rounds to the nearer +14.
        EXPECT_EQ(tzOf("Chatham Islands Territory"), utc.Month() == 7 ? "+12.75" : "+14");
        // South Australia shows +9.5 in July and +10.5 in its January summer. Newfoundland shows
        // -2.5 in its July summer and -3.5 in January.
        EXPECT_EQ(tzOf("South Australia"), utc.Month() == 7 ? "+9.5" : "+10.5");
        EXPECT_EQ(tzOf("Newfoundland and Labrador"), utc.Month() == 7 ? "-2.5" : "-3.5");
    }
}

// Copenhagen's clocks jumped from 02:00 to 03:00 that morning, so 02:30 is refused and the message
// names both ends of the gap. The second before the gap and 03:00 are both accepted, and 03:00 in
// summer time is 01:00 UTC.
TEST_F(ShippedMap, TheTimeSkippedBySpringForwardIsRefused) {
    const int copenhagen = world.Cities.GetCountryBinary("Denmark, Copenhagen");
    ASSERT_NE(copenhagen, 0);
    const MapMoment gap = ResolveMapMoment(world, copenhagen, At("2024-03-31 02:30:00"), false);
    EXPECT_EQ(gap.gapMessage,
              "2024-03-31 02:30:00 does not exist in Denmark, Copenhagen: clocks went from 02:00 "
              "to 03:00 on 2024-03-31.");
    // A day skipped across the date line, and a change from local mean time.
    const int apia = world.Cities.GetCountryBinary("Samoa, Apia");
    ASSERT_NE(apia, 0);
    EXPECT_NE(ResolveMapMoment(world, apia, At("2011-12-30 18:00:00"), false).gapMessage, "");
    const int berlin = world.Cities.GetCountryBinary("Germany, Berlin");
    ASSERT_NE(berlin, 0);
    // Berlin's step away from local mean time skipped the first seconds of 1 April 1893. 00:06:31
    // still falls inside that gap, and 00:06:32 is the first moment that exists.
    EXPECT_NE(ResolveMapMoment(world, berlin, At("1893-04-01 00:06:31"), false).gapMessage, "");
    EXPECT_EQ(ResolveMapMoment(world, berlin, At("1893-04-01 00:06:32"), false).gapMessage, "");
    const MapMoment after = ResolveMapMoment(world, copenhagen, At("2024-03-31 03:00:00"), false);
    EXPECT_EQ(after.gapMessage, "");
    EXPECT_EQ(after.utc.ToIsoText(), "2024-03-31 01:00:00");
    EXPECT_EQ(ResolveMapMoment(world, copenhagen, At("2024-03-31 01:59:59"), false).gapMessage, "");
}

// A point 0.001 degrees off Copenhagen, searched within 0.5, finds Copenhagen's own record. A
// point in the open sea, searched within 1, finds nothing (-1). Only every 97th city is checked
// against the city table, which keeps the name check short.
TEST_F(ShippedMap, CitiesAreFoundByTheirPointAndName) {
    const auto cities = ShapeLayer::Open(map / "Cities");
    ASSERT_TRUE(cities);
    ASSERT_TRUE(cities->IsPointLayer());
    const PointIndex index(*cities);
    const int copenhagen = cities->FindFirst([&](int i) {
        return cities->Value(i, "COUNTRY") == "Denmark" && cities->Value(i, "NAME") == "Copenhagen";
    });
    ASSERT_GE(copenhagen, 0);
    const Shape& at = cities->ShapeOf(copenhagen);
    EXPECT_EQ(index.NearestWithin(at.xs[0] + 0.001, at.ys[0] - 0.001, 0.5), copenhagen);
    EXPECT_EQ(index.NearestWithin(-30, -40, 1), -1);  // the South Atlantic
    // "COUNTRY, NAME" is a place of the city table.
    for (int i = 0; i < cities->Count(); i += 97)
        EXPECT_NE(world.Cities.GetCountryBinary(cities->Value(i, "COUNTRY") + ", " +
                                                cities->Value(i, "NAME")),
                  0)
            << cities->Value(i, "NAME");
}

// A hand-made country table: three records, one named place, one unknown name, one empty.
class FixtureTable : public ::testing::Test {
protected:
    // Builds a dBase table with text fields NAME, TITLE, TZ and ZONE, of widths 41, 30, 6 and 48.
    // India has a known zone and the placeholder TZ "old", Atlantis has a zone the lookup won't
    // know, and Nowhere has an empty zone. The file is created from base, and path names the
    // ".dbf" file that TearDown removes.
    void SetUp() override {
        base = fs::temp_directory_path() / ("chronivo_fixture_" + std::to_string(::getpid()));
        DBFHandle dbf = DBFCreate(base.string().c_str());
        DBFAddField(dbf, "NAME", FTString, 41, 0);
        DBFAddField(dbf, "TITLE", FTString, 30, 0);
        DBFAddField(dbf, "TZ", FTString, 6, 0);
        DBFAddField(dbf, "ZONE", FTString, 48, 0);
        const char* rows[][4] = {{"India", "India", "old", "India, New Delhi"},
                                 {"Atlantis", "Atlantis", "+3", "Atlantis, Poseidonia"},
                                 {"Nowhere", "Nowhere", "", ""}};
        for (int r = 0; r < 3; ++r)
            for (int f = 0; f < 4; ++f) DBFWriteStringAttribute(dbf, r, f, rows[r][f]);
        DBFClose(dbf);
        path = base.string() + ".dbf";
    }
    void TearDown() override { fs::remove(path); }

    // Reads the whole file as raw bytes, so byte offsets can be compared directly.
    std::string Bytes() const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path base, path;
};

TEST_F(FixtureTable, OnlyTheTzBytesOfKnownPlacesChange) {
    const auto layout = ReadCountryTableLayout(path);
    ASSERT_TRUE(layout);
    // The layout the generator writes: a header of 161 bytes, records of 126.
    EXPECT_EQ(layout->headerLength, 161);
    EXPECT_EQ(layout->recordLength, 126);
    // The offsets count from the start of a record. One deletion-flag byte plus NAME's 41 and
    // TITLE's 30 put TZ at 72, and TZ's 6 bytes put ZONE at 78. Likewise 1+41+30+6+48 gives the
    // record length of 126. A 32-byte header, plus 32 bytes for each of the four fields, plus one
    // terminator byte gives the 161.
    EXPECT_EQ(layout->tzOffset, 72);
    EXPECT_EQ(layout->zoneOffset, 78);

    std::string table = Bytes();
    const std::string before = table;
    std::vector<std::string> asked;
    // The lookup records every zone it is asked about, in record order, and knows only India's
    // zone.
    const auto skipped =
        RecolorTable(table, *layout, [&](const std::string& name) -> std::optional<std::string> {
            asked.push_back(name);
            if (name == "India, New Delhi") return std::string("+5.5");
            return std::nullopt;
        });
    // The empty zone of the third record is asked about too, but it produces no message. Only
    // Atlantis, record 2, is reported as skipped.
    EXPECT_EQ(asked, (std::vector<std::string>{"India, New Delhi", "Atlantis, Poseidonia", ""}));
    EXPECT_EQ(
        skipped,
        (std::vector<std::string>{"Timezone 2 'Atlantis, Poseidonia' was not found, skipping"}));
    ASSERT_EQ(table.size(), before.size());
    // Every byte outside the first record's TZ field must be unchanged, including Atlantis's "+3"
    // and all name and zone bytes.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const bool tzOfFirst = i >= 161 + 72 && i < 161 + 78;
        if (!tzOfFirst) {
            ASSERT_EQ(table[i], before[i]) << "byte " << i;
        }
    }
    // The new text replaces "old" and is padded with spaces to the field's six bytes.
    EXPECT_EQ(table.substr(161 + 72, 6), "+5.5  ");
}

TEST_F(FixtureTable, ATruncatedLastRecordIsLeftAlone) {
    const auto layout = ReadCountryTableLayout(path);
    ASSERT_TRUE(layout);
    // The file is cut to exactly the header and two records. The lookup is still asked only once,
    // so the second record, which has no byte after it, is left alone.
    std::string table = Bytes().substr(0, 161 + 126 * 2);  // no byte after the second record
    int calls = 0;
    RecolorTable(table, *layout, [&](const std::string&) -> std::optional<std::string> {
        ++calls;
        return std::string("+1");
    });
    EXPECT_EQ(calls, 1);
}

// This rewrites the fixture's own file, which TearDown still removes. A table with a NAME field
// and an integer POP field has no country layout, and neither does a file that doesn't exist.
TEST_F(FixtureTable, ATableOfAnotherLayoutIsRefused) {
    DBFHandle dbf = DBFCreate(base.string().c_str());
    DBFAddField(dbf, "NAME", FTString, 41, 0);
    DBFAddField(dbf, "POP", FTInteger, 10, 0);
    DBFWriteStringAttribute(dbf, 0, 0, "x");
    DBFClose(dbf);
    EXPECT_FALSE(ReadCountryTableLayout(path));
    EXPECT_FALSE(ReadCountryTableLayout(base.string() + "_missing.dbf"));
}

}  // namespace
}  // namespace chronivo
