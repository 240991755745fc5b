// chronivo-cli: Chronivo's time engine from the command line, for scripts and for checking the
// engine against other references.

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/app_folders.h"
#include "base/fatal_error.h"
#include "base/text_file.h"
#include "cli/calendar_command.h"
#include "cli/check_system_command.h"
#include "cli/import_command.h"
#include "cli/map_commands.h"
#include "cli/pc_clock.h"
#include "cli/qt_commands.h"
#include "cli/report_command.h"
#include "cli/search_command.h"
#include "cli/upcoming_commands.h"
#include "cli/update_commands.h"
#include "engine/place_reading.h"
#include "engine/world.h"

namespace {

using namespace chronivo;

// The conversion and check part of the usage; PrintUsage appends each subcommand's own usage text
// after it.
constexpr const char* kUsage =
    "usage: chronivo-cli [--tables DIR] convert PLACE --utc \"YYYY-MM-DD hh:mm:ss\"\n"
    "       chronivo-cli [--tables DIR] convert PLACE --local \"YYYY-MM-DD hh:mm:ss\" "
    "[--repeated-hour-dst]\n"
    "       chronivo-cli [--tables DIR] convert --batch FILE [--now \"YYYY-MM-DD hh:mm:ss\"]\n"
    "         --now stands for the PC clock (the present year of rules that run to \"max\")\n"
    "         FILE holds one question a line, fields separated by tabs; each gets one answer\n"
    "         line, in order (\"error<TAB>why\" for a question that fails):\n"
    "           PLACE  UTC                    -> LOCAL  STD_OFFSET  DST_AMOUNT\n"
    "           PLACE  local  LOCAL           -> UTC  STD_OFFSET  DST_AMOUNT  (repeated hour:\n"
    "                                            standard time)\n"
    "           PLACE  transitions  UTC       -> the DST changes of the zone line in force at UTC,\n"
    "                                            \"UTC=DST_AMOUNT\" separated by \";\"\n"
    "           PLACE  until  N  UTC          -> the UTC instant at which the place's zone line N\n"
    "                                            (1 = first) ends, evaluated for a question about\n"
    "                                            UTC; \"max\" when it does not end\n"
    "         times as \"YYYY-MM-DD hh:mm:ss\", offsets and amounts in hours\n"
    "       chronivo-cli [--tables DIR] check\n";

// Printed last by PrintUsage, after every subcommand's usage.
constexpr const char* kExitStatuses =
    "exit status: 0 done; 1 a refused input (not a date or a number in range, an unknown place, a\n"
    "  file that cannot be read) or problems found; 2 a command line that cannot be understood\n"
    "  (check-system: the zones differ); 3 an unexpected error\n";

// Errors send the usage to standard error; PrintHelp passes standard output instead.
void PrintUsage(std::ostream& out = std::cerr) {
    out << kUsage << kReportUsage << chronivo::cli::kUpdateUsage << chronivo::kMapUsage
        << chronivo::cli::kCalendarUsage << chronivo::cli::kUpcomingUsage
        << chronivo::cli::kCheckSystemUsage << chronivo::cli::kSearchUsage
        << chronivo::cli::kImportTzdataUsage << kExitStatuses;
}

// Hours as a plain number: "." and no trailing zeros (1, -3.5, 5.75, 0).
std::string HoursText(double hours) {
    char buf[64];
    // Nine decimals are printed and then trimmed: 5.75 gives "5.750000000" and then "5.75"; 1
    // gives "1.000000000", then "1.", and finally "1".
    std::snprintf(buf, sizeof buf, "%.9f", hours);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value such as -1e-10 prints as "-0.000000000" and trims to "-0", which is
    // shown as "0".
    if (s == "-0") s = "0";
    return s;
}

// Reads the tables as start-up does, leaving the tables folder untouched; returns what
// HistoricError.txt would hold.
// `now` stands for the PC clock when given.
// A conversion skips the zone columns of the city lines, which it never prints.
void SetClock(World& world, std::optional<SerialDate> now) {
    // A given `now` fixes both the start-up date and every later reading of the clock; without it,
    // both come from the PC clock.
    world.StartupDate = now ? *now : cli::PcClockNow();
    if (now)
        world.Now = [t = *now] { return t; };
    else
        world.Now = cli::PcClockNow;
}

// Defaults to the PC clock and to filling the zone columns, which is how Check, map-colors and
// search use it.
std::vector<std::string> LoadTables(World& world, std::optional<SerialDate> now = std::nullopt,
                                    World::ZoneColumns columns = World::ZoneColumns::Fill) {
    SetClock(world, now);
    return world.LoadTables(World::HistoricErrorLog::Skip, columns);
}

// Hands a subcommand that needs Qt over to chronivo-cli-qt beside this program, with the same
// arguments; returns only when it cannot be started.
int HandOverToQtCommands(char** argv) {
    // The Qt program is looked up in this executable's own folder, not on the search path.
    const std::string program = (ExecutableFolder() / cli::kQtCommandsProgram).string();
    // Only argv[0] changes, so every other argument passes through unchanged; `program` stays
    // alive until execv replaces the process.
    argv[0] = const_cast<char*>(program.c_str());
    // execv returns only on failure, with errno set; the failure is reported and ends with status
    // 3.
    execv(program.c_str(), argv);
    std::cerr << "chronivo-cli: cannot start " << program << ": " << std::strerror(errno) << '\n';
    return 3;
}

// Runs the whole table reading and prints each problem message; any message makes the exit status
// 1.
int Check(World& world) {
    const std::vector<std::string> errors = LoadTables(world);
    for (const auto& e : errors) std::cout << e << '\n';
    return errors.empty() ? 0 : 1;
}

int ConvertOne(World& world, const std::string& place, const std::string& mode,
               const std::string& timeText, bool repeatedHourIsDst) {
    SerialDate time;
    // The time is checked before any table is read, so a malformed time fails at once with status
    // 1.
    if (!ParseIsoText(timeText, time)) {
        std::cerr << "chronivo-cli: not a date and time \"YYYY-MM-DD hh:mm:ss\": " << timeText
                  << '\n';
        return 1;
    }
    // One place needs only its own lines of the tables; anything the short reading cannot vouch
    // for (an unknown place, a table with problems) is left to the whole reading and its messages.
    SetClock(world, std::nullopt);
    // When the short reading for this one place fails, the whole tables are read without the zone
    // columns, which also produces the messages.
    if (!LoadTablesForPlaces(world, {place}))
        LoadTables(world, std::nullopt, World::ZoneColumns::Skip);
    const int city = world.Cities.GetCountryBinary(place);
    // A name that GetCountryBinary does not find gives 0.
    if (city == 0) {
        std::cerr << "chronivo-cli: unknown place: " << place << '\n';
        return 1;
    }
    LocalDateQuery q;
    q.City = city;
    q.Time = time;
    // Any mode other than "--local" converts from UTC; Run passes only "--utc" or "--local".
    q.FromLocal = mode == "--local";
    q.RepeatedHourIsDst = repeatedHourIsDst;
    const LocalDate d = world.GetLocalDate(q);
    // The DST start and end are printed only when the zone has a start or an end rule; otherwise
    // those fields stay empty.
    const bool hasRules = !d.StartRule.empty() || !d.EndRule.empty();
    std::string transitions;
    for (const Transition& t : d.Transitions) {
        if (!transitions.empty()) transitions += ';';
        transitions += t.Time.ToIsoText() + "=" + HoursText(t.Dst);
    }
    std::cout << "place=" << place << '\n'
              << "local=" << d.LocalTime.ToIsoText() << '\n'
              << "utc=" << d.UtcTime.ToIsoText() << '\n'
              << "std_offset=" << HoursText(d.StdOffset) << '\n'
              << "dst_amount=" << HoursText(d.DstAmount) << '\n'
              << "start_rule=" << d.StartRule << '\n'
              << "end_rule=" << d.EndRule << '\n'
              << "dst_start=" << (hasRules ? d.DstStart.ToIsoText() : "") << '\n'
              << "dst_end=" << (hasRules ? d.DstEnd.ToIsoText() : "") << '\n'
              << "zone_name=" << d.ZoneLongName << '\n'
              << "offset_text=" << d.OffsetText << '\n'
              << "transitions=" << transitions << '\n';
    // A local time that falls in a gap adds the gap's bounds; a repeated local time adds both of
    // its UTC readings.
    if (d.Reading.Kind == LocalTimeKind::Nonexistent)
        std::cout << "nonexistent=1\n"
                  << "gap_first=" << d.Reading.GapFirst.ToIsoText() << '\n'
                  << "gap_last=" << d.Reading.GapLast.ToIsoText() << '\n';
    if (d.Reading.Kind == LocalTimeKind::Ambiguous)
        std::cout << "ambiguous=1\n"
                  << "utc_earlier=" << d.Reading.First.ToIsoText() << '\n'
                  << "utc_later=" << d.Reading.Second.ToIsoText() << '\n';
    return 0;
}

// The tab-separated fields of a line.
std::vector<std::string> TabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Each tab ends one field, and the text after the last tab is the final field, so an empty
    // line gives one empty field and "a\t" gives "a" and "".
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// One answer line of the batch mode (see kUsage) for the fields of a question line.
std::string BatchAnswer(World& world, std::unordered_map<std::string, int>& cityOf,
                        const std::vector<std::string>& f) {
    // The kind comes from the field count and the second field: two fields ask from UTC, three
    // with "local" or "transitions", and four with "until".
    enum class Kind { Utc, Local, Transitions, Until } kind;
    int zoneLine = 0;
    if (f.size() == 2) {
        kind = Kind::Utc;
    } else if (f.size() == 3 && f[1] == "local") {
        kind = Kind::Local;
    } else if (f.size() == 3 && f[1] == "transitions") {
        kind = Kind::Transitions;
    } else if (f.size() == 4 && f[1] == "until" && !f[2].empty() && f[2].size() < 6 &&
               f[2].find_first_not_of("0123456789") == std::string::npos && std::stoi(f[2]) > 0) {
        kind = Kind::Until;
        zoneLine = std::stoi(f[2]) - 1;
    } else {
        return "error\tmalformed line";
    }
    SerialDate time;
    // The time is always the last field, whatever the kind.
    if (!ParseIsoText(f.back(), time)) return "error\tmalformed line";
    // Lookups are cached by name, including unknown names stored as 0, so a place repeated over
    // many lines is searched only once.
    auto [it, fresh] = cityOf.try_emplace(f[0], 0);
    if (fresh) it->second = world.Cities.GetCountryBinary(f[0]);
    if (it->second == 0) return "error\tunknown place";
    const int city = it->second;
    // A FatalError raised for one question becomes that line's error answer, and the rest of the
    // batch goes on.
    try {
        if (kind == Kind::Until) {
            const std::optional<SerialDate> until = world.ZoneLineUntil(city, zoneLine, time);
            return until ? until->ToIsoText() : "max";
        }
        const LocalDate d = world.GetLocalDate({city, time, kind == Kind::Local, false, false});
        if (kind == Kind::Transitions) {
            std::string list;
            for (const Transition& t : d.Transitions) {
                if (!list.empty()) list += ';';
                list += t.Time.ToIsoText() + "=" + HoursText(t.Dst);
            }
            return list;
        }
        // A local question is answered with UTC and a UTC question with local time, each followed
        // by the standard offset and the DST amount.
        return (kind == Kind::Local ? d.UtcTime : d.LocalTime).ToIsoText() + '\t' +
               HoursText(d.StdOffset) + '\t' + HoursText(d.DstAmount);
    } catch (const FatalError& e) {
        return std::string("error\t") + e.what();
    }
}

int ConvertBatch(World& world, const std::string& file, const std::string& nowText) {
    SerialDate now;
    // An empty --now leaves the PC clock in charge; a given one must parse.
    if (!nowText.empty() && !ParseIsoText(nowText, now)) {
        std::cerr << "chronivo-cli: not a date and time \"YYYY-MM-DD hh:mm:ss\": " << nowText
                  << '\n';
        return 1;
    }
    std::string problem;
    std::ifstream in;
    // A folder, a device or a pipe is refused before it is opened (a pipe would block).
    if (IsReadableRegularFile(file, problem)) {
        in.open(file, std::ios::binary);
        if (!in) problem = std::strerror(errno);
    }
    if (!problem.empty()) {
        std::cerr << "chronivo-cli: cannot read " << file << ": " << problem << '\n';
        return 1;
    }
    // The tables are read once, only after the file has opened, and without zone columns, since
    // batch answers never print them.
    LoadTables(world, nowText.empty() ? std::nullopt : std::optional<SerialDate>(now),
               World::ZoneColumns::Skip);
    std::unordered_map<std::string, int> cityOf;
    std::string out;
    // Answers are gathered in a buffer and flushed whenever it passes 1 << 20 bytes (1,048,576),
    // so a large batch neither holds every answer nor writes once per line.
    out.reserve(1 << 20);
    std::string line;
    while (std::getline(in, line)) {
        // A carriage return before the line feed is dropped, so files with CRLF line ends give the
        // same fields.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out += BatchAnswer(world, cityOf, TabFields(line));
        out += '\n';
        if (out.size() > (1 << 20)) {
            std::cout << out;
            out.clear();
        }
    }
    std::cout << out;
    return 0;
}

// --help and -h: what the program does and the usage, on standard output.
int PrintHelp() {
    std::cout << "chronivo-cli: Chronivo's time engine, reports and table tools from the command "
                 "line.\n"
                 "Tables are read from the program folder, or from DIR with --tables DIR.\n\n";
    PrintUsage(std::cout);
    std::cout << "\nMore in the manual page chronivo-cli(1) and in Chronivo's help.\n";
    return 0;
}

int Run(const std::vector<std::string>& args) {
    // Help is answered before any folder is resolved or any table is read.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) return PrintHelp();
    World world;
    // The shipped tables beside the executable or in ../share/chronivo, or the folder --tables
    // names; files are written there, or in the user's data folder when it is read-only.
    std::filesystem::path tables = FindProgramFolder(ExecutableFolder());
    std::size_t i = 0;
    // --tables is recognised only as the very first argument, and only with a value after it.
    if (i + 1 < args.size() && args[i] == "--tables") {
        tables = args[i + 1];
        i += 2;
    }
    const AppFolders folders = ResolveAppFolders(tables);
    world.ProgramFolder = folders.Program;
    if (folders.Separate()) world.DataFolder = folders.Data;
    // A folder problem is reported but does not stop the command.
    if (!folders.Problem.empty()) std::cerr << "chronivo-cli: " << folders.Problem << '\n';
    RecoverInterruptedWrites(folders);
    const std::vector<std::string> rest(args.begin() + static_cast<long>(i), args.end());
    if (rest.size() == 1 && rest[0] == "check") return Check(world);
    // RunMapCommand returns -1 for anything that is not a map command, and dispatch goes on.
    if (const int code = RunMapCommand(world, rest, [](World& w) { LoadTables(w); }); code >= 0)
        return code;
    if (!rest.empty() && rest[0] == "report")
        return RunReportCommand(folders, {rest.begin() + 1, rest.end()});
    if (!rest.empty() && rest[0] == "search")
        return cli::RunSearch(world, {rest.begin() + 1, rest.end()},
                              [](World& w) { LoadTables(w); });
    if (!rest.empty() && rest[0] == "calendar")
        return cli::RunCalendar(folders, {rest.begin() + 1, rest.end()});
    if (!rest.empty() && rest[0] == "upcoming")
        return cli::RunUpcoming(folders, {rest.begin() + 1, rest.end()});
    if (!rest.empty() && rest[0] == "plan")
        return cli::RunPlan(folders, {rest.begin() + 1, rest.end()});
    if (!rest.empty() && rest[0] == "import-tzdata")
        return cli::RunImportTzdata(folders, {rest.begin() + 1, rest.end()});
    // The batch form takes exactly the file, or the file followed by --now and its value; any
    // other batch form falls through to the usage.
    if (rest.size() >= 3 && rest[0] == "convert" && rest[1] == "--batch") {
        if (rest.size() == 3) return ConvertBatch(world, rest[2], {});
        if (rest.size() == 5 && rest[3] == "--now") return ConvertBatch(world, rest[2], rest[4]);
    }
    if ((rest.size() == 4 || rest.size() == 5) && rest[0] == "convert" &&
        (rest[2] == "--utc" || rest[2] == "--local")) {
        const bool repeated = rest.size() == 5;
        // A fifth argument is allowed only as --repeated-hour-dst after a --local time.
        if (repeated && (rest[2] != "--local" || rest[4] != "--repeated-hour-dst")) {
            PrintUsage();
            return 2;
        }
        return ConvertOne(world, rest[1], rest[2], rest[3], repeated);
    }
    PrintUsage();
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Unsyncing the C++ streams from C stdio speeds up the large buffered batch output.
    std::ios::sync_with_stdio(false);
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        // Qt subcommands are handed over before Run resolves any folder; the hand-over returns
        // only when the program cannot be started.
        if (cli::IsQtCommand(args)) return HandOverToQtCommands(argv);
        return Run(args);
    } catch (const FatalError& e) {
        std::cerr << e.what() << '\n';
    } catch (const AbortError& e) {
        std::cerr << e.what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "chronivo-cli: " << e.what() << '\n';
    }
    // Any exception that escapes a command ends with status 3, the status for an unexpected error.
    return 3;
}
