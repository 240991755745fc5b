// The many-place planner on hand-made zones: the hours of the first place's day (23 and 25 on
// the days its clock changes), every place's clock at those instants, half-hour offsets, dates
// that differ, working hours and the hours common to all.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "engine/world.h"
#include "reports/place_clock.h"
#include "reports/place_planner.h"
#include "support/fixture_world.h"

namespace chronivo {
namespace {

const std::filesystem::path kPlannerTables = std::filesystem::path(CHRONIVO_FIXTURES) / "upcoming";
const SerialDate kPlannerNow = SerialDate::Compose(2027, 1, 1);

class Planner : public ::testing::Test {
protected:
    Planner() {
        test::LoadTablesAt(world, kPlannerTables, kPlannerNow);
        home = world.Cities.GetCountryBinary("Testland, Home");
        still = world.Cities.GetCountryBinary("Testland, Still");
        harbour = world.Cities.GetCountryBinary("Westland, Harbour");
    }
    // Every place's cells as the text grid shows them, one line per hour.
    std::vector<std::string> Lines(const PlannerGrid& grid) {
        std::vector<std::string> lines;
        for (int h = 0; h < grid.HourCount(); ++h) {
            std::string line = grid.IsCommonHour(h) ? "*" : " ";
            for (int p = 0; p < static_cast<int>(grid.Places().size()); ++p)
                line += " | " + PlannerCellText(grid.Cell(p, h), world.Names) +
                        (grid.Cell(p, h).Working ? " w" : "");
            lines.push_back(line);
        }
        return lines;
    }

    World world;
    int home = 0, still = 0, harbour = 0;
};

TEST_F(Planner, TheFirstPlacesDayHas23Or25HoursWhenItsClockChanges) {
    const struct {
        SerialDate date;
        int hours;
    } days[] = {{SerialDate::Compose(2027, 3, 28), 23},
                {SerialDate::Compose(2026, 10, 25), 25},
                {SerialDate::Compose(2027, 3, 14), 24}};
    for (const auto& d : days) {
        const PlannerGrid grid(world, {{home}, {harbour}}, d.date);
        ASSERT_EQ(grid.HourCount(), d.hours) << d.date.ToIsoText();
        // Every cell is the engine's answer at its hour's instant.
        for (int h = 0; h < grid.HourCount(); ++h) {
            EXPECT_EQ(grid.HourUtc(h), grid.HourUtc(0).AddSeconds(3600 * h));
            EXPECT_EQ(grid.Cell(1, h).Local, ClockAtUtc(world, harbour, grid.HourUtc(h)).LocalTime);
        }
    }
}

TEST_F(Planner, CellsShowOtherDatesShiftsAndWorkingHours) {
    // Home goes forward at 02:00; Still is 5:30 ahead of UTC; Harbour is on DST since 14 March
    // and on the day before.
    const PlannerGrid grid(world, {{home}, {still, 9, 17}, {harbour, 0, 24}},
                           SerialDate::Compose(2027, 3, 28, 15));
    const std::vector<std::string> lines = Lines(grid);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "  | 00:00 | 04:30 | 19:00 Sat 27 Mar w");
    EXPECT_EQ(lines[1], "  | 01:00 | 05:30 | 20:00 Sat 27 Mar w");
    EXPECT_EQ(lines[2], "  | 03:00 (+1h) | 06:30 | 21:00 Sat 27 Mar w");
    EXPECT_EQ(lines[7], "  | 08:00 | 11:30 w | 02:00 w");
    EXPECT_EQ(lines[8], "* | 09:00 w | 12:30 w | 03:00 w");
    EXPECT_EQ(lines[12], "* | 13:00 w | 16:30 w | 07:00 w");
    EXPECT_EQ(lines[13], "  | 14:00 w | 17:30 | 08:00 w");
    EXPECT_EQ(lines[22], "  | 23:00 | 02:30 Mon 29 Mar | 17:00 w");
    EXPECT_EQ(grid.CommonHours(), (std::vector<int>{8, 9, 10, 11, 12}));
    EXPECT_EQ(grid.HourText(world, 8),
              "Home: Sun 28 Mar 09:00 (UTC+2)\nStill: Sun 28 Mar 12:30 (UTC+5:30)\n"
              "Harbour: Sun 28 Mar 03:00 (UTC-4)\n");
}

TEST_F(Planner, TheRepeatedHourOfA25HourDayAppearsTwice) {
    const PlannerGrid grid(world, {{home, 2, 3}, {still}}, SerialDate::Compose(2026, 10, 25));
    const std::vector<std::string> lines = Lines(grid);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[2], "  | 02:00 w | 05:30");
    EXPECT_EQ(lines[3], "  | 02:00 (-1h, 2nd) w | 06:30");
    EXPECT_EQ(lines[4], "  | 03:00 | 07:30");
    EXPECT_TRUE(grid.CommonHours().empty());
}

