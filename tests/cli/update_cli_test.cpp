// chronivo-cli update and timesync against servers on 127.0.0.1 that the tests run themselves.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support/cli_run.h"
#include "support/loopback_servers.h"
#include "support/temp_files.h"

namespace {

using chronivo::test::ReadBytes;

namespace fs = std::filesystem;
using chronivo::test::CliRun;
using chronivo::test::HttpAnswer;
using chronivo::test::LoopbackHttpServer;
using chronivo::test::LoopbackTimeServer;
using chronivo::test::RunCli;

// The engine fixture tables are copied into each test's folder and stay the byte-for-byte
// reference for "the old tables are still in use".
const fs::path kEngineFolder = fs::path(CHRONIVO_FIXTURES) / "engine";

// The engine tables with one more place, as a newer version on the home site.
std::string NewCityList() {
    // Adds one line for "Newland, Only" to the engine city list, so the home site's list names
    // exactly one place more than the list in use; the dropped-places test starts from this list
    // and removes a place from it.
    return ReadBytes(kEngineFolder / "city.txt") + "@ Newland, Only NEW\n";
}
std::string NewHistoric() {
    // Appends a zone for "Newland, Only" with offset 5:00, no rules and no end; the conversion
    // check after the update expects 2030-01-01 00:00:00 UTC to become 05:00:00 local time.
    return ReadBytes(kEngineFolder / "Historic.txt") + "Newland, Only\n5:00\t-\tmax\n";
}

// A program folder with the engine tables of version 2026a, and a home site under /files/.
class CliUpdate : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so each test and each concurrent run
    // gets its own folder; remove_all first clears whatever an earlier aborted run left there.
    CliUpdate() {
        folder = fs::temp_directory_path() /
                 ("chronivo-update-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(kEngineFolder / "city.txt", folder / "city.txt");
        fs::copy(kEngineFolder / "Historic.txt", folder / "Historic.txt");
        // Version 2026a is older than the site's 2030a, so an update is offered; MyLocal is there
        // so the tests can check that the update keeps the other settings.
        std::ofstream(folder / "timezone.ini")
            << "MyLocal=Testland, Euro\nTimezonetableVersion=2026a\n";
        // The notes file is named after the new table version, 2030a.txt, and is requested last,
        // after the two tables.
        site.SetFile("/files/server.inf", "ProgramVersion=2.0\nTimezonetableVersion=2030a\n");
        site.SetFile("/files/Historic.txt", NewHistoric());
        site.SetFile("/files/city.txt", NewCityList());
        site.SetFile("/files/2030a.txt", "Newland, Only: new place, UTC+5, no DST\n");
    }
    // Every test's folder is removed even when an assertion ends the test early.
    ~CliUpdate() override { fs::remove_all(folder); }

    // The server address points at a page in /files/, and the tests expect server.inf and the
    // tables to be fetched from that same folder.
    CliRun Update(const std::string& options) {
        return RunCli("--tables " + folder.string() + " update --server " +
                      site.Url("/files/index.html") + " " + options);
    }
    // The old tables must be byte-identical to the fixtures, the settings must still name 2026a,
    // and no partial file ending in ".download" may remain in the folder.
    void ExpectOldTablesInUse() {
        EXPECT_EQ(ReadBytes(folder / "city.txt"), ReadBytes(kEngineFolder / "city.txt"));
        EXPECT_EQ(ReadBytes(folder / "Historic.txt"), ReadBytes(kEngineFolder / "Historic.txt"));
        EXPECT_NE(ReadBytes(folder / "timezone.ini").find("TimezonetableVersion=2026a"),
                  std::string::npos);
        for (const auto& file : fs::directory_iterator(folder))
            EXPECT_NE(file.path().extension(), ".download") << "left behind: " << file.path();
    }

    fs::path folder;
    LoopbackHttpServer site;
};

TEST_F(CliUpdate, NewerTablesAreDownloadedCheckedAndPutInUseWithTheirNotes) {
    const CliRun r = Update("--yes");
    ASSERT_EQ(r.status, 0) << r.err;
    // at() throws for a missing key, which fails the test instead of comparing against an empty
    // string.
    const auto kv = r.Values();
    EXPECT_EQ(kv.at("server_table_version"), "2030a");
    EXPECT_EQ(kv.at("program_version"), "2.0");
    EXPECT_EQ(kv.at("result"), "updated");
    // The order is fixed: server.inf first, then both tables, then the notes. The notes are
    // fetched only after the tables have been downloaded and checked.
    EXPECT_EQ(site.Requested(),
              (std::vector<std::string>{"/files/server.inf", "/files/Historic.txt",
                                        "/files/city.txt", "/files/2030a.txt"}));
    EXPECT_EQ(ReadBytes(folder / "city.txt"), NewCityList());
    EXPECT_EQ(ReadBytes(folder / "Historic.txt"), NewHistoric());
    // The test expects the city list that was replaced to be kept as WorldMap/city.txt.
    EXPECT_EQ(ReadBytes(folder / "WorldMap/city.txt"), ReadBytes(kEngineFolder / "city.txt"));
    EXPECT_EQ(ReadBytes(folder / "2030a.txt"), "Newland, Only: new place, UTC+5, no DST\n");
    EXPECT_NE(ReadBytes(folder / "timezone.ini").find("TimezonetableVersion=2030a"),
              std::string::npos);
    EXPECT_NE(ReadBytes(folder / "timezone.ini").find("MyLocal=Testland, Euro"), std::string::npos);
    // The new tables are the ones the engine reads now.
    const CliRun convert = RunCli("--tables " + folder.string() +
                                  " convert 'Newland, Only' --utc '2030-01-01 00:00:00'");
    EXPECT_EQ(convert.Values()["local"], "2030-01-01 05:00:00") << convert.err;
}

TEST_F(CliUpdate, WithoutYesTheOfferIsDeclinedAndTheSameVersionIsUpToDate) {
    // Without --yes the tool reports the offer and declines it. When the site names the same
    // version, 2026a, the answer is up-to-date. Exactly two requests, both for server.inf, prove
    // that no table was fetched in either run.
    CliRun r = Update("");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Values()["result"], "declined");
    site.SetFile("/files/server.inf", "TimezonetableVersion=2026a\n");
    r = Update("--yes");
    EXPECT_EQ(r.Values()["result"], "up-to-date");
    EXPECT_EQ(site.Requested(),
              (std::vector<std::string>{"/files/server.inf", "/files/server.inf"}));
    ExpectOldTablesInUse();
}

