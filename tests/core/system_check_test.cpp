/*
 * Tests for CheckSystemSettings, which compares what a SystemZone reports (its offset, its changes
 * for a year and whether DST is on now) with Entry 1 of a World. The result holds a Match flag, a
 * list of text Lines, an EquivalentCity, OwnIsProposed and a Proposal. FirstRunLines then turns
 * such a result into welcome text. The zones are small SystemZone subclasses with fixed answers.
 * The fixture builds a four-place city table, and Own fills Entry 1. The required order is SetUp,
 * then Own, then CheckSystemSettings.
 */
#include "engine/system_check.h"
#include "support/city_columns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace chronivo {
namespace {

// A system zone described in advance: its year, whether DST is on now, and its two names.
class DescribedZone : public SystemZone {
public:
    DescribedZone(SystemZoneYear year, bool dstNow) : year_(year), dstNow_(dstNow) {}
    // The instant is ignored, so the "is active" line follows the constructor's flag and not the
    // date that is checked.
    std::optional<bool> IsDaylightTime(SerialDate) const override { return dstNow_; }
    // The year asked for is ignored, so the southern test gets the 2026 changes even though its
    // DST period began in 2025.
    std::optional<SystemZoneYear> Year(int) const override { return year_; }
    std::string Name(bool daylight) const override {
        return daylight ? "Summer Time" : "Standard Time";
    }

private:
    SystemZoneYear year_;
    bool dstNow_;
};

// Only the hour is set; minutes and seconds are always zero.
SerialDate At(int y, int mo, int d, int h) {
    return SerialDate::Compose(y, mo, d, h, 0, 0);
}

// Offset 1 with its start in March and its end in October of the same year, so the start comes
// before the end.
const SystemZoneYear kEuropean{1, At(2026, 3, 29, 2), At(2026, 10, 25, 3)};
// The southern order: the start (October) falls after the end (April) in the same year.
const SystemZoneYear kSouthern{10, At(2026, 10, 4, 2), At(2026, 4, 5, 3)};

// A small city table with the zone columns in force, and entry 1 as the clocks leave it.
class SystemCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Own uses StartupDate as the "no DST period" value, with start and end both equal to it.
        world.StartupDate = At(2026, 6, 1, 0);
        world.Cities.ReadCountryListFromLines({"@ Denmark, Copenhagen DNK", "@ India, Kolkata IND",
                                               "@ Australia, Sydney AUS",
                                               "@ Iceland, Reykjavik ISL"});
        set("Denmark, Copenhagen", test::CityColumns("+1", "LastSunMar@2", "LastSunOct@3"));
        set("India, Kolkata", test::CityColumns("+5.5", "", ""));
        set("Australia, Sydney", test::CityColumns("+10", "FirstSunOct@2", "FirstSunApr@3"));
        set("Iceland, Reykjavik", test::CityColumns("+0", "", ""));
        // Format 1 is what the check uses to render its dates, which gives "2026-03-29 02:00:00"
        // in the expected lines.
        world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss", 1);
    }
    void set(const char* name, const std::string& columns) {
        // The place is looked up by its full name, and the zone column text (offset, start rule,
        // end rule) is attached to it.
        world.Cities.SetZoneColumns(world.Cities.GetCountryBinary(name), columns);
    }
    // Entry 1 at `name` with the DST period the clocks computed (none: StartupDate).
    void Own(const char* name, double offset, std::string startRule = {}, std::string endRule = {},
             std::optional<SerialDate> start = {}, std::optional<SerialDate> end = {}) {
        Entry& own = world.Entries[kOwnEntry];
        own.EntryCityName = name;
        own.EntryCity = world.Cities.GetCountryBinary(name);
        own.EntryStdOffset = offset;
        own.EntryDstStartRule = startRule;
        own.EntryDstEndRule = endRule;
        // Without dates the period collapses to StartupDate, which the Kolkata test shows is
        // reported as "No Daylight saving for this City".
        own.EntryDstStart = start.value_or(world.StartupDate);
        own.EntryDstEnd = end.value_or(world.StartupDate);
    }
    World world;
};

