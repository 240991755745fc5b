/*
 * Loads the hand-made zone tables of the engine fixtures into a World and checks what GetLocalDate
 * answers, from UTC or from a local time: offsets, the rules shown, the transition list, repeated
 * and skipped hours, and changes of zone line. The LocalTimeTest fixture pins the clock to
 * StartupDate so the "current year" is 2008 whatever the real date. Its FromUtc and FromLocal
 * helpers keep the last answer, and Transitions reads only that, so one of them must run first.
 * Further tests cover the own place against a fake system zone, filling the zone columns of the
 * city table, and ZoneName.
 */
#include "engine/local_time.h"

#include <gtest/gtest.h>

#include "base/fatal_error.h"
#include "engine/world.h"
#include "support/moments.h"

namespace chronivo {
namespace {

using test::At;

// Gives the same optional answer for every date; an empty optional plays a system that cannot tell
// whether daylight time is on.
class FakeSystemZone : public SystemZone {
public:
    explicit FakeSystemZone(std::optional<bool> answer) : answer_(answer) {}
    std::optional<bool> IsDaylightTime(SerialDate) const override { return answer_; }

private:
    std::optional<bool> answer_;
};

// The hand-made zones of tests/fixtures/engine, read as start-up reads them.
class LocalTimeTest : public ::testing::Test {
protected:
    // Now returns StartupDate, so any year the engine takes as current is 2008. The message after
    // ASSERT is streamed only on failure, so errors.front() is never read from an empty list.
    void SetUp() override {
        world.ProgramFolder = std::filesystem::path(CHRONIVO_FIXTURES) / "engine";
        world.StartupDate = At("2008-07-01 12:00:00");
        world.Now = [this] { return world.StartupDate; };
        const auto errors = world.LoadTables(World::HistoricErrorLog::Skip);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }

    // GetCountryBinary gives 0 for an unknown name; EXPECT_NE records the failure but the 0 is
    // still returned to the caller.
    int City(const char* name) {
        const int i = world.Cities.GetCountryBinary(name);
        EXPECT_NE(i, 0) << name;
        return i;
    }

    // The third query flag marks the time as local, the fifth takes a repeated hour as DST; the
    // fourth stays false here and is set only where the system zone is asked.
    LocalDate FromUtc(const char* place, const char* utc) {
        return last = world.GetLocalDate({City(place), At(utc), false, false, false});
    }
    LocalDate FromLocal(const char* place, const char* local, bool repeatedIsDst = false) {
        return last = world.GetLocalDate({City(place), At(local), true, false, repeatedIsDst});
    }

    // The transition list of the last answer.
    std::vector<std::pair<std::string, double>> Transitions() const {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& t : last.Transitions) out.emplace_back(t.Time.ToIsoText(), t.Dst);
        return out;
    }

