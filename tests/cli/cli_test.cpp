/*
 * Runs the chronivo-cli executable as a child process and checks its exit status and printed
 * output for conversions, batch files, table checks, calendars, sun times, map colouring, place
 * search and help. Most tests run against the small Testland fixture tables; tests that need real
 * places use the shipped tables. Output in "key=value" form is parsed with KeyValues. Error-path
 * tests use RunCliWithErrors, which merges the error stream into the captured output. Temporary
 * files and folders go under the system temp directory and are mostly removed right after the
 * runs, before any fatal assertion can skip the cleanup.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/cli_run.h"

namespace {

// CHRONIVO_FIXTURES and CHRONIVO_TABLES are build-time string macros; the fixture folder holds
// made-up Testland places whose offsets and rules the expected values below are computed from.
const std::string kEngineTables = std::string(CHRONIVO_FIXTURES) + "/engine";
// The shipped tables are used where a test needs real places such as Berlin, Samoa or Moscow.
const std::string kShippedTables = CHRONIVO_TABLES;

using Result = chronivo::test::CliRun;
using chronivo::test::RunCli;

// As RunCli, with the error output in the standard output.
Result RunCliWithErrors(const std::string& args) {
    // The parentheses make a subshell, so "2>&1" catches everything the CLI writes to standard
    // error. The args are pasted raw into a shell line, so callers must single-quote place names
    // and times themselves.
    return chronivo::test::RunCommand("(" + std::string(CHRONIVO_CLI) + " " + args + " 2>&1)");
}

// Splits at each '\n' and cuts each line at its first '=', so a value may itself hold '=':
// "transitions=2008-03-30 01:00:00=1;..." gives key "transitions" and the rest as value. Lines
// without '=' are dropped, a repeated key keeps its last value, and a trailing "\r" is not
// stripped.
std::map<std::string, std::string> KeyValues(const std::string& text) {
    std::map<std::string, std::string> kv;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline is still read; start then passes the end and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) kv[line.substr(0, eq)] = line.substr(eq + 1);
        start = end + 1;
    }
    return kv;
}

// The expected values follow from the fixture: 12:00 UTC plus std_offset 1 plus dst_amount 1 gives
// 14:00 local. Transitions are printed in UTC: the start at local 02:00 minus the 1h standard
// offset is 01:00, and the end at local 03:00 minus 1h standard and 1h DST is also 01:00.
TEST(Cli, ConvertFromUtcPrintsTheWholeAnswer) {
    const Result r = RunCli("--tables " + kEngineTables +
                            " convert 'Testland, Euro' --utc '2008-07-01 12:00:00'");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto kv = KeyValues(r.out);
    EXPECT_EQ(kv.at("place"), "Testland, Euro");
    EXPECT_EQ(kv.at("local"), "2008-07-01 14:00:00");
    EXPECT_EQ(kv.at("utc"), "2008-07-01 12:00:00");
    EXPECT_EQ(kv.at("std_offset"), "1");
    EXPECT_EQ(kv.at("dst_amount"), "1");
    EXPECT_EQ(kv.at("start_rule"), "LastSunMar@2");
    EXPECT_EQ(kv.at("end_rule"), "LastSunOct@3");
    EXPECT_EQ(kv.at("dst_start"), "2008-03-30 02:00:00");
    EXPECT_EQ(kv.at("dst_end"), "2008-10-26 03:00:00");
    EXPECT_EQ(kv.at("zone_name"), "Central Europe Summer Time (CEST)");
    EXPECT_EQ(kv.at("offset_text"), "Testland, Euro (GMT+1) \u00ae");
    EXPECT_EQ(kv.at("transitions"), "2008-03-30 01:00:00=1;2008-10-26 01:00:00=0");

    // A place linked to another zone's entry answers with that zone's lines.
    const auto linked = KeyValues(RunCli("--tables " + kEngineTables +
                                         " convert 'Otherland, Linked' --utc '2008-07-01 12:00:00'")
                                      .out);
    // The linked place must give the same local time and the same transition list as the zone it
    // links to.
    EXPECT_EQ(linked.at("local"), "2008-07-01 14:00:00");
    EXPECT_EQ(linked.at("transitions"), kv.at("transitions"));
}

// A table the whole reading refuses stops a conversion with the whole reading's message, even
// where the fault lies in lines the asked place does not use.
TEST(Cli, ConvertStopsOnATableTheWholeReadingRefuses) {
    // The process id in the folder name keeps concurrent test runs apart; remove_all clears
    // leftovers of an earlier run before the copy.
    const std::filesystem::path tables = std::filesystem::temp_directory_path() /
                                         ("chronivo_cli_broken_" + std::to_string(::getpid()));
    std::filesystem::remove_all(tables);
    std::filesystem::copy(kEngineTables, tables);
    // Appends a Rule block carrying an hour of 99999, which the checked message must echo back; no
    // line of 'Testland, Euro' refers to this rule.
    std::ofstream(tables / "Historic.txt", std::ios::app)
        << "Rule Broken\n2000\t01Jan@99999:00\t@\n";
    const std::string common = "--tables " + tables.string() + " ";
    const Result convert =
        RunCliWithErrors(common + "convert 'Testland, Euro' --utc '2008-07-01 12:00:00'");
    // The check command over the same folder gives the reference message, so the convert output
    // must match it byte for byte.
    const Result check = RunCliWithErrors(common + "check");
    std::filesystem::remove_all(tables);
    // 3 is the status expected for tables the reading refuses, apart from the 1 and 2 used in the
    // refusal test below.
    EXPECT_EQ(convert.status, 3);
    EXPECT_NE(convert.out.find("99999"), std::string::npos) << convert.out;
    EXPECT_EQ(convert.out, check.out);
}

// 02:30 on 2008-10-26 occurs twice in Testland, Euro. By default the standard-time reading is
// taken (02:30 - 1h = 01:30 UTC); --repeated-hour-dst takes the DST reading (02:30 - 2h = 00:30
// UTC).
TEST(Cli, ConvertFromLocalTimeInTheRepeatedHour) {
    const std::string base =
        "--tables " + kEngineTables + " convert 'Testland, Euro' --local '2008-10-26 02:30:00'";
    EXPECT_EQ(KeyValues(RunCli(base).out)["utc"], "2008-10-26 01:30:00");
    EXPECT_EQ(KeyValues(RunCli(base + " --repeated-hour-dst").out)["utc"], "2008-10-26 00:30:00");
    auto south = KeyValues(RunCli("--tables " + kEngineTables +
                                  " convert 'Testland, South' --utc '2008-01-15 12:00:00'")
                               .out);
    // In January the southern place is on DST: 12:00 + 9.5h + 1h = 22:30.
    EXPECT_EQ(south["local"], "2008-01-15 22:30:00");
    EXPECT_EQ(south["std_offset"], "9.5");
    auto fixed = KeyValues(RunCli("--tables " + kEngineTables +
                                  " convert 'Testland, Ended' --utc '2008-01-15 12:00:00'")
                               .out);
    // operator[] turns a missing key into "", so this accepts either an empty value or no line at
    // all for a place without DST rules.
    EXPECT_EQ(fixed["start_rule"], "");
    EXPECT_EQ(fixed["dst_start"], "");
}

// One output line per input line, in order. The exit status stays 0 even when some lines give
// "error". The default answer is "local<TAB>std_offset<TAB>dst_amount". A CRLF line is accepted,
// while a space in place of the tab is malformed. "local", "transitions" and "until N" select
// other answers. The "until" case gives "max" for an open-ended line and an error naming the line
// for a line the zone lacks. An "until" of 0 and an unknown mode word are both reported as
// malformed.
TEST(Cli, BatchAnswersEveryLineInOrder) {
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / "chronivo-cli-batch.txt";
    {
        // The inner scope closes the stream, so the file is flushed before the CLI reads it.
        std::ofstream out(input);
        out << "Testland, Euro\t2008-07-01 12:00:00\n"
            << "Nowhere\t2008-07-01 12:00:00\n"
            << "Testland, South\t2008-01-15 12:00:00\r\n"
            << "Testland, Euro 2008-07-01\n"
            << "Testland, Euro\t2008-01-15 12:00:00\n"
            << "Testland, Euro\tlocal\t2008-10-26 02:30:00\n"
            << "Testland, Euro\ttransitions\t2008-07-01 12:00:00\n"
            << "Testland, Fixed\ttransitions\t2008-07-01 12:00:00\n"
            << "Testland, Shift\tuntil\t1\t2011-03-26 12:00:00\n"
            << "Testland, Shift\tuntil\t3\t2011-03-26 12:00:00\n"
            << "Testland, Shift\tuntil\t4\t2011-03-26 12:00:00\n"
            << "Testland, Shift\tuntil\t0\t2011-03-26 12:00:00\n"
            << "Testland, Euro\tsoon\t2008-01-15 12:00:00\n";
    }
    const Result r = RunCli("--tables " + kEngineTables + " convert --batch " + input.string());
    std::filesystem::remove(input);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "2008-07-01 14:00:00\t1\t1\n"
              "error\tunknown place\n"
              "2008-01-15 22:30:00\t9.5\t1\n"
              "error\tmalformed line\n"
              "2008-01-15 13:00:00\t1\t0\n"
              "2008-10-26 01:30:00\t1\t0\n"
              "2008-03-30 01:00:00=1;2008-10-26 01:00:00=0\n"
              "1899-12-30 00:00:00=1;3000-01-01 00:00:00=0\n"
              "2011-03-26 23:00:00\n"
              "max\n"
              "error\tError in GetLocalDate : Testland, Shift has no zone line 4\n"
              "error\tmalformed line\n"
              "error\tmalformed line\n");
}

// A wall-clock until is read with the DST that the line's rules put in force there; a line of
// fixed offset ends at its until less its offset.
TEST(Cli, BatchUntilTakesTheDstInForceFromTheRules) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "chronivo-cli-until";
    std::filesystem::create_directories(dir);
    // Only city.txt is copied from the fixture; Historic.txt is replaced by the text written
    // below.
    std::filesystem::copy_file(kEngineTables + "/city.txt", dir / "city.txt",
                               std::filesystem::copy_options::overwrite_existing);
    {
        std::ofstream out(dir / "Historic.txt");
        out << "Rule EU\n1996-max\tLastSunMar@1:00(UTC)\tLastSunOct@1:00(UTC)\t\n\n"
            << "Testland, Shift\n1:00\tEU\t01Jul2010@2:00\n2:00\t-\t01Jan2011@2:00\n"
            << "1:00\t-\tmax\n";
        std::ofstream in(dir / "batch.txt");
        in << "Testland, Shift\tuntil\t1\t2010-06-30 23:00:00\n"
           << "Testland, Shift\tuntil\t2\t2010-06-30 23:00:00\n";
    }
    const Result r = RunCli("--tables " + dir.string() + " convert --batch " +
                            (dir / "batch.txt").string() + " --now '2026-01-01 00:00:00'");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2010-07-01 00:00:00\n2011-01-01 00:00:00\n");
}

// On sound tables, check prints nothing and exits 0. On the faulty fixture it exits 1, and its
// output must equal the stored expected file byte for byte.
TEST(Cli, CheckListsTheErrorFileLinesAndFailsOnThem) {
    const Result clean = RunCli("--tables " + kEngineTables + " check");
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "");

    const std::string faults = std::string(CHRONIVO_FIXTURES) + "/historic_faults";
    const Result r = RunCli("--tables " + faults + " check");
    EXPECT_EQ(r.status, 1);
    std::ifstream expected(faults + "/HistoricError.expected.txt");
    const std::string want((std::istreambuf_iterator<char>(expected)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(r.out, want);
}

// Exit status 1 for what is no date, no number in range, no place or no file of questions; 2 for
// a command line that cannot be understood.
TEST(Cli, RefusedInputsAndUnknownPlacesExitWithOneAndUsageErrorsWithTwo) {
    const std::string tables = "--tables " + kEngineTables + " ";
    // Each case pairs arguments with the expected exit status. An empty command line, a missing
    // month, --repeated-hour-dst with --utc, and a bad --first-day are usage errors; the remaining
    // cases are refused inputs.
    const std::pair<std::string, int> cases[] = {
        {"", 2},
        {"convert 'Nowhere' --utc '2008-07-01 12:00:00'", 1},
        {"convert 'Testland, Euro' --utc 'soon'", 1},
        {"convert 'Testland, Euro' --local '2008-02-30 12:00:00'", 1},
        {"convert 'Testland, Euro' --utc '2008-07-01 12:00:00' --repeated-hour-dst", 2},
        {"convert --batch " + kEngineTables, 1},
        {"convert --batch /nonexistent/questions.txt", 1},
        {"calendar 2009-13", 1},
        {"calendar", 2},
        {"sun 91 0 --date 2024-03-20 --zone-hours 0", 1},
        {"sun 0 -180.5 --date 2024-03-20 --zone-hours 0", 1},
        {"sun 0 0 --date 2024-03-20 --zone-hours 14.5", 1},
        {"sun 0 0 --date 2024-02-30 --zone-hours 0", 1},
        {"sun north 0 --date 2024-03-20 --zone-hours 0", 1},
        {"map-colors --place 'Testland, Euro' --at '2024-13-01 12:00:00'", 1},
    };
    for (const auto& [args, status] : cases) {
        const Result r = RunCliWithErrors(tables + args);
        EXPECT_EQ(r.status, status) << args << "\n" << r.out;
        if (status == 1) {
            // rfind with position 0 is a starts-with test: every status-1 refusal must begin with
            // the program prefix.
            EXPECT_EQ(r.out.rfind("chronivo-cli: ", 0), 0u) << args << "\n" << r.out;
        }
    }
    // The message names what it refuses.
    EXPECT_EQ(RunCliWithErrors(tables + "convert 'Nowhere' --utc '2008-07-01 12:00:00'").out,
              "chronivo-cli: unknown place: Nowhere\n");
    EXPECT_EQ(RunCliWithErrors(tables + "convert --batch " + kEngineTables).out,
              "chronivo-cli: cannot read " + kEngineTables + ": it is a folder, not a file\n");
    // The sun command needs no tables, so these runs omit --tables.
    EXPECT_EQ(RunCliWithErrors("sun 0 0 --date 2024-02-30 --zone-hours 0").out,
              "chronivo-cli: --date is not a date \"YYYY-MM-DD\": 2024-02-30\n");
    EXPECT_EQ(RunCliWithErrors("sun 0 0 --date 2024-03-20 --zone-hours -15").out,
              "chronivo-cli: --zone-hours is not a number from -14 to 14: -15\n");
    // Only a nonzero status is required when the tables folder does not exist.
    EXPECT_NE(RunCli("--tables /nonexistent check").status, 0);
}

// A local time the clock skipped is still answered (with the offset after the skip) and says so
// with the skip's limits; one it shows twice gives both readings.
TEST(Cli, ConvertFromLocalTimeSaysWhenTheTimeIsSkippedOrRepeated) {
    // 02:30 on 2026-03-29 is skipped in Berlin. It is answered with the offset after the skip:
    // 02:30 - 2h = 00:30 UTC. The gap is reported as local 02:00:00 to 02:59:59.
    const std::string berlin = "--tables " + kShippedTables + " convert 'Germany, Berlin' --local ";
    auto kv = KeyValues(RunCli(berlin + "'2026-03-29 02:30:00'").out);
    EXPECT_EQ(kv["utc"], "2026-03-29 00:30:00");
    EXPECT_EQ(kv["dst_amount"], "1");
    EXPECT_EQ(kv["nonexistent"], "1");
    EXPECT_EQ(kv["gap_first"], "2026-03-29 02:00:00");
    EXPECT_EQ(kv["gap_last"], "2026-03-29 02:59:59");
    // count is used because operator[] would insert the key and hide whether the CLI printed it.
    EXPECT_EQ(kv.count("ambiguous"), 0u);

    kv = KeyValues(RunCli("--tables " + kShippedTables +
                          " convert 'Samoa, Apia' --local '2011-12-30 12:00:00'")
                       .out);
    EXPECT_EQ(kv["nonexistent"], "1");
    // The whole of 2011-12-30 is skipped in Apia, so the gap spans that entire local day.
    EXPECT_EQ(kv["gap_first"], "2011-12-30 00:00:00");
    EXPECT_EQ(kv["gap_last"], "2011-12-30 23:59:59");

    const std::string moscow = "--tables " + kShippedTables +
                               " convert 'Russia - Moskva, Moscow' --local '2014-10-26 01:30:00'";
    kv = KeyValues(RunCli(moscow).out);
    // 01:30 on 2014-10-26 occurs twice in Moscow. By default the later reading is taken (offset
    // +3, giving 22:30 UTC); the earlier reading (offset +4) is 21:30, and --repeated-hour-dst
    // selects it.
    EXPECT_EQ(kv["utc"], "2014-10-25 22:30:00");
    EXPECT_EQ(kv["ambiguous"], "1");
    EXPECT_EQ(kv["utc_earlier"], "2014-10-25 21:30:00");
    EXPECT_EQ(kv["utc_later"], "2014-10-25 22:30:00");
    EXPECT_EQ(KeyValues(RunCli(moscow + " --repeated-hour-dst").out)["utc"], "2014-10-25 21:30:00");

    kv = KeyValues(RunCli(berlin + "'2026-07-01 12:00:00'").out);
    EXPECT_EQ(kv["utc"], "2026-07-01 10:00:00");
    // An ordinary summer time prints neither the gap keys nor the ambiguity keys.
    EXPECT_EQ(kv.count("nonexistent") + kv.count("ambiguous"), 0u);
}

std::string ReadText(const std::string& file) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened yields an empty string,
    // which the help test catches with ASSERT_FALSE(empty).
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The subcommands a usage text names: on its lines "usage: chronivo-cli ..." and
// "       chronivo-cli ...", the word after "chronivo-cli" (and its "[--tables DIR]"), with the
// kind of report for "report".
std::set<std::string> UsageSubcommands(const std::string& usage) {
    std::set<std::string> names;
    std::istringstream lines(usage);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word, name;
        words >> word;
        // The first usage line starts with "usage:" and the later lines are indented; >> skips the
        // leading blanks, so both reach "chronivo-cli".
        if (word == "usage:") words >> word;
        if (word != "chronivo-cli") continue;
        words >> name;
        // "[--tables DIR]" reads as two words, "[--tables" and "DIR]", so both are skipped to
        // reach the subcommand.
        if (name == "[--tables") words >> word >> name;
        // Report kinds are kept apart: "report yearly" rather than "report".
        if (name == "report") {
            words >> word;
            name += " " + word;
        }
        // A line ending right after "chronivo-cli" yields no name.
        if (!name.empty()) names.insert(name);
    }
    return names;
}

// --help and -h print the usage on standard output and succeed; every subcommand the usage names
// is explained in the help page and in the manual page.
TEST(Cli, HelpPrintsTheUsageAndEverySubcommandIsDocumented) {
    for (const char* flag : {"--help", "-h"}) {
        const Result r = RunCli(flag);
        EXPECT_EQ(r.status, 0) << flag;
        EXPECT_NE(r.out.find("usage: chronivo-cli"), std::string::npos) << flag;
    }
    const std::set<std::string> subcommands = UsageSubcommands(RunCli("--help").out);
    // These names must be among those parsed, so a parser that finds too few names cannot pass the
    // documentation loop below vacuously.
    for (const char* known : {"convert", "check", "report yearly", "timesync", "check-system"})
        EXPECT_TRUE(subcommands.count(known)) << known;

    const std::string help = ReadText(std::string(CHRONIVO_TABLES) + "/help/index.html");
    // The manual page sits beside the tables folder, under packaging.
    const std::string manual =
        ReadText(std::string(CHRONIVO_TABLES) + "/../packaging/chronivo-cli.1");
    ASSERT_FALSE(help.empty());
    ASSERT_FALSE(manual.empty());
    for (const std::string& name : subcommands) {
        // The help page lists each subcommand in a table row whose first cell starts with the name
        // in code style.
        EXPECT_NE(help.find("<tr><td><code>" + name), std::string::npos) << "help page: " << name;
        std::string roff;  // the manual writes a hyphen as "\-"
        // For example, "check-system" becomes "check\-system".
        for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_TRUE(manual.find(".BI \"" + roff) != std::string::npos ||
                    manual.find(".B " + roff) != std::string::npos)
            << "manual page: " << name;
    }
}

// Each month shows a week number in the left column, and days of neighbouring months in
// parentheses to fill its first and last weeks. February 2009 begins on a Sunday, so with Monday
// first its opening row shows Jan 26–31 before the 1st.
TEST(Cli, CalendarPrintsBothMonthsLikeTheWindow) {
    const Result r = RunCli("--tables " + kEngineTables + " calendar 2009-02 --first-day mon");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "February  2009\n"
              "    Mon  Tue  Wed  Thu  Fri  Sat  Sun\n"
              " 5 (26) (27) (28) (29) (30) (31)    1\n"
              " 6    2    3    4    5    6    7    8\n"
              " 7    9   10   11   12   13   14   15\n"
              " 8   16   17   18   19   20   21   22\n"
              " 9   23   24   25   26   27   28  (1)\n"
              "\n"
              "March  2009\n"
              "    Mon  Tue  Wed  Thu  Fri  Sat  Sun\n"
              " 9 (23) (24) (25) (26) (27) (28)    1\n"
              "10    2    3    4    5    6    7    8\n"
              "11    9   10   11   12   13   14   15\n"
              "12   16   17   18   19   20   21   22\n"
              "13   23   24   25   26   27   28   29\n"
              "14   30   31  (1)  (2)  (3)  (4)  (5)\n");
}

TEST(Cli, CalendarTakesNamesAndFirstDayFromTheSettings) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("chronivo-cli-calendar-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The folder holds only timezone.ini. It sets Sunday as the first day and renames Sun and
    // January; names it leaves out stay in English.
    std::ofstream(folder / "timezone.ini") << "FirstDayOfWeek=Sun\nSun=So\nJanuary=Januar\n";
    const Result settings = RunCli("--tables " + folder.string() + " calendar 2012-01");
    const Result monday =
        RunCli("--tables " + folder.string() + " calendar 2012-01 --first-day mon");
    std::filesystem::remove_all(folder);

    ASSERT_EQ(settings.status, 0);
    // substr up to the blank line keeps only the first of the two printed months.
    EXPECT_EQ(settings.out.substr(0, settings.out.find("\n\n")),
              "Januar  2012\n"
              "     So  Mon  Tue  Wed  Thu  Fri  Sat\n"
              " 1    1    2    3    4    5    6    7\n"
              " 2    8    9   10   11   12   13   14\n"
              " 3   15   16   17   18   19   20   21\n"
              " 4   22   23   24   25   26   27   28\n"
              " 5   29   30   31  (1)  (2)  (3)  (4)");
    ASSERT_EQ(monday.status, 0);
    // --first-day overrides the setting. Jan 1 2012 is a Sunday, so with Monday first it closes a
    // row labelled 52 that starts in December 2011.
    EXPECT_EQ(monday.out.rfind("Januar  2012\n"
                               "    Mon  Tue  Wed  Thu  Fri  Sat   So\n"
                               "52 (26) (27) (28) (29) (30) (31)    1\n",
                               0),
              0u)
        << monday.out;
}

TEST(Cli, CalendarRefusesWhatIsNoMonth) {
    // A month argument that cannot be parsed gives status 1. A missing month, an unknown first day
    // or an extra argument gives usage status 2.
    for (const char* args : {"calendar 2009-13", "calendar 2009/02", "calendar feb"})
        EXPECT_EQ(RunCli("--tables " + kEngineTables + " " + args).status, 1) << args;
    for (const char* args :
         {"calendar", "calendar 2009-02 --first-day tue", "calendar 2009-02 2009-03"})
        EXPECT_EQ(RunCli("--tables " + kEngineTables + " " + args).status, 2) << args;
}

}  // namespace

namespace {

TEST(CliMap, SunPrintsRoundedTimesOrSaysTheSunStaysUpOrDown) {
    // Arguments are latitude, longitude, --date and --zone-hours. Times are rounded to the minute,
    // with the hour printed without a leading zero.
    const Result r = RunCli("sun -0.22 -78.51 --date 2024-03-20 --zone-hours -5");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "sunrise=6:18\nsunset=18:25\n");
    EXPECT_EQ(RunCli("sun 68.97 33.08 --date 2024-05-20 --zone-hours 3").out, "sun up all day\n");
    EXPECT_EQ(RunCli("sun 78 15 --date 2024-12-21 --zone-hours 1").out, "sun down all day\n");
    // Leaving out --zone-hours is a usage error.
    EXPECT_EQ(RunCli("sun 78 15 --date 2024-06-21").status, 2);
}

TEST(CliMap, MapColorsRefusesBadMomentsAndColoursACopyOfTheMap) {
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / ("chronivo_cli_map_" + std::to_string(::getpid()));
    std::filesystem::remove_all(map);
    // The map is copied so the colouring writes into the temporary copy and not into the shipped
    // WorldMap.
    std::filesystem::copy(kShippedTables + "/WorldMap", map);
    const std::string common = "--tables " + kShippedTables + " map-colors --map " + map.string();

    // Refused: a time the clock skipped (a DST start, a whole day across the date line), what is
    // no date, an unknown place.
    struct Refusal {
        std::string args, message;
    };
    // Each refusal must exit 1 and print exactly the prefix plus this message. A skipped time
    // names the jump of the clocks, with dates included when the jump crosses a day. Hour 24,
    // month 13 and April 31 are rejected as malformed date-times.
    const Refusal refusals[] = {
        {"--place 'Denmark, Copenhagen' --at '2024-03-31 02:30:00'",
         "2024-03-31 02:30:00 does not exist in Denmark, Copenhagen: clocks went from 02:00 to "
         "03:00 on 2024-03-31."},
        {"--place 'Samoa, Apia' --at '2011-12-30 09:00:00'",
         "2011-12-30 09:00:00 does not exist in Samoa, Apia: clocks went from 2011-12-30 00:00 to "
         "2011-12-31 00:00."},
        {"--place 'Germany, Berlin' --at '1893-04-01 00:05:00'",
         "1893-04-01 00:05:00 does not exist in Germany, Berlin: clocks went from 00:00 to "
         "00:06:32 on 1893-04-01."},
        {"--place 'Denmark, Copenhagen' --at '2024-03-31 24:30:00'",
         "--at is not a date and time \"YYYY-MM-DD hh:mm:ss\": 2024-03-31 24:30:00"},
        {"--place 'Denmark, Copenhagen' --at '2024-13-01 12:00:00'",
         "--at is not a date and time \"YYYY-MM-DD hh:mm:ss\": 2024-13-01 12:00:00"},
        {"--place 'Denmark, Copenhagen' --at '2024-04-31 14:00:00'",
         "--at is not a date and time \"YYYY-MM-DD hh:mm:ss\": 2024-04-31 14:00:00"},
        {"--place 'Nowhere, Atlantis' --at '2024-03-31 12:30:00'",
         "unknown place: Nowhere, Atlantis"},
    };
    for (const Refusal& refusal : refusals) {
        const Result r = RunCliWithErrors(common + " " + refusal.args);
        EXPECT_EQ(r.status, 1) << refusal.args;
        EXPECT_EQ(r.out, "chronivo-cli: " + refusal.message + "\n") << refusal.args;
    }

    // The repeated hour: the later reading unless the earlier is asked for. No record names an
    // unknown place.
    Result r = RunCli(common + " --place 'Denmark, Copenhagen' --at '2024-10-27 02:30:00'");
    EXPECT_EQ(r.status, 0) << r.out;
    // Copenhagen's repeated 02:30 takes the later reading by default: offset +1 gives 01:30 UTC.
    // With --repeated-hour-dst, offset +2 gives 00:30 UTC.
    EXPECT_EQ(r.out, "utc=2024-10-27 01:30:00\n");
    r = RunCli(common +
               " --place 'Denmark, Copenhagen' --at '2024-10-27 02:30:00' --repeated-hour-dst");
    EXPECT_EQ(r.out, "utc=2024-10-27 00:30:00\n");
    std::filesystem::remove_all(map);
}

}  // namespace

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline, and a final newline adds no empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The names of the result lines ("Ukraine, Kyiv [UKR_]  (GMT+2) ®" gives "Ukraine, Kyiv").
std::vector<std::string> Names(const std::string& text) {
    std::vector<std::string> names;
    // Without " [" find returns npos, and substr then keeps the whole line.
    for (const std::string& line : Lines(text)) names.push_back(line.substr(0, line.find(" [")));
    return names;
}

// Search folds accents ("zurich", "plzen") unless --exact-accents is given, and finds current
// names from older ones (kiev, saigon, calcutta). Status is 1 when nothing is found and 2 when the
// search word is missing or extra words are given.
TEST(CliSearch, ListsWhatTheSearchWindowLists) {
    struct Case {
        const char* args;
        int status;
        std::vector<std::string> names;
    } cases[] = {
        {"search zurich", 0, {"Switzerland, Zürich"}},
        {"search kiev", 0, {"Ukraine, Kyiv"}},
        {"search saigon", 0, {"Vietnam, Ho Chi Minh"}},
        {"search calcutta", 0, {"India, Kolkata"}},
        {"search 'ho chi minh'", 0, {"Vietnam, Ho Chi Minh"}},
        {"search \"st. john's\"",
         0,
         {"Antigua and Barbuda, Saint John’s", "Canada - Newfoundland and Labrador, St. John's"}},
        {"search plzen", 0, {"Czechia, Plzeň"}},
        {"search zurich --exact-accents", 1, {}},
        {"search zürich --exact-accents", 0, {"Switzerland, Zürich"}},
        {"search xyzzy", 1, {}},
    };
    for (const Case& c : cases) {
        const Result r = RunCli("--tables " + kShippedTables + " " + c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(Names(r.out), c.names) << c.args << "\n" << r.out;
    }
    // A result line is the list's line: name, country code, offset.
    const Result zurich = RunCli("--tables " + kShippedTables + " search zurich");
    EXPECT_EQ(zurich.out.rfind("Switzerland, Zürich [CHE]  (GMT+1) \xC2\xAE\n", 0), 0u)
        << zurich.out;
    // "sao paulo" finds the city among the places of its state.
    const std::vector<std::string> paulo =
        Names(RunCli("--tables " + kShippedTables + " search 'sao paulo'").out);
    // Only presence is checked, because the search lists other places of the same state too.
    EXPECT_NE(std::find(paulo.begin(), paulo.end(), "Brazil - São Paulo, São Paulo"), paulo.end());
    EXPECT_EQ(RunCli("search").status, 2);
    EXPECT_EQ(RunCli("search a b").status, 2);
}

}  // namespace
