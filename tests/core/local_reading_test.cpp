// Local times the clock skips or shows twice, read by one rule wherever the clock jumps: at DST
// changes, at changes of offset or zone line, and across the date line.

#include <gtest/gtest.h>

#include "engine/local_time.h"
#include "engine/world.h"
#include "support/moments.h"

namespace chronivo {
namespace {

using test::At;

void LoadReadingWorld(World& world, const std::filesystem::path& folder) {
    world.ProgramFolder = folder;
    world.StartupDate = At("2026-12-13 12:00:00");
    world.Now = [&world] { return world.StartupDate; };
    const auto errors = world.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
    ASSERT_TRUE(errors.empty()) << errors.front();
}

// What a local time reads as: the kind, the UTC of each reading of the engine's answer (default,
// then with the switch for the earlier one), and for a skipped time the skip's limits.
struct ReadingCase {
    const char* place;
    const char* local;
    LocalTimeKind kind;
    const char* utcLater;    // the answer by default
    const char* utcEarlier;  // the answer with RepeatedHourIsDst
    const char* gapFirst = "";
    const char* gapLast = "";
};

void CheckReading(World& world, const ReadingCase& c) {
    const int city = world.Cities.GetCountryBinary(c.place);
    ASSERT_NE(city, 0) << c.place;
    const std::string what = std::string(c.place) + " " + c.local;
    const LocalTimeInfo info = world.LookupLocal(city, At(c.local));
    EXPECT_EQ(info.Kind, c.kind) << what;
    const LocalDate later = world.GetLocalDate({city, At(c.local), true, false, false});
    EXPECT_EQ(later.UtcTime.ToIsoText(), c.utcLater) << what;
    EXPECT_EQ(later.LocalTime.ToIsoText(), c.local) << what;
    EXPECT_EQ(later.Reading.Kind, c.kind) << what;
    const LocalDate earlier = world.GetLocalDate({city, At(c.local), true, false, true});
    EXPECT_EQ(earlier.UtcTime.ToIsoText(), c.utcEarlier) << what;
    if (c.kind == LocalTimeKind::Ambiguous) {
        EXPECT_EQ(info.First.ToIsoText(), c.utcEarlier) << what;
        EXPECT_EQ(info.Second.ToIsoText(), c.utcLater) << what;
    }
    if (c.kind == LocalTimeKind::Nonexistent) {
        EXPECT_EQ(info.GapFirst.ToIsoText(), c.gapFirst) << what;
        EXPECT_EQ(info.GapLast.ToIsoText(), c.gapLast) << what;
    }
}

constexpr auto kUnique = LocalTimeKind::Unique;
constexpr auto kSkipped = LocalTimeKind::Nonexistent;
constexpr auto kTwice = LocalTimeKind::Ambiguous;

TEST(LocalReading, HandMadeZones) {
    World world;
    LoadReadingWorld(world, std::filesystem::path(CHRONIVO_FIXTURES) / "engine");
    const ReadingCase cases[] = {
        // DST start and end of a rule.
        {"Testland, Euro", "2008-03-30 02:30:00", kSkipped, "2008-03-30 00:30:00",
         "2008-03-30 00:30:00", "2008-03-30 02:00:00", "2008-03-30 02:59:59"},
        {"Testland, Euro", "2008-03-30 01:59:59", kUnique, "2008-03-30 00:59:59",
         "2008-03-30 00:59:59"},
        {"Testland, Euro", "2008-03-30 03:00:00", kUnique, "2008-03-30 01:00:00",
         "2008-03-30 01:00:00"},
        {"Testland, Euro", "2008-10-26 02:30:00", kTwice, "2008-10-26 01:30:00",
         "2008-10-26 00:30:00"},
        {"Testland, Euro", "2008-10-26 02:00:00", kTwice, "2008-10-26 01:00:00",
         "2008-10-26 00:00:00"},
        {"Testland, Euro", "2008-10-26 03:00:00", kUnique, "2008-10-26 02:00:00",
         "2008-10-26 02:00:00"},
        // A change of zone line that moves the clock forward, then back.
        {"Testland, Shift", "2011-03-27 02:30:00", kSkipped, "2011-03-26 22:30:00",
         "2011-03-26 22:30:00", "2011-03-27 02:00:00", "2011-03-27 02:59:59"},
        {"Testland, Shift", "2014-10-26 01:30:00", kTwice, "2014-10-25 22:30:00",
         "2014-10-25 21:30:00"},
        {"Testland, Shift", "2014-10-26 02:00:00", kUnique, "2014-10-25 23:00:00",
         "2014-10-25 23:00:00"},
        // DST ending with its zone line into the same offset repeats nothing.
        {"Testland, Merge", "1995-09-24 02:30:00", kUnique, "1995-09-23 22:30:00",
         "1995-09-23 22:30:00"},
    };
    for (const ReadingCase& c : cases) CheckReading(world, c);
}

TEST(LocalReading, ShippedZonesAcrossEveryKindOfJump) {
    World world;
    LoadReadingWorld(world, CHRONIVO_TABLES);
    const ReadingCase cases[] = {
        {"Germany, Berlin", "2026-03-29 02:30:00", kSkipped, "2026-03-29 00:30:00",
         "2026-03-29 00:30:00", "2026-03-29 02:00:00", "2026-03-29 02:59:59"},
        {"Germany, Berlin", "2026-10-25 02:30:00", kTwice, "2026-10-25 01:30:00",
         "2026-10-25 00:30:00"},
        // Local mean time to CET: six minutes and 32 seconds skipped.
        {"Germany, Berlin", "1893-04-01 00:03:00", kSkipped, "1893-03-31 23:03:00",
         "1893-03-31 23:03:00", "1893-04-01 00:00:00", "1893-04-01 00:06:31"},
        // Whole days skipped across the date line.
        {"Samoa, Apia", "2011-12-30 12:00:00", kSkipped, "2011-12-29 22:00:00",
         "2011-12-29 22:00:00", "2011-12-30 00:00:00", "2011-12-30 23:59:59"},
        {"Samoa, Apia", "2011-12-31 00:00:00", kUnique, "2011-12-30 10:00:00",
         "2011-12-30 10:00:00"},
        {"Kiribati, Kiritimati", "1994-12-31 12:00:00", kSkipped, "1994-12-30 22:00:00",
         "1994-12-30 22:00:00", "1994-12-31 00:00:00", "1994-12-31 23:59:59"},
        // Offset changes that repeat an hour: the later reading unless the earlier is asked for.
        {"Russia - Moskva, Moscow", "2014-10-26 01:30:00", kTwice, "2014-10-25 22:30:00",
         "2014-10-25 21:30:00"},
        {"India, Kolkata", "1945-10-14 23:30:00", kTwice, "1945-10-14 18:00:00",
         "1945-10-14 17:00:00"},
        // Midnight skipped by a DST start.
        {"Cuba, Havana", "2026-03-08 00:30:00", kSkipped, "2026-03-08 04:30:00",
         "2026-03-08 04:30:00", "2026-03-08 00:00:00", "2026-03-08 00:59:59"},
    };
    for (const ReadingCase& c : cases) CheckReading(world, c);
}

TEST(LocalReading, RefusalNamesThePlaceAndTheSkip) {
    LocalTimeInfo dst;
    dst.Kind = LocalTimeKind::Nonexistent;
    dst.GapFirst = At("2026-03-29 02:00:00");
    dst.GapLast = At("2026-03-29 02:59:59");
    EXPECT_EQ(NonexistentTimeMessage(At("2026-03-29 02:30:00"), "Germany, Berlin", dst),
              "2026-03-29 02:30:00 does not exist in Germany, Berlin: clocks went from 02:00 to "
              "03:00 on 2026-03-29.");
    LocalTimeInfo day = dst;
    day.GapFirst = At("2011-12-30 00:00:00");
    day.GapLast = At("2011-12-30 23:59:59");
    EXPECT_EQ(NonexistentTimeMessage(At("2011-12-30 12:00:00"), "Samoa, Apia", day),
              "2011-12-30 12:00:00 does not exist in Samoa, Apia: clocks went from 2011-12-30 "
              "00:00 to 2011-12-31 00:00.");
    LocalTimeInfo seconds = dst;
    seconds.GapFirst = At("1893-04-01 00:00:00");
    seconds.GapLast = At("1893-04-01 00:06:31");
    EXPECT_EQ(NonexistentTimeMessage(At("1893-04-01 00:03:00"), "Germany, Berlin", seconds),
              "1893-04-01 00:03:00 does not exist in Germany, Berlin: clocks went from 00:00 to "
              "00:06:32 on 1893-04-01.");
}

}  // namespace
}  // namespace chronivo