    World world;
    LocalDate last;
};

// Standard +1 plus DST 1 gives UTC+2, so 12:00 UTC reads 14:00. The transitions are in UTC: start
// 02:00 local minus 1 is 01:00, end 03:00 local minus 2 is also 01:00.
TEST_F(LocalTimeTest, UtcRulesInSummer) {
    const LocalDate d = FromUtc("Testland, Euro", "2008-07-01 12:00:00");
    EXPECT_EQ(d.LocalTime.ToIsoText(), "2008-07-01 14:00:00");
    EXPECT_EQ(d.StdOffset, 1);
    EXPECT_EQ(d.DstAmount, 1);
    EXPECT_EQ(d.StartRule, "LastSunMar@2");
    EXPECT_EQ(d.EndRule, "LastSunOct@3");
    EXPECT_EQ(d.DstStart.ToIsoText(), "2008-03-30 02:00:00");
    EXPECT_EQ(d.DstEnd.ToIsoText(), "2008-10-26 03:00:00");
    EXPECT_EQ(d.OffsetText, "Testland, Euro (GMT+1) \u00ae");
    EXPECT_EQ(d.ZoneLongName, "Central Europe Summer Time (CEST)");
    EXPECT_EQ(Transitions(), (std::vector<std::pair<std::string, double>>{
                                 {"2008-03-30 01:00:00", 1}, {"2008-10-26 01:00:00", 0}}));
}

// Both dates lie outside the DST period, one on each side, so only the +1 standard offset applies:
// 12:00 becomes 13:00.
TEST_F(LocalTimeTest, UtcRulesInWinter) {
    for (const char* utc : {"2008-01-15 12:00:00", "2008-12-01 12:00:00"}) {
        const LocalDate d = FromUtc("Testland, Euro", utc);
        EXPECT_EQ(d.LocalTime.Hour(), 13) << utc;
        EXPECT_EQ(d.DstAmount, 0) << utc;
    }
    // An alias city and a linked place follow the same zone.
    EXPECT_EQ(FromUtc("Testland, Eurotown", "2008-07-01 12:00:00").DstAmount, 1);
    EXPECT_EQ(FromUtc("Otherland, Linked", "2008-07-01 12:00:00").DstAmount, 1);
}

// Local 02:30 on 26 Oct happens twice: by default it is read as standard time (minus 1 gives 01:30
// UTC); with the flag it is read as DST (minus 2 gives 00:30).
TEST_F(LocalTimeTest, RepeatedAndSkippedHours) {
    EXPECT_EQ(FromLocal("Testland, Euro", "2008-10-26 02:30:00", false).UtcTime.ToIsoText(),
              "2008-10-26 01:30:00");
    EXPECT_EQ(FromLocal("Testland, Euro", "2008-10-26 02:30:00", true).UtcTime.ToIsoText(),
              "2008-10-26 00:30:00");
    // 02:30 does not occur on the day DST starts; it is taken as DST.
    EXPECT_EQ(FromLocal("Testland, Euro", "2008-03-30 02:30:00").UtcTime.ToIsoText(),
              "2008-03-30 00:30:00");
    EXPECT_EQ(FromLocal("Testland, Euro", "2008-07-01 14:00:00").UtcTime.ToIsoText(),
              "2008-07-01 12:00:00");
}

// 12:00 UTC reading 22:30 in January is +10.5, standard 9.5 plus DST 1; July reads 21:30, +9.5.
// DST spans the new year, so the list runs from October of the year before to March of the year
// after.
TEST_F(LocalTimeTest, EndFirstBlockCarriesDstIntoTheYear) {
    const LocalDate january = FromUtc("Testland, South", "2008-01-15 12:00:00");
    EXPECT_EQ(january.LocalTime.ToIsoText(), "2008-01-15 22:30:00");
    EXPECT_EQ(january.DstAmount, 1);
    const auto list = Transitions();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].first.substr(0, 7), "2007-10");
    EXPECT_EQ(list[1].first.substr(0, 7), "2008-03");
    EXPECT_EQ(list[2].first.substr(0, 7), "2008-10");
    EXPECT_EQ(list[3].first.substr(0, 7), "2009-03");

    const LocalDate july = FromUtc("Testland, South", "2008-07-15 12:00:00");
    EXPECT_EQ(july.LocalTime.ToIsoText(), "2008-07-15 21:30:00");
    EXPECT_EQ(july.DstAmount, 0);
}

// Local 13:00 at 12:00 UTC with DST 1 means a standard offset of 0. The second query checks that
// no rule text carries over from the place asked about in between.
TEST_F(LocalTimeTest, FixedDstLineIsAlwaysOnDst) {
    const LocalDate d = FromUtc("Testland, Fixed", "2008-07-01 12:00:00");
    EXPECT_EQ(d.DstAmount, 1);
    EXPECT_EQ(d.LocalTime.ToIsoText(), "2008-07-01 13:00:00");
    EXPECT_EQ(d.StartRule, "30Dec@0");
    EXPECT_EQ(d.EndRule, "01Jan@0");
    // The answer does not depend on the place asked about before.
    FromUtc("Testland, Shift", "2020-01-01 00:00:00");
    EXPECT_EQ(FromUtc("Testland, Fixed", "2008-07-01 12:00:00").StartRule, "30Dec@0");
}

// With no rules in force in 2008, DstStart comes back equal to StartupDate, while dates from 1995,
// when the rules still applied, keep their DST.
TEST_F(LocalTimeTest, PlaceWhoseRulesEndedHasNoRules) {
    const LocalDate d = FromUtc("Testland, Ended", "2008-07-01 12:00:00");
    EXPECT_EQ(d.DstAmount, 0);
    EXPECT_EQ(d.StartRule, "");
    EXPECT_EQ(d.EndRule, "");
    EXPECT_EQ(d.DstStart, world.StartupDate);
    EXPECT_EQ(FromUtc("Testland, Ended", "1995-07-01 12:00:00").DstAmount, 1);
    EXPECT_EQ(FromUtc("Testland, Ended", "1995-01-01 12:00:00").DstAmount, 0);
}