TEST_F(SystemCheckTest, EuropeanZoneMatchesAPlaceWithTheSameRules) {
    Own("Denmark, Copenhagen", 1, "LastSunMar@2", "LastSunOct@3", At(2026, 3, 29, 2),
        At(2026, 10, 25, 3));
    const DescribedZone zone(kEuropean, true);
    const SystemZoneCheck check = CheckSystemSettings(world, &zone, At(2026, 7, 1, 12));
    EXPECT_TRUE(check.Match);
    const std::vector<std::string> expected{"Your system time zone corresponds to:",
                                            "Daylight Saving *is* active",
                                            "Summer Time",
                                            "GMT offset :  1",
                                            "Start date :  2026-03-29 02:00:00",
                                            "End date  :  2026-10-25 03:00:00",
                                            "",
                                            "Your Entry 1 'Denmark, Copenhagen' corresponds to:",
                                            "GMT offset :  1",
                                            "Start date :  2026-03-29 02:00:00",
                                            "End date  :  2026-10-25 03:00:00",
                                            "",
                                            "Your system time zone setting matches!"};
    EXPECT_EQ(check.Lines, expected);
    // EquivalentCity is the table's binary for the matching place, and 0 means no place matches.
    EXPECT_EQ(check.EquivalentCity, world.Cities.GetCountryBinary("Denmark, Copenhagen"));
}

TEST_F(SystemCheckTest, ZonesWithoutDaylightSavingMatchOnTheirOffsetAlone) {
    // Offset 5.5 with empty start and end dates describes a zone without DST.
    const DescribedZone kolkata({5.5, {}, {}}, false);
    Own("India, Kolkata", 5.5);
    SystemZoneCheck check = CheckSystemSettings(world, &kolkata, At(2026, 7, 1, 12));
    EXPECT_TRUE(check.Match);
    EXPECT_EQ(check.Lines[1], "Daylight Saving is *not* active");
    EXPECT_EQ(check.Lines[2], "Standard Time");
    EXPECT_EQ(check.Lines[3], "GMT offset :  5.5");
    EXPECT_EQ(check.Lines[4], "No Daylight saving for this time zone");
    EXPECT_EQ(check.Lines[8], "No Daylight saving for this City");

    // The same offset with DST on one side only is no match.
    Own("Denmark, Copenhagen", 1, "LastSunMar@2", "LastSunOct@3", At(2026, 3, 29, 2),
        At(2026, 10, 25, 3));
    // A fixed +1 zone against Copenhagen's +1 with DST: the offsets agree but the DST does not,
    // and no place in the table is +1 without DST.
    const DescribedZone fixedPlusOne({1, {}, {}}, false);
    check = CheckSystemSettings(world, &fixedPlusOne, At(2026, 7, 1, 12));
    EXPECT_FALSE(check.Match);
    EXPECT_EQ(check.EquivalentCity, 0);
}

TEST_F(SystemCheckTest, MismatchProposesTheMatchingPlaceOrSaysThereIsNone) {
    Own("Iceland, Reykjavik", 0);
    const DescribedZone europe(kEuropean, false);
    // A January instant, with the flag saying DST is not active.
    SystemZoneCheck check = CheckSystemSettings(world, &europe, At(2026, 1, 10, 12));
    EXPECT_FALSE(check.Match);
    // The verdict names the place whose rules match the system zone, Copenhagen here, since Entry
    // 1 is Reykjavik.
    EXPECT_EQ(check.Lines.back(),
              "Your system time zone settings don't match. You should select a different City for "
              "Entry 1, or maybe change the time zone of your system. The City 'Denmark, "
              "Copenhagen' could be selected for Entry 1, because it matches the time zone of "
              "your system. But it is preferable to select the closest city to where you are.");

    // European dates an hour late match no place.
    const DescribedZone late({1, At(2026, 3, 29, 3), At(2026, 10, 25, 3)}, false);
    // The start is at 03:00 instead of 02:00, so no place's computed dates equal the zone's, and
    // the proposal says none matches.
    check = CheckSystemSettings(world, &late, At(2026, 1, 10, 12));
    EXPECT_FALSE(check.Match);
    EXPECT_EQ(check.EquivalentCity, 0);
    EXPECT_NE(check.Lines.back().find("There is no City in Chronivo that matches the time zone "
                                      "of your system."),
              std::string::npos);
}

