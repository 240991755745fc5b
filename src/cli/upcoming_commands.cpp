/*
 * Serves two subcommands: "upcoming" lists the clock changes of places within a span of days, and
 * "plan" prints an hour-by-hour grid of several places' clocks for one day. Both parse their own
 * arguments, build a World through LoadTables with a fixed clock and signal every problem by
 * throwing Failure. RunUpcoming and RunPlan catch it and hand it to Report, which turns it into
 * the exit status. Upcoming also reads a settings file for the own place and the default rows;
 * Plan reads no settings.
 */
#include "cli/upcoming_commands.h"

#include <algorithm>
#include <ctime>
#include <iostream>
#include <optional>

#include "cli/pc_clock.h"
#include "cli/report_command.h"
#include "engine/world.h"
#include "reports/place_planner.h"
#include "reports/upcoming_changes.h"
#include "settings/settings_file.h"

namespace chronivo::cli {

const char* const kUpcomingUsage =
    "       chronivo-cli [--tables DIR] upcoming [--days N] [--now \"YYYY-MM-DD hh:mm:ss\"]\n"
    "           [--settings timezone.ini] [PLACE...]\n"
    "         the clock changes within N days (default 7) after now (UTC), one line each:\n"
    "         PLACE  UTC  LOCAL_BEFORE  LOCAL_AFTER  OFFSET_BEFORE  OFFSET_AFTER  SENTENCE\n"
    "         (tab-separated); places default to the main window's rows of the settings\n"
    "       chronivo-cli [--tables DIR] plan --date YYYY-MM-DD --place PLACE [--hours S-E]\n"
    "           [--place PLACE [--hours S-E]]... [--best] [--now \"YYYY-MM-DD hh:mm:ss\"]\n"
    "         one line per hour of the first place's day, each place's clock at that instant;\n"
    "         \"*\" where every place is in its working hours (S-E, 0-24, default 9-17);\n"
    "         --best prints only those hours, or \"none\"\n";

namespace {

// The upper bound for --days; the refusal message repeats it as text, so the two must change
// together.
constexpr int kMaxDays = 3660;

// A command line that cannot be understood (exit 2), or an input refused (exit 1).
struct Failure {
    // 2 means a malformed command line, with an empty message; 1 means a refused input.
    int code;
    std::string message;
};

// A whole number from `min` to `max`, or nothing.
std::optional<int> WholeNumber(const std::string& text, int min, int max) {
    // Only digits and at most five of them, so stoi cannot overflow and signs or blanks are
    // refused: "007" gives 7, "-1" nothing.
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    if (n < min || n > max) return std::nullopt;
    return n;
}

// Throws a refusal rather than a usage failure.
SerialDate ParseNow(const std::string& text) {
    SerialDate now;
    if (!ParseIsoText(text, now))
        throw Failure{1, "not a date and time \"YYYY-MM-DD hh:mm:ss\": " + text};
    return now;
}

// Reads the tables with `now` standing for the clock (the year up to which rules that run to
// "max" are read).
void LoadTables(World& world, const AppFolders& folders, SerialDate now) {
    // Now and UtcNow return the same instant, so these commands do not distinguish the PC's local
    // time from UTC. Upcoming passes the UTC clock by default, Plan the PC clock. The zone columns
    // are skipped as well.
    world.ProgramFolder = folders.Program;
    if (folders.Separate()) world.DataFolder = folders.Data;
    world.StartupDate = now;
    world.Now = [now] { return now; };
    world.UtcNow = [now] { return now; };
    world.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
}

int Place(const World& world, const std::string& name) {
    const int city = world.Cities.GetCountryBinary(name);
    if (city == 0) throw Failure{1, "unknown place: " + name};
    return city;
}

// A word not starting with "--" is a place; any other option, or a valid one in last place without
// a value, is a usage failure. Names are resolved only after the tables are loaded.
int Upcoming(const AppFolders& folders, const std::vector<std::string>& args) {
    int days = 7;
    std::optional<SerialDate> now;
    std::optional<std::string> settings;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            names.push_back(a);
            continue;
        }
        if (i + 1 >= args.size() || (a != "--days" && a != "--now" && a != "--settings"))
            throw Failure{2, ""};
        const std::string& value = args[++i];
        if (a == "--days") {
            const std::optional<int> n = WholeNumber(value, 0, kMaxDays);
            if (!n) throw Failure{1, "--days is a whole number from 0 to 3660: " + value};
            days = *n;
        } else if (a == "--now") {
            now = ParseNow(value);
        } else {
            settings = value;
        }
    }

