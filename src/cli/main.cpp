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
#include <string>
#include <unordered_map>
#include <vector>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "cli/calendar_command.h"
#include "cli/check_system_command.h"
#include "cli/qt_commands.h"
#include "cli/map_commands.h"
#include "cli/report_command.h"
#include "cli/update_commands.h"
#include "engine/world.h"

namespace {

using namespace chronivo;

constexpr const char* kUsage =
    "usage: chronivo-cli [--tables DIR] convert PLACE --utc \"YYYY-MM-DD hh:mm:ss\"\n"
    "       chronivo-cli [--tables DIR] convert PLACE --local \"YYYY-MM-DD hh:mm:ss\" "
    "[--repeated-hour-dst]\n"
    "       chronivo-cli [--tables DIR] convert --batch FILE\n"
    "       chronivo-cli [--tables DIR] check\n";

void PrintUsage() {
    std::cerr << kUsage << kReportUsage << chronivo::cli::kUpdateUsage << chronivo::kMapUsage
              << chronivo::cli::kCalendarUsage
              << chronivo::cli::kCheckSystemUsage;
}

SerialDate PcClockNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return SerialDate::Compose(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec);
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// Hours as a plain number: "." and no trailing zeros (1, -3.5, 5.75, 0).
std::string HoursText(double hours) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9f", hours);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// Reads the tables as start-up does, leaving the tables folder untouched; returns what
// HistoricError.txt would hold.
std::vector<std::string> LoadTables(World& world) {
    world.StartupDate = PcClockNow();
    world.Now = PcClockNow;
    return world.LoadTables(World::HistoricErrorLog::Skip);
}

// The tables a conversion needs: the city list and the historic table, without the zone
// columns of the city lines, which no conversion prints.
void LoadTablesForConversion(World& world) {
    world.StartupDate = PcClockNow();
    world.Now = PcClockNow;
    world.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
}

// Hands a subcommand that needs Qt over to chronivo-cli-qt beside this program, with the same
// arguments; returns only when it cannot be started.
int HandOverToQtCommands(char** argv) {
    const std::string program = (ExecutableFolder() / cli::kQtCommandsProgram).string();
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    std::cerr << "chronivo-cli: cannot start " << program << ": " << std::strerror(errno) << '\n';
    return 3;
}

int Check(World& world) {
    const std::vector<std::string> errors = LoadTables(world);
    for (const auto& e : errors) std::cout << e << '\n';
    return errors.empty() ? 0 : 1;
}

int ConvertOne(World& world, const std::string& place, const std::string& mode,
               const std::string& timeText, bool repeatedHourIsDst) {
    SerialDate time;
    if (!ParseIsoText(timeText, time)) {
        std::cerr << "chronivo-cli: not a date and time \"YYYY-MM-DD hh:mm:ss\": " << timeText << '\n';
        return 2;
    }
    LoadTablesForConversion(world);
    const int city = world.Cities.GetCountryBinary(place);
    if (city == 0) {
        std::cerr << "chronivo-cli: unknown place: " << place << '\n';
        return 2;
    }
    LocalDateQuery q;
    q.City = city;
    q.Time = time;
    q.FromLocal = mode == "--local";
    q.RepeatedHourIsDst = repeatedHourIsDst;
    const LocalDate d = world.GetLocalDate(q);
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
    return 0;
}

int ConvertBatch(World& world, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "chronivo-cli: cannot read " << file << '\n';
        return 2;
    }
    LoadTablesForConversion(world);
    std::unordered_map<std::string, int> cityOf;
    std::string out;
    out.reserve(1 << 20);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t tab = line.find('\t');
        SerialDate utc;
        if (tab == std::string::npos || !ParseIsoText(line.substr(tab + 1), utc)) {
            out += "error\tmalformed line\n";
            continue;
        }
        const std::string place = line.substr(0, tab);
        auto [it, fresh] = cityOf.try_emplace(place, 0);
        if (fresh) it->second = world.Cities.GetCountryBinary(place);
        if (it->second == 0) {
            out += "error\tunknown place\n";
            continue;
        }
        try {
            const LocalDate d = world.GetLocalDate({it->second, utc, false, false, false});
            out += d.LocalTime.ToIsoText() + '\t' + HoursText(d.StdOffset) + '\t' +
                   HoursText(d.DstAmount) + '\n';
        } catch (const FatalError& e) {
            out += std::string("error\t") + e.what() + '\n';
        }
        if (out.size() > (1 << 20)) {
            std::cout << out;
            out.clear();
        }
    }
    std::cout << out;
    return 0;
}

int Run(const std::vector<std::string>& args) {
    World world;
    world.ProgramFolder = ExecutableFolder();
    std::size_t i = 0;
    if (i + 1 < args.size() && args[i] == "--tables") {
        world.ProgramFolder = args[i + 1];
        i += 2;
    }
    const std::vector<std::string> rest(args.begin() + static_cast<long>(i), args.end());
    if (rest.size() == 1 && rest[0] == "check") return Check(world);
    if (const int code = RunMapCommand(world, rest, [](World& w) { LoadTables(w); }); code >= 0)
        return code;
    if (!rest.empty() && rest[0] == "report")
        return RunReportCommand(world.ProgramFolder, {rest.begin() + 1, rest.end()});
    if (!rest.empty() && rest[0] == "calendar")
        return cli::RunCalendar(world.ProgramFolder, {rest.begin() + 1, rest.end()});
    if (rest.size() == 3 && rest[0] == "convert" && rest[1] == "--batch")
        return ConvertBatch(world, rest[2]);
    if ((rest.size() == 4 || rest.size() == 5) && rest[0] == "convert" &&
        (rest[2] == "--utc" || rest[2] == "--local")) {
        const bool repeated = rest.size() == 5;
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
    std::ios::sync_with_stdio(false);
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        if (cli::IsQtCommand(args)) return HandOverToQtCommands(argv);
        return Run(args);
    } catch (const FatalError& e) {
        std::cerr << e.what() << '\n';
    } catch (const AbortError& e) {
        std::cerr << e.what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "chronivo-cli: " << e.what() << '\n';
    }
    return 3;
}