TEST_F(SystemCheckTest, SouthernPlaceMatchesThroughTheChangesOfTheCurrentYear) {
    // In February the clocks' DST period began in the October before and ends in April.
    Own("Australia, Sydney", 10, "FirstSunOct@2", "FirstSunApr@3", At(2025, 10, 5, 2),
        At(2026, 4, 5, 3));
    // The zone reports the 2026 changes, starting in October and ending in April.
    const DescribedZone sydney(kSouthern, true);
    const SystemZoneCheck check = CheckSystemSettings(world, &sydney, At(2026, 2, 1, 0));
    EXPECT_TRUE(check.Match);
    // The Entry 1 block shows 2026-10-04, the current year's start, not the 2025-10-05 start given
    // to Own, so both sides are compared on the same year's changes.
    EXPECT_EQ(check.Lines[9], "Start date :  2026-10-04 02:00:00");
    EXPECT_EQ(check.Lines[10], "End date  :  2026-04-05 03:00:00");
}

TEST_F(SystemCheckTest, WithoutAnAnswerFromTheSystemNothingMatches) {
    Own("Iceland, Reykjavik", 0);
    // With no zone object the result is no match, and the second line already gives Reykjavik's
    // offset of 0.
    const SystemZoneCheck check = CheckSystemSettings(world, nullptr, At(2026, 7, 1, 12));
    EXPECT_FALSE(check.Match);
    EXPECT_EQ(check.Lines[1], "GMT offset :  0");
}

TEST(FirstRunLines, WelcomeThenProposalThenRequest) {
    SystemZoneCheck check;
    check.Proposal = "The City 'X' could be selected.";
    const std::vector<std::string> lines = FirstRunLines(check);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Welcome to Chronivo!");
    EXPECT_EQ(lines[2],
              "Your first action should be to select your city for Entry 1 in the Main Window. "
              "Until you do that, the times Chronivo shows for your place may be wrong. The City "
              "'X' could be selected.");
    EXPECT_EQ(lines[4], "Please select your location from the list:");
}

// A system zone known by its IANA id, with New York's rules of 2026.
class NamedZone : public SystemZone {
public:
    explicit NamedZone(std::string id) : id_(std::move(id)) {}
    // The zone never reports DST as active.
    std::optional<bool> IsDaylightTime(SerialDate) const override { return false; }
    // The id is looked up in zone-ids.txt, directly or through its links section.
    std::string Id() const override { return id_; }
    // Every year gets offset -5 with New York's 2026 changes, whatever its id.
    std::optional<SystemZoneYear> Year(int) const override {
        return SystemZoneYear{-5, At(2026, 3, 8, 2), At(2026, 11, 1, 2)};
    }

private:
    std::string id_;
};

