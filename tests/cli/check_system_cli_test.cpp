/*
 * Runs the command-line check-system command with TZ set to a chosen zone and a settings file
 * whose MyLocal names Entry 1, then checks the exit status and the report. The expected status is
 * 0 when the place matches the system zone and 2 when it does not. The report must begin with the
 * system-zone heading and name Entry 1, and a mismatch must propose the place whose zone id is the
 * system's own.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/cli_run.h"

namespace {

using Result = chronivo::test::CliRun;

// check-system on the shipped tables beside the program, with the system zone given by TZ.
Result CheckSystem(const std::string& tz, const std::string& settingsFile) {
    // Both values are single-quoted for the shell, so a name with spaces such as "Denmark,
    // Copenhagen" passes as one argument.
    return chronivo::test::RunCli("check-system --settings '" + settingsFile + "'",
                                  "TZ='" + tz + "' ");
}

TEST(CliCheckSystem, VerdictForRealZonesAgainstMatchingAndOtherPlaces) {
    // The process id in the name keeps concurrent test processes from sharing one file.
    const std::filesystem::path settings = std::filesystem::temp_directory_path() /
                                           ("check-system-" + std::to_string(getpid()) + ".ini");
    struct Case {
        const char* tz;
        const char* entry1;
        int status;
    };
    const Case cases[] = {
        {"Europe/Copenhagen", "Denmark, Copenhagen", 0},
        {"Europe/Copenhagen", "USA - New York, New York", 2},
        {"America/New_York", "USA - New York, New York", 0},
        {"America/New_York", "Denmark, Copenhagen", 2},
        {"Asia/Kolkata", "India, Kolkata", 0},
        {"Asia/Kolkata", "GMT (UTC)", 2},
        {"Australia/Lord_Howe", "Australia - New South Wales, Lord Howe", 0},
        {"Australia/Lord_Howe", "India, Kolkata", 2},
        {"UTC", "GMT (UTC)", 0},
        {"UTC", "Denmark, Copenhagen", 2},
    };
    for (const Case& c : cases) {
        // The file is rewritten before each case, so no case sees another's entry.
        std::ofstream(settings) << "MyLocal=" << c.entry1 << "\nFirstTime=0\nSelectedEntries=1,2\n";
        const Result r = CheckSystem(c.tz, settings.string());
        EXPECT_EQ(r.status, c.status) << c.tz << " / " << c.entry1 << "\n" << r.out;
        // An rfind from position 0 matches only at the start, so the heading must open the output.
        EXPECT_EQ(r.out.rfind("Your system time zone corresponds to:\n", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("Your Entry 1 '" + std::string(c.entry1) + "' corresponds to:"),
                  std::string::npos)
            << r.out;
    }
    std::filesystem::remove(settings);
}

TEST(CliCheckSystem, MismatchNamesTheMatchingPlace) {
    const std::filesystem::path settings = std::filesystem::temp_directory_path() /
                                           ("check-system-m-" + std::to_string(getpid()) + ".ini");
    std::ofstream(settings) << "MyLocal=GMT (UTC)\nFirstTime=0\nSelectedEntries=1,2\n";
    const Result r = CheckSystem("Asia/Kolkata", settings.string());
    // Removed before the checks, so a failing expectation still leaves no file behind.
    std::filesystem::remove(settings);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("GMT offset :  5.5\nNo Daylight saving for this time zone\n"),
              std::string::npos)
        << r.out;
    // The place of the system's own zone id is proposed, not just any place with its rules.
    EXPECT_NE(r.out.find("The City 'India, Kolkata' has the time zone of your system "
                         "(Asia/Kolkata)"),
              std::string::npos)
        << r.out;
}

}  // namespace
