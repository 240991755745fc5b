// chronivo-cli report: each report kind against its golden file on the report fixture, and the
// refused inputs. Set CHRONIVO_UPDATE_GOLDEN=1 to rewrite the golden files from the output.

#include <gtest/gtest.h>

#include <algorithm>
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

const std::string kReportTables = std::string(CHRONIVO_FIXTURES) + "/reports";
const std::string kCommon =
    "--settings " + kReportTables + "/timezone.ini --now '2009-06-15 12:00:00'";

using chronivo::test::CliRun;

CliRun Report(const std::string& args, const std::string& common = kCommon,
              const std::string& tables = kReportTables) {
    return chronivo::test::RunCli("--tables " + tables + " report " + args + " " + common);
}

void ExpectReportGolden(const std::string& name, const std::string& args,
                        const std::string& common = kCommon) {
    const CliRun r = Report(args, common);
    ASSERT_EQ(r.status, 0) << r.err;
    chronivo::test::ExpectGoldenText(kReportTables + "/golden/" + name, r.out);
}

TEST(ReportCli, HistoryReports) {
    ExpectReportGolden("history_euro.txt", "history 'Testland, Euro'");
    ExpectReportGolden(
        "history_euro_2000_2002.txt", "history 'Testland, Euro'",
        "--settings " + kReportTables + "/timezone-2000-2002.ini --now '2009-06-15 12:00:00'");
    ExpectReportGolden("history_shift.txt", "history 'Testland, Shift'");
    ExpectReportGolden("history_twice.txt", "history 'Testland, Twice'");
    // One zone line without rules: nothing ever changed.
    ExpectReportGolden("history_half.txt", "history 'Testland, Half'");
}

// Without a settings file the report takes the settings of a first start, whose formats give
// every line its times.
TEST(ReportCli, FirstStartHistoryHasItsTimes) {
    const CliRun r = Report("history 'Testland, Euro'", "--now '2009-06-15 12:00:00'");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_NE(r.out.find('\n'), std::string::npos);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "Euro  Sat Dec 31 23:06:31 1892 UTC = Sat Dec 31 23:59:59 1892  isdst=0");
    for (std::size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_GT(end - at, 40u) << r.out.substr(at, end - at);
}

TEST(ReportCli, TimeReports) {
    const std::string at = "--fixed 'Testland, Euro' --at '2009-06-15 10:00:00' ";
    ExpectReportGolden("time_main_original.txt", "time " + at + "--show-dst");
    ExpectReportGolden("time_main_offset.txt", "time " + at + "--order offset");
    ExpectReportGolden("time_main_iso.txt", "time " + at + "--order iso");
    ExpectReportGolden("time_all_iso.txt", "time " + at + "--kind all --order iso");
    ExpectReportGolden("time_all_dst_start.txt",
                       "time " + at + "--kind all --order dst-start --show-dst");
    ExpectReportGolden("time_favorites_country.txt",
                       "time " + at + "--kind favorites --order country");
    ExpectReportGolden(
        "time_single.txt",
        "time " + at + "--kind single --single 'Testland, Twice' --order iso --show-dst");
}

TEST(ReportCli, YearlyReports) {
    // Types 1 to 4, two places of one zone listed once, two DST periods in one year.
    ExpectReportGolden("yearly_2008.txt", "yearly 2008");
    // A year without changes anywhere: the head only.
    const CliRun quiet = Report("yearly 1990");
    EXPECT_EQ(quiet.out,
              "Yearly DST changes Report for Year 1990\n"
              "Report was generated : 2009-06-15 12:00:00 +0200\n\n\n");
}

TEST(ReportCli, MeetingReports) {
    // 23 hour lines on City 1's DST start day, a half-hour City 2.
    ExpectReportGolden(
        "meeting_dst_start.txt",
        "meeting --city1 'Testland, Euro' --city2 'Testland, Half' --date 2009-03-29 "
        "--hours1 8-16 --hours2 9-17");
    // 25 hour lines on its DST end day; City 2's day ends at 24.
    ExpectReportGolden(
        "meeting_dst_end.txt",
        "meeting --city1 'Testland, Euro' --city2 'Testland, Plain' --date 2009-10-25 "
        "--hours1 0-24 --hours2 8.5-20");
}

