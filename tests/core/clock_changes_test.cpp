// The reports list every change of a place's clock that the engine's conversions show, on
// hand-made zones where a change is easy to miss: a zone line that ends while a rule's only
// change keeps DST in force, zones of one country changing at one instant by different amounts,
// rules that run to "max" in far years, and formats left empty.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "engine/world.h"
#include "reports/clock_changes.h"
#include "reports/history_report.h"
#include "reports/yearly_report.h"
#include "support/fixture_world.h"

namespace chronivo {
namespace {

const std::filesystem::path kClockChangesTables =
    std::filesystem::path(CHRONIVO_FIXTURES) / "clock_changes";
const SerialDate kClockChangesNow = SerialDate::Compose(2026, 5, 1);

class ClockChangeReports : public ::testing::Test {
protected:
    ClockChangeReports() {
        test::LoadTablesAt(world, kClockChangesTables, kClockChangesNow);
        world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss", 1);
        world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss = ", 2);
        world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss TZO", 3);
        world.Entries[kOwnEntry].EntryCity = City("GMT (UTC)");
    }
    int City(const std::string& name) const { return test::CityNamed(world, name); }
    // The instants the yearly report lists for a place, as its "(n) PLACE (GMT..." lines.
    std::vector<std::string> YearlyPlaces(int year) {
        std::vector<std::string> places;
        for (const std::string& line :
             MakeYearlyReport(world, std::to_string(year), kClockChangesNow).Lines)
            if (!line.empty() && line[0] == '(') places.push_back(line.substr(line.find(' ') + 1));
        return places;
    }

    World world;
};

TEST_F(ClockChangeReports, AZoneLineEndingWhileARulesOnlyChangeHoldsIsAChange) {
    // War time starts once in 1942 and holds past the ends of the lines that use it.
    const ReportLines expected = {
        "1942-02-09 08:59:59 = 1942-02-09 01:59:59 -0700",
        "1942-02-09 09:00:00 = 1942-02-09 03:00:00 -0600",
        "1944-01-01 06:00:59 = 1944-01-01 00:00:59 -0600",
        "1944-01-01 06:01:00 = 1943-12-31 23:01:00 -0700",
        "1944-04-01 07:00:59 = 1944-04-01 00:00:59 -0700",
        "1944-04-01 07:01:00 = 1944-04-01 01:01:00 -0600",
        "1944-10-01 06:00:59 = 1944-10-01 00:00:59 -0600",
        "1944-10-01 06:01:00 = 1944-09-30 23:01:00 -0700",
    };
    EXPECT_EQ(PrintHistory(world, City("Testland, Desert"), kClockChangesNow), expected);

    std::vector<std::string> instants;
    for (const ClockChange& c :
         ClockChanges(world, City("Testland, Desert"), SerialDate::Compose(1944, 1, 1),
                      SerialDate::Compose(1945, 1, 1)))
        instants.push_back(c.Time.ToIsoText() + " " + std::to_string(c.Jump()));
    EXPECT_EQ(instants,
              (std::vector<std::string>{"1944-01-01 06:01:00 -3599", "1944-04-01 07:01:00 3601",
                                        "1944-10-01 06:01:00 -3599"}));
    EXPECT_EQ(YearlyPlaces(1944), (std::vector<std::string>{
                                      "Testland, Desert (GMT-7) \u00ae is leaving DST",
                                      "Testland, Desert (GMT-7) is entering DST",
                                      "Testland, Desert (GMT-7) \u00ae is leaving DST",
                                  }));
}

TEST_F(ClockChangeReports, ZonesOfACountryChangingByDifferentAmountsAreEachListed) {
    // Khandyga and Yakutsk change alike and are one zone; Aga goes back further.
    std::vector<std::string> east;
    for (const std::string& place : YearlyPlaces(2014))
        if (place.rfind("Eastland", 0) == 0) east.push_back(place);
    EXPECT_EQ(east, (std::vector<std::string>{
                        "Eastland, Aga (GMT+10) is adjusting GMT offset backward",
                        "Eastland, Khandyga (GMT+10) is adjusting GMT offset backward",
                    }));
}

TEST_F(ClockChangeReports, OpenEndedRulesHoldInEveryYearTheProgramTakes) {
    struct Case {
        const char* place;
        SerialDate utc;
        double hours;  // local time - UTC
    };
    const Case cases[] = {
        {"Northland, Capital", SerialDate::Compose(2999, 7, 1, 12), 2},
        {"Northland, Capital", SerialDate::Compose(3000, 7, 1, 12), 2},
        {"Northland, Capital", SerialDate::Compose(9999, 7, 1, 12), 2},
        {"Northland, Capital", SerialDate::Compose(9999, 1, 15, 12), 1},
        {"Southland, Harbour", SerialDate::Compose(3000, 7, 1, 12), 10},
        {"Southland, Harbour", SerialDate::Compose(9999, 7, 1, 12), 10},
        {"Southland, Harbour", SerialDate::Compose(9999, 1, 15, 12), 11},
        {"Southland, Port", SerialDate::Compose(9999, 7, 1, 12), 10},
        {"Southland, Port", SerialDate::Compose(9999, 12, 15, 12), 11},
    };
    for (const Case& c : cases) {
        const LocalDate d = world.GetLocalDate({City(c.place), c.utc, false, false, false});
        EXPECT_EQ(d.StdOffset + d.DstAmount, c.hours) << c.place << " " << c.utc.ToIsoText();
    }
}

TEST_F(ClockChangeReports, FarYearsGiveReportsAndYearsBeyondTheCalendarAreRefused) {
    for (const int year : {2999, 3000, 9999}) {
        const YearlyReport report = MakeYearlyReport(world, std::to_string(year), kClockChangesNow);
        ASSERT_FALSE(report.Refused) << year;
        // Northland's two changes and Southland's two (its places are one zone).
        EXPECT_EQ(YearlyPlaces(year).size(), 4u) << year;
    }
    for (const char* year : {"0", "10000", "1e300", "-5"}) {
        const YearlyReport report = MakeYearlyReport(world, year, kClockChangesNow);
        ASSERT_TRUE(report.Refused) << year;
        EXPECT_EQ(report.Refused->Message,
                  "Year must be between 1 and 9999, '" + std::string(year) + "' is not");
    }
    for (const char* toYear : {"2999", "3000"}) {
        world.Config.HistFromYear = toYear;
        world.Config.HistToYear = toYear;
        EXPECT_EQ(PrintHistory(world, City("Northland, Capital"), kClockChangesNow).size(), 4u)
            << toYear;
    }
}

TEST_F(ClockChangeReports, EmptyFormatsStillGiveTheTimes) {
    for (int format = 1; format <= 3; ++format) world.Formats.ParseTimeFormat("", format);
    world.Config.HistFromYear = "1944";
    world.Config.HistToYear = "1944";
    const ReportLines history = PrintHistory(world, City("Testland, Desert"), kClockChangesNow);
    // The change of 1 January 1944 falls on 31 December on the local clock.
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[1],
              "Desert  Sat Apr  1 07:01:00 1944 UTC = Sat Apr  1 01:01:00 1944 MDT isdst=1");
    const ReportLines yearly = MakeYearlyReport(world, "1944", kClockChangesNow).Lines;
    EXPECT_EQ(yearly[1], "Report was generated : 0:00:00 on Friday 1 May 2026");
    for (const std::string& line : yearly) {
        if (!line.empty()) {
            EXPECT_NE(line.find_first_not_of(' '), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace chronivo