    World world;
    // The tables come first because the settings and the place names are looked up in them.
    LoadTables(world, folders, now.value_or(UtcClockNow()));
    const std::filesystem::path settingsFile =
        settings ? std::filesystem::path(*settings) : SettingsFileToRead(world.WriteFolder());
    // An explicit settings file that cannot be read is refused; the default one falls back to
    // first-start settings from the desktop's zone.
    if (!ReadIniFile(world, settingsFile)) {
        if (settings) throw Failure{1, "cannot read the settings file " + *settings};
        SetFirstStartSettings(world, SystemZoneId());
    }
    // 0 when the own place is not in the table; it is passed on to ChangeSentence as it is.
    const int own = world.Cities.GetCountryBinary(world.Entries[kOwnEntry].EntryCityName);

    std::vector<int> cities;
    for (const std::string& name : names) cities.push_back(Place(world, name));
    // Without named places, the main window's rows 1 to RowCount are used through RowEntry; their
    // lookups are added as returned, whereas named places must be known.
    if (names.empty())
        for (int row = 1; row <= world.Config.RowCount; ++row)
            cities.push_back(world.Cities.GetCountryBinary(
                world.Entries[static_cast<std::size_t>(world.Config.RowEntry[row])].EntryCityName));

    // That is the --now value or the UTC clock, as set in LoadTables.
    const SerialDate from = world.UtcNow();
    // One tab-separated line per change, in the order UpcomingChanges returns them.
    for (const OffsetChange& c : UpcomingChanges(world, cities, from, days).Changes)
        std::cout << world.Cities.Name(c.City) << '\t' << c.Time().ToIsoText() << '\t'
                  << c.LocalBefore().ToIsoText() << '\t' << c.LocalAfter().ToIsoText() << '\t'
                  << UtcOffsetText(c.OffsetBefore()) << '\t' << UtcOffsetText(c.OffsetAfter())
                  << '\t' << ChangeSentence(world, c, own) << '\n';
    return 0;
}

