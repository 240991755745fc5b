// chronivo-cli upcoming and plan on the shipped tables, around clock changes: golden text for a
// 23- and a 25-hour day, half-hour and 45-minute offsets and a 30-minute change, and the
// refused command lines. Set CHRONIVO_UPDATE_GOLDEN=1 to rewrite the golden files.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "support/cli_run.h"

namespace {

const std::string kUpcomingTables = std::string(CHRONIVO_FIXTURES) + "/upcoming";
const std::string kSettings = "--settings " + kUpcomingTables + "/timezone.ini";
const std::string kPlaces =
    "--place 'Denmark, Copenhagen' --place 'USA - New York, New York' --hours 8-18 "
    "--place 'India, Kolkata' --place 'Nepal, Kathmandu' --hours 10-18 "
    "--place 'Australia - New South Wales, Lord Howe' --hours 7-20 --now '2026-01-01 00:00:00'";

using chronivo::test::CliRun;

CliRun UpcomingCli(const std::string& args) {
    return chronivo::test::RunCli(std::string("--tables ") + CHRONIVO_TABLES + " " + args);
}

void ExpectUpcomingGolden(const std::string& name, const std::string& args) {
    const CliRun r = UpcomingCli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    chronivo::test::ExpectGoldenText(kUpcomingTables + "/golden/" + name, r.out);
}

TEST(UpcomingCli, ChangesOfTheSettingsRowsAndOfNamedPlaces) {
    // Copenhagen, the own place, goes back a week before New York: from then six hours apart.
    ExpectUpcomingGolden("upcoming_autumn.txt",
                         "upcoming --days 14 --now '2026-10-20 00:00:00' " + kSettings);
    // Lord Howe goes back 30 minutes on the day Sydney goes back an hour.
    ExpectUpcomingGolden("upcoming_spring.txt",
                         "upcoming --days 14 --now '2026-03-25 00:00:00' " + kSettings);
    ExpectUpcomingGolden("upcoming_named.txt", "upcoming --days 60 --now '2026-02-01 00:00:00' " +
                                                   kSettings +
                                                   " 'USA - New York, New York' 'India, Kolkata'");
    // Nothing within the days, or the days 0: no lines.
    for (const char* days : {"2", "0"}) {
        const CliRun r = UpcomingCli(std::string("upcoming --days ") + days +
                                     " --now '2026-10-20 00:00:00' " + kSettings);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(UpcomingCli, PlanGrids) {
    // Copenhagen's 23-hour and New York's 25-hour day; India +5:30, Nepal +5:45.
    ExpectUpcomingGolden("plan_copenhagen_dst_start.txt", "plan --date 2026-03-29 " + kPlaces);
    ExpectUpcomingGolden(
        "plan_new_york_dst_end.txt",
        "plan --date 2026-11-01 --place 'USA - New York, New York' --place "
        "'Denmark, Copenhagen' --hours 7-20 --place 'Nepal, Kathmandu' --hours 0-24 --now "
        "'2026-01-01 00:00:00'");
    ExpectUpcomingGolden(
        "plan_best.txt",
        "plan --best --date 2026-11-01 --place 'USA - New York, New York' --place "
        "'Denmark, Copenhagen' --hours 7-20 --place 'Nepal, Kathmandu' --hours 0-24 --now "
        "'2026-01-01 00:00:00'");
    // Lord Howe's day on which it goes back half an hour: 24.5 hours, its own half hours.
    ExpectUpcomingGolden("plan_lord_howe_dst_end.txt",
                         "plan --date 2026-04-05 --place 'Australia - New South Wales, Lord Howe' "
                         "--place 'Nepal, Kathmandu' --place 'Denmark, Copenhagen' --now "
                         "'2026-01-01 00:00:00'");
    const CliRun none = UpcomingCli("plan --best --date 2026-03-29 " + kPlaces);
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, "none\n");
}

TEST(UpcomingCli, RefusedCommandLines) {
    const struct {
        std::string args;
        int status;
        const char* message;  // the start of standard error
    } cases[] = {
        {"upcoming --now '2026-10-20 00:00:00' 'Nowhere, Nothing'", 1,
         "chronivo-cli: unknown place: Nowhere, Nothing"},
        {"upcoming --days x", 1, "chronivo-cli: --days is a whole number from 0 to 3660: x"},
        {"upcoming --days 3661", 1, "chronivo-cli: --days is a whole number from 0 to 3660"},
        {"upcoming --now tomorrow", 1, "chronivo-cli: not a date and time"},
        {"upcoming --settings /nonexistent/timezone.ini", 1,
         "chronivo-cli: cannot read the settings file /nonexistent/timezone.ini"},
        {"upcoming --weeks 2", 2, "       chronivo-cli [--tables DIR] upcoming"},
        {"plan --place 'Denmark, Copenhagen'", 2, "       chronivo-cli [--tables DIR] upcoming"},
        {"plan --date 2026-03-29", 2, "       chronivo-cli [--tables DIR] upcoming"},
        {"plan --date 2026-03-29 --hours 9-17 --place 'Denmark, Copenhagen'", 2,
         "       chronivo-cli [--tables DIR] upcoming"},
        {"plan --date 2026-02-30 --place 'Denmark, Copenhagen'", 1, "chronivo-cli: not a date"},
        {"plan --date 2026-03-29 --place 'Denmark, Copenhagen' --hours 9-25", 1,
         "chronivo-cli: --hours is START-END, whole hours 0-24: 9-25"},
        {"plan --date 2026-03-29 --place 'Denmark, Copenhagen' --hours 18-9", 1,
         "chronivo-cli: The working hours of place 1 start after they end"},
        {"plan --date 2026-03-29 --place 'Nowhere, Nothing'", 1,
         "chronivo-cli: unknown place: Nowhere, Nothing"},
        {"plan --date 2026-03-29 " + kPlaces + " " + kPlaces, 1,
         "chronivo-cli: At most 9 places can be planned for"},
    };
    for (const auto& c : cases) {
        const CliRun r = UpcomingCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.args << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

}  // namespace