TEST_F(CliUpdate, ANewerProgramIsToldAndNothingIsDownloaded) {
    // This server.inf names a newer program but no table version. The result is still up-to-date,
    // and the single request shows that nothing else was fetched.
    site.SetFile("/files/server.inf", "ProgramVersion=2.5\n");
    const CliRun r = Update("--yes");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.Values()["program_version"], "2.5");
    EXPECT_EQ(r.Values()["result"], "up-to-date");
    EXPECT_NE(r.err.find("There is a new version of this program (Chronivo ver. 2.5)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(site.Requested().size(), 1u);
}

TEST_F(CliUpdate, NewServerIsTakenForTheNextCheckOnlyAndOnlyOverASafeScheme) {
    // http to http keeps the scheme in use: taken, and saved whatever the check gives.
    site.SetFile("/files/server.inf",
                 "NewServer=" + site.Url("/mirror/") + "\nTimezonetableVersion=2030a\n");
    CliRun r = Update("--yes");
    ASSERT_EQ(r.status, 0) << r.err;
    // The second request still goes to /files/, so NewServer only affects where the next check
    // asks.
    EXPECT_EQ(site.Requested()[1], "/files/Historic.txt") << "this check stays where it asked";
    EXPECT_EQ(ReadBytes(folder / "city.txt"), NewCityList());
    EXPECT_NE(r.err.find("The home site has moved to " + site.Url("/mirror/") +
                         "; the next check asks there."),
              std::string::npos)
        << r.err;
    EXPECT_NE(ReadBytes(folder / "timezone.ini").find("CHV_Server=" + site.Url("/mirror/")),
              std::string::npos);

    // The settings are rewritten to name 2030a, the same version as the site, so each later run is
    // up-to-date and only the handling of NewServer is checked.
    std::ofstream(folder / "timezone.ini") << "TimezonetableVersion=2030a\n";
    // Any scheme other than the http in use is refused, including https.
    for (const std::string& refused :
         {std::string("ftp://127.0.0.1/files/"), std::string("file:///etc/"),
          std::string("https://chronivo.example/")}) {
        site.SetFile("/files/server.inf",
                     "NewServer=" + refused + "\nTimezonetableVersion=2030a\n");
        r = Update("--yes");
        EXPECT_EQ(r.Values()["result"], "up-to-date") << refused;
        EXPECT_NE(r.err.find("which is not taken"), std::string::npos) << refused << ": " << r.err;
        // A refused address is never saved as CHV_Server.
        EXPECT_EQ(ReadBytes(folder / "timezone.ini").find("CHV_Server"), std::string::npos);
    }
}

TEST_F(CliUpdate, AnAnswerThatIsNotAServerInfChangesNothing) {
    // Each case maps a name to a server.inf body and the expected message. The huge body is 2 MiB,
    // over the 65536-byte limit. The long version is "2." followed by 300 digits, 302 characters
    // against a limit of 40.
    const std::map<std::string, std::pair<std::string, std::string>> cases = {
        {"empty", {"", "is not a server.inf: it names no version"}},
        {"portal page",
         {"<html><head><title>Sign in</title></head><body>Accept the terms</body></html>\n",
          "is not a server.inf: it names no version"}},
        {"huge program version",
         {"ProgramVersion=" + std::string(2 * 1024 * 1024, '7') + "\n",
          "server.inf was refused: the file is larger than 65536 bytes"}},
        {"long program version",
         {"ProgramVersion=2." + std::string(300, '1') + "\nTimezonetableVersion=2030a\n",
          "is not a server.inf: its ProgramVersion is longer than 40 characters"}},
    };
    for (const auto& [what, answer] : cases) {
        site.SetFile("/files/server.inf", answer.first);
        const CliRun r = Update("--yes");
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_EQ(r.Values().count("result"), 0u) << what << ": " << r.out;
        EXPECT_NE(r.err.find(answer.second), std::string::npos) << what << ": " << r.err;
        // A short error output shows that a refused body such as the 2 MiB one is not echoed back.
        EXPECT_LT(r.err.size(), 1000u) << what;
        EXPECT_FALSE(fs::exists(folder / "server.inf")) << what;
        ExpectOldTablesInUse();
    }
    // Each of the 4 cases made one request, so 4 requests in total means nothing was asked for
    // after a refused server.inf.
    EXPECT_EQ(site.Requested().size(), cases.size()) << "nothing after the refused server.inf";
}

TEST_F(CliUpdate, TablesThatDropAPlaceInUseNeedExplicitConsent) {
    std::ofstream(folder / "timezone.ini")
        << "MyLocal=Testland, Euro\nLocal1=Testland, Eurotown\nTimezonetableVersion=2026a\n";
    std::string city = NewCityList();
    // Removes the first "Eurotown\n", so the new list no longer names "Testland, Eurotown", which
    // the settings use as Local1. The expected message counts this as 1 of 13 places.
    city.erase(city.find("Eurotown\n"), std::string("Eurotown\n").size());
    site.SetFile("/files/city.txt", city);

    CliRun r = Update("--yes");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.Values()["result"], "refused");
    EXPECT_NE(r.err.find("no longer list 1 of the 13 places of the tables in use, among them "
                         "places you use: Testland, Eurotown"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Newland, Only: new place, UTC+5, no DST"), std::string::npos)
        << "the notes come with the question: " << r.err;
    EXPECT_NE(r.err.find("--allow-dropped-places"), std::string::npos) << r.err;
    ExpectOldTablesInUse();
    // On a refused update the notes file is not saved either, even though its text was shown.
    EXPECT_FALSE(fs::exists(folder / "2030a.txt"));

    // The site still serves the same content, so the consent flag alone turns the refusal into an
    // update.
    r = Update("--yes --allow-dropped-places");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Values()["result"], "updated");
    EXPECT_EQ(ReadBytes(folder / "city.txt"), city);
    EXPECT_TRUE(fs::exists(folder / "2030a.txt"));
}

TEST_F(CliUpdate, DamagedTablesAreRefusedAndTheOldOnesStayByteForByte) {
    const std::string historic = NewHistoric();
    const std::map<std::string, std::pair<std::string, HttpAnswer>> cases = {
        {"truncated",
         {"/files/Historic.txt", HttpAnswer::Serve(historic.substr(0, historic.size() / 2))}},
        {"empty", {"/files/city.txt", HttpAnswer::Serve("")}},
        {"error page",
         {"/files/Historic.txt", HttpAnswer::Serve("<html><body>Server error</body></html>\n")}},
        {"binary",
         {"/files/city.txt",
          HttpAnswer::Serve(std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03\xff\xfe", 12))}},
        {"missing", {"/files/Historic.txt", HttpAnswer::Serve("not found", 404)}},
        {"closed early", {"/files/city.txt", HttpAnswer::CloseEarly(NewCityList())}},
        {"unsafe version",
         {"/files/server.inf", HttpAnswer::Serve("TimezonetableVersion=../../etc/x\n")}},
    };
    // All three files are reset on each pass because site.Set changes only one path, and the
    // previous case's damage must not carry over.
    for (const auto& [what, change] : cases) {
        site.SetFile("/files/server.inf", "TimezonetableVersion=2030a\n");
        site.SetFile("/files/Historic.txt", NewHistoric());
        site.SetFile("/files/city.txt", NewCityList());
        site.Set(change.first, change.second);
        const CliRun r = Update("--yes");
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_NE(r.err.find("The tables in use stay as they are."), std::string::npos)
            << what << ": " << r.err;
        ExpectOldTablesInUse();
    }
}

// A server that never answers must not hang the tool. With a 1-second timeout the run is expected
// to end well within 10 seconds.
TEST_F(CliUpdate, AStalledServerTimesOut) {
    site.Set("/files/server.inf", HttpAnswer::Stall());
    const CliRun r = Update("--yes --timeout 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("timed out"), std::string::npos) << r.err;
    EXPECT_LT(r.seconds, 10);
    ExpectOldTablesInUse();
}

// The notes between the engine tables and a copy whose Euro zone gives up DST from 2040: one
// difference a summer for each of the zone's three places, over the years asked for.
TEST(CliTableChanges, NoteTheYearsAskedFor) {
    const fs::path folder =
        fs::temp_directory_path() / ("chronivo-table-changes-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(kEngineFolder / "city.txt", folder / "city.txt");
    std::string historic = ReadBytes(kEngineFolder / "Historic.txt");
    const std::string euro = "Testland, Euro\n1:00\tEU\tmax\n";
    // The Euro zone's single line, EU rules with no end, becomes EU rules until 2040 followed by a
    // line with no rules. The two sets of tables therefore agree before 2040 and differ in every
    // summer after it.
    historic.replace(historic.find(euro), euro.size(),
                     "Testland, Euro\n1:00\tEU\t2040\n1:00\t-\tmax\n");
    std::ofstream(folder / "Historic.txt", std::ios::binary) << historic;
    // table-changes takes the old tables' folder first and the new one second.
    const std::string tables = kEngineFolder.string() + " " + folder.string();
    const auto lines = [](const std::string& out) {
        return std::count(out.begin(), out.end(), '\n');
    };
    struct Case {
        std::string options;
        long lines;
    };
    // Without --to-year the notes reach the last year the tables name (2014 here) or the first.
    const Case cases[] = {{"--from-year 2040", 3},
                          {"--from-year 2040 --to-year 2042", 9},
                          {"--to-year 2041 --from-year 2041", 3},
                          {"--from-year 2030 --to-year 2039", 0}};
    // With 3 places in the zone and one difference per summer: 2040 alone gives 3 lines, 2040 to
    // 2042 gives 3 × 3 = 9, 2041 alone gives 3, and 2030 to 2039 gives 0 because the tables agree
    // until 2040.
    for (const Case& c : cases) {
        const CliRun r = RunCli("table-changes " + tables + " " + c.options);
        EXPECT_EQ(r.status, 0) << c.options << ": " << r.err;
        EXPECT_EQ(lines(r.out), c.lines) << c.options << ":\n" << r.out;
    }
    const CliRun first = RunCli("table-changes " + tables + " --from-year 2040");
    // The first note is for one of the zone's three places and covers the 2040 summer between its
    // DST start and end in UTC, with the old and the new offset.
    EXPECT_EQ(first.out.substr(0, first.out.find('\n')),
              "Otherland, Linked: from 2040-03-25 01:00:00 UTC, old tables: UTC+1 -> UTC+2 (UTC+1 "
              "with DST +1); new tables: stays UTC+1; until 2040-10-28 01:00:00 UTC");
    // A missing value, a to-year before the from-year, a non-numeric year and a repeated option
    // must each fail and print nothing on standard output.
    for (const char* bad : {"--to-year", "--to-year 2030 --from-year 2040", "--from-year 20x0",
                            "--to-year 2041 --to-year 2042"}) {
        const CliRun r = RunCli("table-changes " + tables + " " + bad);
        EXPECT_NE(r.status, 0) << bad;
        EXPECT_EQ(r.out, "") << bad;
    }
    fs::remove_all(folder);
}

// Both replies must print the same moment. The second reply arrives in pieces of 2, 1 and 1 bytes,
// so the tool must keep reading until the reply is complete.
TEST(CliTimesync, PrintsTheMomentOfTheReplyJoinedFromItsPieces) {
    for (const std::vector<std::string>& pieces :
         {std::vector<std::string>{chronivo::test::kReply2010},
          std::vector<std::string>{"\xD0\x8A", "\x5A", std::string(1, '\0')}}) {
        LoopbackTimeServer server(pieces);
        const CliRun r = RunCli("timesync " + server.HostPort());
        ASSERT_EQ(r.status, 0) << r.err;
        const auto kv = r.Values();
        EXPECT_EQ(kv.at("utc"), "2010-11-14 12:52:16");
        const long offset = std::stol(kv.at("offset_seconds"));
        // 1289739136 is 2010-11-14 12:52:16 UTC as seconds since 1970. The printed offset is that
        // moment minus the local clock, with 5 seconds allowed for the run.
        const long expected = 1289739136L - static_cast<long>(std::time(nullptr));
        EXPECT_NEAR(offset, expected, 5);
    }
}

TEST(CliTimesync, SetNeverMovesTheClockMoreThanADayWithoutForce) {
    // Refused before the clock is touched; --force is not tried here, as it would set the
    // real clock.
    for (const std::string& reply : {chronivo::test::kReply2010, std::string(4, '\0')}) {
        // Both replies are expected to lie more than a day from the computer's clock, so --set is
        // refused and no "clock" key is printed.
        LoopbackTimeServer server({reply});
        const CliRun r = RunCli("timesync " + server.HostPort() + " --set");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.Values().count("clock"), 0u) << r.out;
        EXPECT_NE(r.err.find("days"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("from this computer's clock"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    }
}

TEST(CliTimesync, RefusesOtherRepliesAndGivesUpOnSilentServers) {
    {
        // A reply with one byte too many is refused with this exact message and nothing on
        // standard output.
        LoopbackTimeServer five({chronivo::test::kReply2010 + "x"});
        const CliRun r = RunCli("timesync " + five.HostPort());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "Time passed not valid. Clock not synchronized\n");
        EXPECT_EQ(r.out, "");
    }
    {
        // A server that sends nothing: with a 1-second timeout the run must give up within 8
        // seconds.
        LoopbackTimeServer silent({});
        const CliRun r = RunCli("timesync " + silent.HostPort() + " --timeout 1");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("No answer from the time server within 1 seconds"), std::string::npos)
            << r.err;
        EXPECT_LT(r.seconds, 8);
    }
    // A port that is not a number is a usage error, status 2, not a failed sync.
    EXPECT_EQ(RunCli("timesync 127.0.0.1:x").status, 2);
}

}  // namespace