// "S-E" as two whole hours 0-24.
std::pair<int, int> ParseHours(const std::string& text) {
    // "9-17" gives {9, 17} and "9" is refused. Each hour must be a whole number from 0 to 24; no
    // order between start and end is required here.
    const std::size_t dash = text.find('-');
    const std::optional<int> s =
        dash == std::string::npos ? std::nullopt : WholeNumber(text.substr(0, dash), 0, 24);
    const std::optional<int> e =
        dash == std::string::npos ? std::nullopt : WholeNumber(text.substr(dash + 1), 0, 24);
    if (!s || !e) throw Failure{1, "--hours is START-END, whole hours 0-24: " + text};
    return {*s, *e};
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "Zürich" counts 6
// characters in 7 bytes. A longer text is never cut.
std::string PadTo(std::string text, std::size_t width) {
    // Cells and names are measured in characters, not bytes, so that names with accents line up.
    std::size_t chars = 0;
    for (const unsigned char c : text) chars += (c & 0xC0) != 0x80;
    if (chars < width) text.append(width - chars, ' ');
    return text;
}

// The same count as PadTo, used to size the columns.
std::size_t CharCount(const std::string& text) {
    std::size_t chars = 0;
    for (const unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return chars;
}

// Each --hours applies to the most recent --place. Given before any --place it is a usage failure,
// and a place without --hours works 9 to 17. --date is read as midnight of that day.
int Plan(const AppFolders& folders, const std::vector<std::string>& args) {
    std::optional<SerialDate> date;
    std::optional<SerialDate> now;
    bool best = false;
    std::vector<std::pair<std::string, std::pair<int, int>>> places;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--best") {
            best = true;
            continue;
        }
        // Every option except --best takes a value.
        if (i + 1 >= args.size()) throw Failure{2, ""};
        const std::string& value = args[++i];
        if (a == "--date") {
            SerialDate d;
            if (!ParseIsoText(value + " 00:00:00", d))
                throw Failure{1, "not a date \"YYYY-MM-DD\": " + value};
            date = d;
        } else if (a == "--now") {
            now = ParseNow(value);
        } else if (a == "--place") {
            places.push_back({value, {9, 17}});
        } else if (a == "--hours" && !places.empty()) {
            places.back().second = ParseHours(value);
        } else {
            throw Failure{2, ""};
        }
    }
    // A date and at least one place are required.
    if (!date || places.empty()) throw Failure{2, ""};

    World world;
    LoadTables(world, folders, now.value_or(PcClockNow()));
    std::vector<PlannerPlace> planned;
    for (const auto& [name, hours] : places)
        planned.push_back({Place(world, name), hours.first, hours.second});
    // A non-empty text from PlannerProblem is the refusal's message.
    if (const std::string problem = PlannerProblem(planned); !problem.empty())
        throw Failure{1, problem};
    const PlannerGrid grid(world, planned, *date);

    // Columns as wide as their widest cell or heading.
    std::vector<std::string> heads;
    // Each column is as wide as its heading or its widest cell over all hours, even the hours
    // --best leaves out, so the layout does not depend on --best.
    std::vector<std::size_t> widths;
    for (const PlannerPlace& p : planned) {
        heads.push_back(ShortPlaceName(world.Cities.Name(p.City)) + " " +
                        std::to_string(p.WorkStart) + "-" + std::to_string(p.WorkEnd));
        widths.push_back(CharCount(heads.back()));
    }
    for (int h = 0; h < grid.HourCount(); ++h)
        for (std::size_t p = 0; p < planned.size(); ++p)
            widths[p] = std::max(widths[p], CharCount(PlannerCellText(
                                                grid.Cell(static_cast<int>(p), h), world.Names)));
    // The mark comes first, then two blanks before each cell. The last cell is not padded, so no
    // line ends in blanks.
    auto line = [&](const std::string& mark, const std::vector<std::string>& cells) {
        std::string text = mark;
        for (std::size_t p = 0; p < cells.size(); ++p)
            text += "  " + (p + 1 < cells.size() ? PadTo(cells[p], widths[p]) : cells[p]);
        return text + '\n';
    };

    const std::vector<int> common = grid.CommonHours();
    // With --best and no common hour only "none" is printed, without the heading.
    if (best && common.empty()) {
        std::cout << "none\n";
        return 0;
    }
    std::cout << line(" ", heads);
    for (int h = 0; h < grid.HourCount(); ++h) {
        const bool isCommon = grid.IsCommonHour(h);
        if (best && !isCommon) continue;
        std::vector<std::string> cells;
        for (std::size_t p = 0; p < planned.size(); ++p)
            cells.push_back(PlannerCellText(grid.Cell(static_cast<int>(p), h), world.Names));
        std::cout << line(isCommon ? "*" : " ", cells);
    }
    return 0;
}

// A usage failure prints only the usage text, without a message.
int Report(const Failure& f) {
    if (f.code == 2)
        std::cerr << kUpcomingUsage;
    else
        std::cerr << "chronivo-cli: " << f.message << '\n';
    return f.code;
}

}  // namespace

int RunUpcoming(const AppFolders& folders, const std::vector<std::string>& args) {
    try {
        return Upcoming(folders, args);
    } catch (const Failure& f) {
        return Report(f);
    }
}

int RunPlan(const AppFolders& folders, const std::vector<std::string>& args) {
    try {
        return Plan(folders, args);
    } catch (const Failure& f) {
        return Report(f);
    }
}

}  // namespace chronivo::cli