// January 1984 reads +1 (15:00 for 14:00 UTC), so DST is off; August reads 14:00 for 12:00 UTC,
// +2, so DST is on.
TEST_F(LocalTimeTest, AYearThatOnlyStartsDstIsNotOnDstBeforeTheStart) {
    // The rules of the year before are no longer shown, but the list still decides.
    const LocalDate january = FromUtc("Testland, Halfyear", "1984-01-03 14:00:00");
    EXPECT_EQ(january.DstAmount, 0);
    EXPECT_EQ(january.LocalTime.ToIsoText(), "1984-01-03 15:00:00");
    EXPECT_EQ(FromLocal("Testland, Halfyear", "1984-01-03 15:00:00").UtcTime.ToIsoText(),
              "1984-01-03 14:00:00");
    EXPECT_EQ(FromUtc("Testland, Halfyear", "1984-05-01 12:00:00").DstAmount, 1);
    EXPECT_EQ(FromUtc("Testland, Halfyear", "1983-07-01 12:00:00").DstAmount, 1);
    EXPECT_EQ(FromUtc("Testland, Halfyear", "1984-08-01 12:00:00").LocalTime.Hour(), 14);
}

// 02:59:59 maps to 22:59:59 UTC and 03:00 to 23:00 UTC: +4 on both sides, so no hour repeats and
// both flag values must agree.
TEST_F(LocalTimeTest, DstEndingWithItsZoneLineRepeatsNoHour) {
    // DST ends at 03:00 just as the zone line does, and the next line keeps the same offset:
    // the hour before 03:00 occurs once, on DST.
    for (const bool repeatedIsDst : {false, true}) {
        EXPECT_EQ(
            FromLocal("Testland, Merge", "1995-09-24 02:59:59", repeatedIsDst).UtcTime.ToIsoText(),
            "1995-09-23 22:59:59");
        EXPECT_EQ(
            FromLocal("Testland, Merge", "1995-09-24 02:30:00", repeatedIsDst).UtcTime.ToIsoText(),
            "1995-09-23 22:30:00");
    }
    EXPECT_EQ(FromLocal("Testland, Merge", "1995-09-24 03:00:00").UtcTime.ToIsoText(),
              "1995-09-23 23:00:00");
    EXPECT_EQ(FromUtc("Testland, Merge", "1995-09-23 22:59:59").LocalTime.ToIsoText(),
              "1995-09-24 02:59:59");
    EXPECT_EQ(FromUtc("Testland, Merge", "1995-09-23 23:00:00").LocalTime.ToIsoText(),
              "1995-09-24 03:00:00");
}

// 15:05:32 local for 04:05:32 UTC is +11; the answer must not change with the repeated-hour flag.
TEST_F(LocalTimeTest, LocalTimesInsideAFixedDstLineAreNotARepeatedHour) {
    // The line's DST ends with the line (28 Sep 16:00 UTC); local 15:05 the day before that
    // ends is an ordinary local time on DST.
    for (const bool repeatedIsDst : {false, true})
        EXPECT_EQ(FromLocal("Testland, FixedEnd", "1991-09-28 15:05:32", repeatedIsDst)
                      .UtcTime.ToIsoText(),
                  "1991-09-28 04:05:32");
    EXPECT_EQ(FromUtc("Testland, FixedEnd", "1991-09-28 04:05:32").LocalTime.ToIsoText(),
              "1991-09-28 15:05:32");
}

// 23:59:59 local for 05:59:59 UTC the next day is -6, and local midnight follows at 06:00 UTC at
// the same offset.
TEST_F(LocalTimeTest, DstAtTheEndOfAZoneLineIsNotTakenFromLaterInTheYear) {
    // DST ends where the line ends (13 Mar 1982 00:00 local); DST starts again in October.
    EXPECT_EQ(FromLocal("Testland, Southend", "1982-03-12 23:59:59").UtcTime.ToIsoText(),
              "1982-03-13 05:59:59");
    EXPECT_EQ(FromUtc("Testland, Southend", "1982-03-13 05:59:59").LocalTime.ToIsoText(),
              "1982-03-12 23:59:59");
    EXPECT_EQ(FromUtc("Testland, Southend", "1982-03-13 06:00:00").LocalTime.ToIsoText(),
              "1982-03-13 00:00:00");
}

