// The coming clock changes of places on hand-made zones: DST starting and ending, a change of
// standard offset, a place that never changes, two changes a few days apart, and an own place
// that changes before, with or after the place it is compared with.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "engine/world.h"
#include "reports/upcoming_changes.h"
#include "support/fixture_world.h"

namespace chronivo {
namespace {

const std::filesystem::path kUpcomingTables = std::filesystem::path(CHRONIVO_FIXTURES) / "upcoming";
const SerialDate kUpcomingNow = SerialDate::Compose(2026, 6, 1);

SerialDate Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    return SerialDate::Compose(y, mo, d, h, mi);
}

class ComingChanges : public ::testing::Test {
protected:
    ComingChanges() { test::LoadTablesAt(world, kUpcomingTables, kUpcomingNow); }
    int City(const std::string& name) const { return test::CityNamed(world, name); }
    // "UTC instant  local before -> local after  offset before -> after", for comparing.
    static std::string Describe(const OffsetChange& c) {
        return c.Time().ToIsoText() + "  " + c.LocalBefore().ToIsoText() + " -> " +
               c.LocalAfter().ToIsoText() + "  " + std::to_string(c.OffsetBefore()) + " -> " +
               std::to_string(c.OffsetAfter());
    }

    World world;
};

TEST_F(ComingChanges, NextChangeOfEachKind) {
    struct Case {
        const char* place;
        SerialDate after;
        const char* expected;
    };
    const Case cases[] = {
        // DST ends and starts by rules in UTC and by rules in local time.
        {"Testland, Home", Utc(2026, 10, 1),
         "2026-10-25 01:00:00  2026-10-25 03:00:00 -> 2026-10-25 02:00:00  7200 -> 3600"},
        {"Westland, Harbour", Utc(2026, 10, 1),
         "2026-11-01 06:00:00  2026-11-01 02:00:00 -> 2026-11-01 01:00:00  -14400 -> -18000"},
        {"Westland, Harbour", Utc(2027, 1, 1),
         "2027-03-14 07:00:00  2027-03-14 02:00:00 -> 2027-03-14 03:00:00  -18000 -> -14400"},
        // A change of standard offset, far ahead.
        {"Testland, Shift", Utc(2026, 6, 1),
         "2027-05-31 21:00:00  2027-06-01 00:00:00 -> 2027-06-01 01:00:00  10800 -> 14400"},
        // Asked at the very instant of a change, the next one is the one after it; a second
        // before, it is that change.
        {"Testland, Home", Utc(2026, 10, 25, 1),
         "2027-03-28 01:00:00  2027-03-28 02:00:00 -> 2027-03-28 03:00:00  3600 -> 7200"},
        {"Testland, Home", Utc(2026, 10, 25, 1).AddSeconds(-1),
         "2026-10-25 01:00:00  2026-10-25 03:00:00 -> 2026-10-25 02:00:00  7200 -> 3600"},
    };
    for (const Case& c : cases) {
        const NextChange next = NextOffsetChange(world, City(c.place), c.after);
        ASSERT_TRUE(next.Change) << c.place << " after " << c.after.ToIsoText();
        EXPECT_EQ(Describe(*next.Change), c.expected) << c.place;
        EXPECT_EQ(next.HoldsUntil, next.Change->Time());
    }
}

TEST_F(ComingChanges, APlaceThatNeverChangesHasNoNextChangeAndIsAskedAgainADayLater) {
    const NextChange next = NextOffsetChange(world, City("Testland, Still"), kUpcomingNow);
    EXPECT_FALSE(next.Change);
    EXPECT_EQ(next.HoldsUntil, kUpcomingNow.AddSeconds(86400));
    EXPECT_FALSE(next.Within(kUpcomingNow, 3660));
    // A search that stops short of a change finds none.
    EXPECT_FALSE(NextOffsetChange(world, City("Testland, Shift"), kUpcomingNow, 300).Change);
}

TEST_F(ComingChanges, WithinCountsWholeDaysAfterNowAndNeverForNoDays) {
    const NextChange next = NextOffsetChange(world, City("Testland, Home"), Utc(2026, 10, 1));
    const SerialDate change = Utc(2026, 10, 25, 1);
    EXPECT_FALSE(next.Within(change.AddSeconds(-7 * 86400 - 1), 7));
    EXPECT_TRUE(next.Within(change.AddSeconds(-7 * 86400), 7));
    EXPECT_TRUE(next.Within(change.AddSeconds(-1), 7));
    EXPECT_FALSE(next.Within(change, 7));
    EXPECT_FALSE(next.Within(change.AddSeconds(-1), 0));
    EXPECT_TRUE(next.HoldsAt(change.AddSeconds(-1)));
    EXPECT_FALSE(next.HoldsAt(change));
}

TEST_F(ComingChanges, ChangesWithinListEveryChangeInTimeOrder) {
    // Twice starts DST and then moves its standard offset eight days later; Home and Sister
    // change at the same instant; Harbour changed two weeks before; Still never changes.
    const std::vector<int> places = {City("Testland, Twice"),   City("Testland, Sister"),
                                     City("Westland, Harbour"), City("Testland, Still"),
                                     City("Testland, Home"),    City("Testland, Sister")};
    const ChangesWithin within = UpcomingChanges(world, places, Utc(2027, 3, 27), 10);
    std::vector<std::string> listed;
    for (const OffsetChange& c : within.Changes)
        listed.push_back(std::string(world.Cities.Name(c.City)) + "  " + Describe(c));
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "Testland, Twice  2027-03-28 01:00:00  2027-03-28 02:00:00 -> "
                          "2027-03-28 03:00:00  3600 -> 7200",
                          "Testland, Sister  2027-03-28 01:00:00  2027-03-28 03:00:00 -> "
                          "2027-03-28 04:00:00  7200 -> 10800",
                          "Testland, Home  2027-03-28 01:00:00  2027-03-28 02:00:00 -> "
                          "2027-03-28 03:00:00  3600 -> 7200",
                          "Testland, Twice  2027-04-05 00:00:00  2027-04-05 02:00:00 -> "
                          "2027-04-05 03:00:00  7200 -> 10800",
                      }));
    // The list holds until its first change passes.
    EXPECT_EQ(within.HoldsUntil, Utc(2027, 3, 28, 1));
}