TEST_F(Planner, ColumnHeadsReadTheFirstPlacesClock) {
    // Every head is the first place's own clock, not a count of hours: the forward day skips
    // 02:00, the back day reads 02:00 twice and says which one is the second; a place with
    // a half-hour offset heads its columns with its own half hours.
    const struct {
        int first;
        SerialDate date;
        std::vector<std::pair<int, std::string>> heads;
    } days[] = {
        {home, SerialDate::Compose(2027, 3, 28), {{1, "01:00"}, {2, "03:00"}, {22, "23:00"}}},
        {home,
         SerialDate::Compose(2026, 10, 25),
         {{2, "02:00"}, {3, "02:00 (2nd)"}, {4, "03:00"}, {24, "23:00"}}},
        {harbour, SerialDate::Compose(2027, 3, 14), {{1, "01:00"}, {2, "03:00"}}},
        {still, SerialDate::Compose(2027, 3, 28), {{0, "00:00"}, {9, "09:00"}, {23, "23:00"}}},
    };
    for (const auto& d : days) {
        const PlannerGrid grid(world, {{d.first}, {still}, {home}}, d.date);
        for (const auto& [hour, head] : d.heads)
            EXPECT_EQ(grid.HourHead(hour), head) << d.date.ToIsoText() << " hour " << hour;
    }
}

TEST_F(Planner, PlacesAndHoursThatCannotBePlanned) {
    const struct {
        std::vector<PlannerPlace> places;
        const char* problem;
    } cases[] = {
        {{}, "No place to plan for"},
        {std::vector<PlannerPlace>(10, {1}), "At most 9 places can be planned for"},
        {{{1}, {0}}, "Unknown place 2"},
        {{{1, 9, 25}}, "The working hours of place 1 are not 0-24"},
        {{{1, -1, 17}}, "The working hours of place 1 are not 0-24"},
        {{{1}, {1, 18, 9}}, "The working hours of place 2 start after they end"},
        {{{1, 0, 24}, {1, 12, 12}}, ""},
        {std::vector<PlannerPlace>(9, {1}), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlannerProblem(c.places), c.problem);
    EXPECT_THROW(PlannerGrid(world, {}, kPlannerNow), std::invalid_argument);
}

TEST(PlannerPlaces, PlacesPutFirstKeepTheirHoursAndTheRestFollows) {
    const std::vector<PlannerPlace> kept{{1, 8, 12}, {2, 7, 15}, {3, 9, 17}, {2, 10, 20}};
    const struct {
        std::vector<int> cities;
        std::vector<PlannerPlace> want;
    } cases[] = {
        // A kept place moves to the front with its first hours; a second entry of it stays.
        {{2, 5}, {{2, 7, 15}, {5, 9, 17}, {1, 8, 12}, {3, 9, 17}, {2, 10, 20}}},
        {{5, 5}, {{5, 9, 17}, {1, 8, 12}, {2, 7, 15}, {3, 9, 17}, {2, 10, 20}}},
        {{}, kept},
    };
    for (const auto& c : cases) {
        const std::vector<PlannerPlace> got = PlacesPutFirst(c.cities, kept);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].City, c.want[i].City) << i;
            EXPECT_EQ(got[i].WorkStart, c.want[i].WorkStart) << i;
            EXPECT_EQ(got[i].WorkEnd, c.want[i].WorkEnd) << i;
        }
    }
}

TEST(PlannerTexts, UtcOffsets) {
    EXPECT_EQ(UtcOffsetText(0), "UTC");
    EXPECT_EQ(UtcOffsetText(3600), "UTC+1");
    EXPECT_EQ(UtcOffsetText(-12600), "UTC-3:30");
    EXPECT_EQ(UtcOffsetText(20700), "UTC+5:45");
}

}  // namespace
}  // namespace chronivo