// Before 01:00 UTC the offset is +1 (00:59:59 reads 01:59:59); from 01:00 UTC it is +2, so the
// clock jumps to 03:00 and 03:30 maps back to 01:30 UTC.
TEST_F(LocalTimeTest, DoubleSummerTimeStartingAtAnEndRepeatsNoHour) {
    // At 02:00 summer time ends and double summer time starts at once: the clock goes on to
    // 03:00, and 01:59:59 is an ordinary summer-time second.
    for (const bool repeatedIsDst : {false, true})
        EXPECT_EQ(
            FromLocal("Testland, Double", "1941-05-04 01:59:59", repeatedIsDst).UtcTime.ToIsoText(),
            "1941-05-04 00:59:59");
    EXPECT_EQ(FromLocal("Testland, Double", "1941-05-04 03:30:00").UtcTime.ToIsoText(),
              "1941-05-04 01:30:00");
    EXPECT_EQ(FromUtc("Testland, Double", "1941-05-04 00:59:59").LocalTime.ToIsoText(),
              "1941-05-04 01:59:59");
    EXPECT_EQ(FromUtc("Testland, Double", "1941-05-04 01:00:00").LocalTime.ToIsoText(),
              "1941-05-04 03:00:00");
}

TEST_F(LocalTimeTest, ZoneLinesChangeAtTheirWallClockUntil) {
    struct Case {
        const char* utc;
        const char* local;
    } cases[] = {
        {"2011-03-26 22:59:59", "2011-03-27 01:59:59"},  // last second at +3
        {"2011-03-26 23:00:00", "2011-03-27 03:00:00"},  // +4 from 02:00 local
        {"2014-10-25 21:59:59", "2014-10-26 01:59:59"},  // last second at +4
        {"2014-10-25 22:00:00", "2014-10-26 01:00:00"},  // back to +3
        {"2010-07-01 12:00:00", "2010-07-01 16:00:00"},  // EU summer time at +3
    };
    // Each UTC second must land on its local time; the inline notes give the offset on either side
    // of each change.
    for (const auto& c : cases) {
        EXPECT_EQ(FromUtc("Testland, Shift", c.utc).LocalTime.ToIsoText(), c.local) << c.utc;
    }
    // Local times away from the changes convert back to the same UTC.
    for (const auto& c : {cases[0], cases[1], cases[4]})
        EXPECT_EQ(FromLocal("Testland, Shift", c.local).UtcTime.ToIsoText(), c.utc) << c.local;
}

TEST_F(LocalTimeTest, OpenEndedRulesReachTheAskedYear) {
    // Years after the current one keep their DST, whatever the report period setting says.
    for (const char* utc : {"2010-07-01 12:00:00", "2037-07-01 12:00:00"}) {
        EXPECT_EQ(FromUtc("Testland, Euro", utc).DstAmount, 1) << utc;
    }
    // Limiting the report period to 2008 must not cut DST from 2030, for the northern or the
    // southern rules.
    world.Config.HistToYear = "2008";
    EXPECT_EQ(FromUtc("Testland, Euro", "2030-07-01 12:00:00").DstAmount, 1);
    EXPECT_EQ(FromUtc("Testland, South", "2030-01-15 12:00:00").DstAmount, 1);
}

// The fourth flag marks the own place: near a change the system answer decides, even against the
// rules, and the result is written into the own and UTC entries.
TEST_F(LocalTimeTest, OwnPlaceFollowsTheSystemNearAChange) {
    world.SystemTimeZone = std::make_shared<FakeSystemZone>(false);
    LocalDateQuery q{City("Testland, Euro"), At("2008-03-30 02:30:00"), true, true, false};
    // Half an hour after the change the rules say DST; the system says not yet.
    EXPECT_EQ(world.GetLocalDate(q).DstAmount, 0);
    world.SystemTimeZone = std::make_shared<FakeSystemZone>(true);
    const LocalDate d = world.GetLocalDate(q);
    EXPECT_EQ(d.DstAmount, 1);
    EXPECT_EQ(world.Entries[kOwnEntry].EntryDstOffset, 1);
    EXPECT_EQ(world.Entries[kUtcEntry].EntryTime, d.UtcTime);

    // Far from a change the rules decide; without a system answer the message shows once.
    std::vector<std::string> shown;
    world.ShowMessage = [&](const std::string& m) { shown.push_back(m); };
    world.SystemTimeZone = std::make_shared<FakeSystemZone>(false);
    q.Time = At("2008-07-01 12:00:00");
    // Far from a change the rules win, so DST stays 1 although the system says false.
    EXPECT_EQ(world.GetLocalDate(q).DstAmount, 1);
    // With no system zone near a change, the error is shown once even though the query runs twice.
    world.SystemTimeZone.reset();
    q.Time = At("2008-10-26 02:10:00");
    world.GetLocalDate(q);
    world.GetLocalDate(q);
    EXPECT_EQ(shown,
              std::vector<std::string>{"Error when determining Daylight Saving from registry"});
}