TEST(ReportCli, RefusedInputsWriteTheMessageAndNothingElse) {
    const std::string euro = "--fixed 'Testland, Euro' ";
    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"history 'Nowhere, Nothing'", "Unknown place: Nowhere, Nothing"},
        {"time " + euro + "--at '2009-03-29 02:30:00'",
         "2009-03-29 02:30:00 does not exist in Testland, Euro: clocks went from 02:00 to 03:00 "
         "on 2009-03-29."},
        // A change of zone line from +2 to +3 at midnight.
        {"time --fixed 'Testland, Shift' --at '2008-04-01 00:30:00'",
         "2008-04-01 00:30:00 does not exist in Testland, Shift: clocks went from 00:00 to 01:00 "
         "on 2008-04-01."},
        {"time " + euro + "--at '2026-02-30 10:00:00'",
         "--at is not a date and time: 2026-02-30 10:00:00"},
        {"time " + euro + "--at 'soon'", "not a date and time: soon"},
        {"time --fixed 'Nowhere, Nothing' --at '2009-06-15 10:00:00'",
         "Unknown place: Nowhere, Nothing"},
        {"yearly 0", "Year must be a whole number from 1 to 9999, '0' is not valid"},
        {"yearly -1", "Year must be a whole number from 1 to 9999, '-1' is not valid"},
        {"yearly 2026.5", "Year must be a whole number from 1 to 9999, '2026.5' is not valid"},
        {"meeting --city1 'Testland, Euro' --city2 'Testland, Half' --date 2009-02-30 "
         "--hours1 8-16 --hours2 9-17",
         "--date is not a date \"YYYY-MM-DD\": 2009-02-30"},
        {"meeting --city1 'Testland, Euro' --city2 'Nowhere' --date 2009-03-29 "
         "--hours1 8-16 --hours2 9-17",
         "Unknown place: Nowhere"},
        {"time " + euro + "--at '2009-06-15 24:00:00'", "Hour(s) must be less than 24"},
        {"time " + euro + "--at '2009-06-15 10:60:00'", "Minute(s) must be less than 60"},
        {"time " + euro + "--at '2009-06-x 10:00:00'", "Day of month must be numerical"},
        {"time " + euro + "--at '2009-13-15 10:00:00'", "Month must be one of the month names"},
        {"time " + euro + "--at '2009-06-15 10:00:00' --kind single",
         "You selected to show time for a Single City, but you didn't select the Single City. "
         "Please click on the box below 'Single City' to select the city."},
        {"yearly 20x8", "Year must be numerical, '20x8' is not valid"},
        {"meeting --city1 'Testland, Euro' --city2 'Testland, Half' --date 2009-03-29 "
         "--hours1 8-16 --hours2 18-9",
         "Start of City2 must be before End"},
        {"meeting --city1 'Testland, Euro' --city2 'Testland, Half' --date 2009-03-29 "
         "--hours1 8-25 --hours2 9-17",
         "The End of City1 is not 0-24"},
    };
    for (const Case& c : cases) {
        const CliRun r = Report(c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err, c.message + "\n") << c.args;
    }
    const CliRun badNow = Report("history 'Testland, Euro'", "--now '2009-06-31 12:00:00'");
    EXPECT_EQ(badNow.status, 1);
    EXPECT_EQ(badNow.err,
              "--now is not a date and time \"YYYY-MM-DD hh:mm:ss\": 2009-06-31 12:00:00\n");
    // The hours around the skipped one exist.
    EXPECT_EQ(Report("time " + euro + "--at '2009-03-29 01:59:59'").status, 0);
    EXPECT_EQ(Report("time " + euro + "--at '2009-03-29 03:00:00'").status, 0);
    // The hour repeated by a change of zone line is read as its later moment unless the earlier
    // is asked for, as at a DST end.
    const std::string repeated = "time --fixed 'Testland, Shift' --at '2008-10-31 23:30:00'";
    EXPECT_NE(Report(repeated).out.find("Time for fixed City : 2008-10-31 23:30:00 +0200"),
              std::string::npos);
    EXPECT_NE(Report(repeated + " --repeated-hour-dst")
                  .out.find("Time for fixed City : 2008-10-31 23:30:00 +0300"),
              std::string::npos);
}

TEST(ReportCli, MalformedCommandLinesAreUsageErrors) {
    for (const char* args : {"", "weekly 2008", "history", "time --fixed 'Testland, Euro'",
                             "yearly 2008 --colour red"}) {
        const CliRun r = Report(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

// A day whose midnight the clock skips begins at its first hour: 23 hour lines.
TEST(ReportCli, MeetingOnADayWhoseMidnightIsSkipped) {
    const std::string shipped = CHRONIVO_TABLES;
    const std::string common = "--now '2026-06-15 12:00:00'";
    for (const char* args :
         {"meeting --city1 'Cuba, Havana' --city2 'Germany, Berlin' --date 2026-03-08 "
          "--hours1 8-16 --hours2 9-17",
          "meeting --city1 'Chile - Regi\u00f3n Metropolitana de Santiago, Santiago' --city2 "
          "'Germany, Berlin' --date 2024-09-08 --hours1 8-16 --hours2 9-17"}) {
        const CliRun r = Report(args, common, shipped);
        ASSERT_EQ(r.status, 0) << r.err;
        // The hour lines follow the two place lines that end the head.
        const std::size_t head = r.out.find("Germany, Berlin (9-17)\n");
        ASSERT_NE(head, std::string::npos) << r.out;
        const std::string hours = r.out.substr(r.out.find('\n', head) + 1);
        EXPECT_EQ(std::count(hours.begin(), hours.end(), '\n'), 23) << hours;
        EXPECT_EQ(hours.substr(0, 5), "  1-2") << hours;
        EXPECT_NE(hours.find("23-24"), std::string::npos) << hours;
    }
}

}  // namespace