TEST_F(ComingChanges, AnEmptyListHoldsUntilTheNextChangeComesWithinTheDays) {
    const ChangesWithin within = UpcomingChanges(
        world, {City("Testland, Home"), City("Testland, Still")}, Utc(2026, 10, 1), 7);
    EXPECT_TRUE(within.Changes.empty());
    EXPECT_EQ(within.HoldsUntil, Utc(2026, 10, 25, 1).AddSeconds(-7 * 86400));
    EXPECT_TRUE(
        UpcomingChanges(world, {City("Testland, Home")}, Utc(2026, 10, 24), 0).Changes.empty());
}

TEST_F(ComingChanges, SentenceComparesWithTheOwnPlaceAfterTheChange) {
    struct Case {
        const char* place;
        SerialDate after;
        const char* own;
        const char* expected;
    };
    const Case cases[] = {
        // Home went back a week before: six hours, not seven.
        {"Westland, Harbour", Utc(2026, 10, 1), "Testland, Home",
         "Clocks go back 1 hour on Sunday 1 November at 02:00 (Harbour); from then 6 hours "
         "behind Home."},
        // Home goes forward two weeks later: five hours until then.
        {"Westland, Harbour", Utc(2027, 1, 1), "Testland, Home",
         "Clocks go forward 1 hour on Sunday 14 March at 02:00 (Harbour); from then 5 hours "
         "behind Home."},
        // Both change at one instant.
        {"Testland, Sister", Utc(2027, 1, 1), "Testland, Home",
         "Clocks go forward 1 hour on Sunday 28 March at 03:00 (Sister); from then 1 hour ahead "
         "of Home."},
        {"Testland, Shift", kUpcomingNow, "Testland, Still",
         "Clocks go forward 1 hour on Tuesday 1 June at 00:00 (Shift); from then 1 hour 30 "
         "minutes behind Still."},
        {"Testland, Twice", Utc(2027, 3, 29), "Testland, Sister",
         "Clocks go forward 1 hour on Monday 5 April at 02:00 (Twice); from then the same time "
         "as Sister."},
        // The own place itself, and no own place.
        {"Testland, Home", Utc(2027, 1, 1), "Testland, Home",
         "Clocks go forward 1 hour on Sunday 28 March at 02:00 (Home)."},
    };
    for (const Case& c : cases) {
        const NextChange next = NextOffsetChange(world, City(c.place), c.after);
        ASSERT_TRUE(next.Change) << c.place;
        EXPECT_EQ(ChangeSentence(world, *next.Change, City(c.own)), c.expected);
    }
    const NextChange home = NextOffsetChange(world, City("Testland, Home"), Utc(2026, 10, 1));
    EXPECT_EQ(ChangeSentence(world, *home.Change, 0),
              "Clocks go back 1 hour on Sunday 25 October at 03:00 (Home).");
    // The other words are the language's.
    ChangeWords german;
    german.Back = "Die Uhren werden am %2 um %3 um %1 zurückgestellt (%4)";
    german.Day = "%1, %2. %3";
    german.Behind = "; danach um %1 hinter %2 zurück";
    german.Hour = "%1 Stunde";
    german.Hours = "%1 Stunden";
    EXPECT_EQ(ChangeSentence(world, *home.Change, City("Testland, Sister"), german),
              "Die Uhren werden am Sunday, 25. October um 03:00 um 1 Stunde zurückgestellt "
              "(Home); danach um 1 Stunde hinter Sister zurück.");
    // The day and month names are the user's.
    world.Names.LongDayNames[7] = "søndag";
    world.Names.LongMonthNames[10] = "oktober";
    EXPECT_EQ(ChangeSentence(world, *home.Change, 0),
              "Clocks go back 1 hour on søndag 25 oktober at 03:00 (Home).");
}

TEST(ChangeWords, DurationsAndShortNames) {
    const std::pair<std::int64_t, const char*> durations[] = {
        {3600, "1 hour"},     {-7200, "2 hours"},
        {1800, "30 minutes"}, {20700, "5 hours 45 minutes"},
        {60, "1 minute"},     {5400, "1 hour 30 minutes"}};
    for (const auto& [seconds, words] : durations) EXPECT_EQ(DurationWords(seconds), words);
    EXPECT_EQ(ShortPlaceName("USA - New York, New York"), "New York");
    EXPECT_EQ(ShortPlaceName("GMT (UTC)"), "GMT (UTC)");
}

}  // namespace
}  // namespace chronivo