// Euro in summer is +2; the own place is 9.5 + 1 = 10.5, so 2 - 10.5 = -8.5.
TEST_F(LocalTimeTest, HoursFromOwnPlace) {
    world.Entries[kOwnEntry].EntryStdOffset = 9.5;
    world.Entries[kOwnEntry].EntryDstOffset = 1;
    EXPECT_EQ(FromUtc("Testland, Euro", "2008-07-01 12:00:00").HoursFromOwnPlace, -8.5);
}

// Linking a place to a zone with no historic data makes GetLocalDate throw a FatalError naming
// itself; FAIL runs only if nothing was thrown.
TEST_F(LocalTimeTest, PlaceWithoutHistoricDataIsAnError) {
    world.Cities.SetCityZoneLink(City("GMT (UTC)"), -5);
    try {
        FromUtc("GMT (UTC)", "2008-07-01 12:00:00");
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_EQ(e.where(), "GetLocalDate");
    }
}

// A line starting with "@" opens a zone and the lines after it are its cities. After sorting,
// Middle falls between Alpha and Zulu, so columns must come from each place's own zone and not
// from its neighbour in the table.
TEST(ZoneColumns, EveryPlaceShowsItsOwnZonesColumnsAndPlacesWithoutDataStayBlank) {
    // Two zones of one country whose places lie between each other in the sorted table, and a
    // zone the historic table does not know.
    World world;
    world.StartupDate = At("2008-07-01 12:00:00");
    world.Cities.ReadCountryListFromLines({"@ Testland, Euro TST", "Alpha", "Zulu",
                                           "@ Testland, South TST", "Middle",
                                           "@ Testland, Nodata TST", "Nowhere"});
    world.Historic.ReadHistoric(
        {"Rule EU", "1996-max\tLastSunMar@1:00(UTC)\tLastSunOct@1:00(UTC)", "Testland, Euro",
         "1:00\tEU\tmax", "Testland, South", "9:30\t-\tmax"},
        world.Cities, world.StartupDate);
    world.FillZoneColumns();
    const auto columns = [&](const char* name) {
        const int i = world.Cities.GetCountryBinary(name);
        EXPECT_NE(i, 0) << name;
        // The first 59 characters are three columns: offset (7), start rule (26), end rule (26).
        return i == 0 ? std::string() : world.Cities.CityLine(i).substr(0, 59);
    };
    const std::string euro = columns("Testland, Euro"), south = columns("Testland, South");
    // The rule's 1:00 UTC is shown in local time at +1, hence "@2" and "@3".
    EXPECT_EQ(euro, "+1     LastSunMar@2              LastSunOct@3              ");
    // A zone without rules shows only its offset and leaves both rule columns blank.
    EXPECT_EQ(south, "+9.5" + std::string(55, ' '));
    for (const char* place : {"Testland, Alpha", "Testland, Zulu"}) EXPECT_EQ(columns(place), euro);
    EXPECT_EQ(columns("Testland, Middle"), south);
    for (const char* place : {"Testland, Nodata", "Testland, Nowhere"})
        EXPECT_EQ(columns(place), std::string(59, ' ')) << place;
}

// The name is looked up from standard offset and DST amount together; a pair with no known name
// gives an empty string.
TEST(ZoneName, ExactOffsets) {
    EXPECT_EQ(ZoneName(5.75, 0), "Nepal Standard Time");
    EXPECT_EQ(ZoneName(1, 1), "Central Europe Summer Time (CEST)");
    EXPECT_EQ(ZoneName(2.5, 0), "");
    EXPECT_EQ(ZoneName(-9.5, 0.5), "Marquesas Islands Daylight Time");
}

}  // namespace
}  // namespace chronivo