// The zone's own place comes before a place that merely has the same rules and comes first in
// the table (Nassau before New York, Sorong before Tokyo).
TEST(SystemCheckProposal, PlaceOfTheSystemZoneComesFirst) {
    // The check reads zone-ids.txt from ProgramFolder, so the map is written into a temporary
    // folder that is used as that folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "chronivo-system-check-proposal";
    std::filesystem::create_directories(folder);
    {
        std::ofstream ids(folder / "zone-ids.txt");
        // Lines starting with # are skipped. The other lines are a place name, a TAB and a zone
        // id, and after the links comment an alias id, a TAB and its target id.
        ids << "# version 2026a\n"
               "Bahamas, Nassau\tAmerica/Nassau\n"
               "India, Kolkata\tAsia/Kolkata\n"
               "Indonesia - Irian Jaya Barat, Sorong\tAsia/Jayapura\n"
               "Japan, Tokyo\tAsia/Tokyo\n"
               "USA - New York, Buffalo\tAmerica/New_York\n"
               "USA - New York, New York\tAmerica/New_York\n"
               "# links: an old or alias zone id, a TAB, the zone id of its places\n"
               "Asia/Calcutta\tAsia/Kolkata\n"
               "US/Eastern\tAmerica/New_York\n";
    }
    World world;
    world.ProgramFolder = folder;
    world.StartupDate = At(2026, 6, 1, 0);
    // The line "Buffalo" without "@" adds "USA - New York, Buffalo" under the line before it, as
    // the cases below look it up.
    world.Cities.ReadCountryListFromLines({"@ Bahamas, Nassau_BHS", "@ India, Kolkata IND",
                                           "@ Indonesia - Irian Jaya Barat, Sorong IDN",
                                           "@ Japan, Tokyo_JPN", "@ USA - New York, New York USA",
                                           "Buffalo"});
    // Nassau and New York get the same rules, and Nassau comes first in the table, so a lookup by
    // rules alone finds Nassau.
    const std::string eastern = test::CityColumns("-5", "FirstSunAfter08Mar@2", "FirstSunNov@2");
    for (const char* name : {"Bahamas, Nassau", "USA - New York, New York"})
        world.Cities.SetZoneColumns(world.Cities.GetCountryBinary(name), eastern);
    world.Cities.SetZoneColumns(world.Cities.GetCountryBinary("Japan, Tokyo"),
                                test::CityColumns("+9", "", ""));

    struct Case {
        const char* zoneId;
        const char* entry1;
        const char* proposed;
        bool entry1IsIt;
    } cases[] = {
        {"America/New_York", "USA - New York, New York", "USA - New York, New York", true},
        {"America/New_York", "USA - New York, Buffalo", "USA - New York, New York", true},
        {"US/Eastern", "Japan, Tokyo", "USA - New York, New York", false},
        {"Asia/Tokyo", "", "Japan, Tokyo", false},
        {"Asia/Calcutta", "Japan, Tokyo", "India, Kolkata", false},
        // A zone the map does not know: the first place with the same rules.
        {"America/Unknown", "", "Bahamas, Nassau", false},
    };
    for (const Case& c : cases) {
        Entry& own = world.Entries[kOwnEntry];
        own.EntryCityName = c.entry1;
        own.EntryCity = world.Cities.GetCountryBinary(c.entry1);
        // Entry 1 gets no DST period for every case, so the proposal depends on the zone id and
        // rules alone.
        own.EntryDstStart = own.EntryDstEnd = world.StartupDate;
        const NamedZone zone(c.zoneId);
        const SystemZoneCheck check = CheckSystemSettings(world, &zone, At(2026, 7, 1, 12));
        // Every case must produce a proposal; ASSERT stops the loop at the first one that doesn't.
        ASSERT_GT(check.EquivalentCity, 0) << c.zoneId;
        EXPECT_EQ(world.Cities.Name(check.EquivalentCity), c.proposed) << c.zoneId;
        // Buffalo counts as proposed although New York is the EquivalentCity, because both map to
        // America/New_York.
        EXPECT_EQ(check.OwnIsProposed, c.entry1IsIt) << c.zoneId << " " << c.entry1;
        const std::string advice = FirstRunLines(check)[2];
        // The advice contains "wrong" exactly when Entry 1 is not the proposed place.
        EXPECT_EQ(advice.find("wrong") == std::string::npos, c.entry1IsIt) << advice;
        EXPECT_EQ(advice.find("CHV"), std::string::npos);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace chronivo
