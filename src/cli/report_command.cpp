/*
 * Turns the words after "report" into one of four text reports and prints the report's lines on
 * standard output. CommandLine::Parse sorts the arguments into positional words, valued options
 * and two switches. RunReportCommand reads --now, picks the writer by the first word and only then
 * builds a World, filling it through LoadWorld before handing the writer the same clock value.
 * Each writer checks its own options with AllowOnly, turns place names into city numbers with
 * PlaceOf and converts a report's refusal into a Refused exception. A UsageError ends with exit
 * status 2 and the usage text; a Refused ends with status 1 and only its message.
 */
#include "cli/report_command.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "base/text_file.h"
#include "cli/pc_clock.h"
#include "engine/world.h"
#include "reports/history_report.h"
#include "reports/meeting_report.h"
#include "reports/report_file.h"
#include "reports/time_report.h"
#include "reports/yearly_report.h"
#include "settings/settings_file.h"

namespace chronivo {

// Each line is indented to sit under the "usage:" heading that RunReportCommand prints in front of
// it.
const char* const kReportUsage =
    "       chronivo-cli [--tables DIR] report history PLACE [COMMON]\n"
    "       chronivo-cli [--tables DIR] report time --fixed PLACE --at \"YYYY-MM-DD hh:mm:ss\"\n"
    "           [--repeated-hour-dst] [--kind single|main|favorites|all] [--single PLACE]\n"
    "           [--order country|city|offset|original|dst-start|dst-end|iso] [--show-dst] "
    "[COMMON]\n"
    "       chronivo-cli [--tables DIR] report yearly YEAR [COMMON]\n"
    "       chronivo-cli [--tables DIR] report meeting --city1 PLACE --city2 PLACE --date "
    "YYYY-MM-DD\n"
    "           --hours1 S-E --hours2 S-E [COMMON]\n"
    "       COMMON: [--settings timezone.ini] [--now \"YYYY-MM-DD hh:mm:ss\"]\n";

namespace {

// A command line that cannot be understood.
struct UsageError {
    // Printed after "chronivo-cli: " and followed by the whole usage text.
    std::string what;
};
// An input the report refuses, or a place the table does not know.
struct Refused {
    // Printed alone on standard error, with exit status 1.
    std::string message;
};

// The command's words: the positional ones, the options with a value and the switches.
struct CommandLine {
    // In the order given; words[0] names the report, so the writers count it in their size checks.
    std::vector<std::string> words;
    // Map assignment keeps only the last value of an option that is given more than once.
    std::map<std::string, std::string> values;
    // Entries are only ever set to true, so the writers test for presence with count.
    std::map<std::string, bool> switches;

    // Switches are matched first, so they never take the following argument. Any other argument
    // starting with "--" takes the next argument as its value whatever it looks like: "--at
    // --show-dst" stores "--show-dst" as the time text. A single "-" or "-x" counts as a
    // positional word.
    static CommandLine Parse(const std::vector<std::string>& args) {
        static const char* const kSwitches[] = {"--repeated-hour-dst", "--show-dst"};
        CommandLine c;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            bool isSwitch = false;
            for (const char* s : kSwitches) isSwitch = isSwitch || a == s;
            if (isSwitch) {
                c.switches[a] = true;
            } else if (a.rfind("--", 0) == 0) {
                // An option as the last argument has no value to take.
                if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
                c.values[a] = args[++i];
            } else {
                c.words.push_back(a);
            }
        }
        return c;
    }
    // An option given with an empty text counts as present and yields that empty text.
    std::optional<std::string> Value(const std::string& option) const {
        const auto it = values.find(option);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    std::string Required(const std::string& option) const {
        auto v = Value(option);
        if (!v) throw UsageError{option + " is missing"};
        return *v;
    }
    // Only valued options are checked, so both switches pass for every report. --settings and
    // --now are accepted everywhere because RunReportCommand and LoadWorld read them for all
    // reports.
    void AllowOnly(std::initializer_list<const char*> options) const {
        for (const auto& [option, value] : values) {
            bool known = option == "--settings" || option == "--now";
            for (const char* o : options) known = known || option == o;
            if (!known) throw UsageError{"unknown option " + option};
        }
    }
};

}  // namespace

// The desktop's IANA zone id, for the settings of a first start.
std::string SystemZoneId() {
    // The TZ value is used only when it is set and not empty; a leading ':' is dropped, so
    // ":Asia/Tokyo" gives "Asia/Tokyo".
    if (const char* tz = std::getenv("TZ"); tz && *tz) return tz[0] == ':' ? tz + 1 : tz;
    std::error_code ec;
    // The error_code overload does not throw when the path is missing or is no symlink; it sets ec
    // instead.
    const std::string target = std::filesystem::read_symlink("/etc/localtime", ec).string();
    const std::size_t at = target.find("zoneinfo/");
    // Adding 9 skips "zoneinfo/", so "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo".
    if (!ec && at != std::string::npos) return target.substr(at + 9);
    // When the file cannot be opened, getline leaves id empty and the result is empty.
    std::ifstream file("/etc/timezone");
    std::string id;
    std::getline(file, id);
    return id;
}

namespace {

// Reads the tables and the settings as the program's start-up does, with `now` as the PC clock,
// and sets the own place's clock to it.
void LoadWorld(World& world, const CommandLine& command, SerialDate now) {
    // StartupDate and Now are both fixed to one instant, so every clock reading made while loading
    // and reporting sees the same time and a given --now gives repeatable output.
    world.StartupDate = now;
    world.Now = [now] { return now; };
    // The settings name places, so they are read once the city list is; the tables' reading
    // does not depend on them.
    world.LoadTables(World::HistoricErrorLog::Skip);
    // An explicit file that cannot be read is refused. Without --settings no settings file is
    // looked for at all; the first-start settings are built from the desktop's zone instead.
    if (const auto settings = command.Value("--settings")) {
        if (!ReadIniFile(world, *settings))
            throw Refused{"Cannot read the settings file " + *settings};
    } else {
        SetFirstStartSettings(world, SystemZoneId());
    }

    // Entries are indexed from 1 to kEntryCount. An entry whose place name the table does not know
    // gets city 0 and keeps its earlier offset.
    for (int e = 1; e <= kEntryCount; ++e) {
        Entry& entry = world.Entries[e];
        entry.EntryCity = world.Cities.GetCountryBinary(entry.EntryCityName);
        if (entry.EntryCity == 0) continue;
        // The first seven characters of the city's table line are read as its standard offset,
        // converted through the locale's decimal separator.
        const std::string offset = world.Cities.CityLine(entry.EntryCity).substr(0, 7);
        entry.EntryStdOffset = LocaleTextToNumber(ToLocaleDecimal(offset, world.DecimalSeparator),
                                                  world.DecimalSeparator);
    }
    // The own entry's offset from the loop is replaced by the one GetLocalDate finds at `now`,
    // read as local time at the own place, so it follows the season in force at that instant.
    Entry& own = world.Entries[kOwnEntry];
    own.EntryTime = now;
    if (own.EntryCity != 0) {
        const LocalDate local = world.GetLocalDate(
            {.City = own.EntryCity, .Time = now, .FromLocal = true, .IsOwnPlace = true});
        own.EntryStdOffset = local.StdOffset;
    }
}

// GetCountryBinary returns 0 for a name it does not know.
int PlaceOf(const World& world, const std::string& name) {
    const int city = world.Cities.GetCountryBinary(name);
    if (city == 0) throw Refused{"Unknown place: " + name};
    return city;
}

// "YYYY-MM-DD" and, after a blank, "hh:mm:ss" split into the texts of the inputs they stand for.
struct DateTimeTexts {
    std::string year, month, day, hour, minute, second;
};
// Only splits the text and does not check the parts. "2024-03-31 02:30:00" gives "2024", "03",
// "31", "02", "30" and "00". The second dash is searched after the first one. Without a time the
// whole text is the date, so "2024-03-31 10:00" gives the day "31 10:00".
DateTimeTexts SplitDateTime(const std::string& text, bool withTime) {
    DateTimeTexts t;
    const std::size_t blank = text.find(' ');
    const std::string date = withTime ? text.substr(0, blank) : text;
    const std::size_t d1 = date.find('-'),
                      d2 = date.find('-', d1 == std::string::npos ? 0 : d1 + 1);
    // Malformed dates are refusals (exit 1), not usage errors.
    if (d1 == std::string::npos || d2 == std::string::npos ||
        (withTime && blank == std::string::npos))
        throw Refused{"not a date" + std::string(withTime ? " and time" : "") + ": " + text};
    t.year = date.substr(0, d1);
    t.month = date.substr(d1 + 1, d2 - d1 - 1);
    t.day = date.substr(d2 + 1);
    if (withTime) {
        const std::string time = text.substr(blank + 1);
        const std::size_t c1 = time.find(':'),
                          c2 = time.find(':', c1 == std::string::npos ? 0 : c1 + 1);
        if (c1 == std::string::npos || c2 == std::string::npos)
            throw Refused{"not a date and time: " + text};
        t.hour = time.substr(0, c1);
        t.minute = time.substr(c1 + 1, c2 - c1 - 1);
        t.second = time.substr(c2 + 1);
    }
    return t;
}

// The long month name of a month number text, as the month box would hold it.
std::string MonthName(const World& world, const std::string& number) {
    // Text that is not a whole number from 1 to 12 is returned unchanged; "03" gives
    // LongMonthNames[3], so that table is indexed from 1.
    const auto m = NumericValue(number);
    if (!m || *m < 1 || *m > 12 || *m != static_cast<int>(*m)) return number;
    return world.Names.LongMonthNames[static_cast<int>(*m)];
}

// Stops the command with the report's refusal, when it refused.
void ThrowIfRefused(const std::optional<ReportRefusal>& refusal) {
    // A report that did not refuse passes through without effect.
    if (refusal) throw Refused{refusal->Message};
}

// Exactly two words, "history" and one place; no options besides the common ones.
ReportLines HistoryCommand(World& world, const CommandLine& c, SerialDate now) {
    c.AllowOnly({});
    if (c.words.size() != 2) throw UsageError{"report history takes one PLACE"};
    return PrintHistory(world, PlaceOf(world, c.words[1]), now);
}

ReportLines TimeCommand(World& world, const CommandLine& c, SerialDate now) {
    c.AllowOnly({"--fixed", "--at", "--kind", "--single", "--order"});
    if (c.words.size() != 1) throw UsageError{"report time takes no further words"};
    static const std::map<std::string, TimeReportKind> kKinds = {
        {"single", TimeReportKind::SingleCity},
        {"main", TimeReportKind::MainWindowCities},
        {"favorites", TimeReportKind::Favorites},
        {"all", TimeReportKind::AllCities}};
    static const std::map<std::string, ReportOrder> kOrders = {{"country", ReportOrder::Country},
                                                               {"city", ReportOrder::City},
                                                               {"offset", ReportOrder::GmtOffset},
                                                               {"original", ReportOrder::Original},
                                                               {"dst-start", ReportOrder::DstStart},
                                                               {"dst-end", ReportOrder::DstEnd},
                                                               {"iso", ReportOrder::Iso}};
    // Without --kind the main window's cities are used; without --order the original order.
    const auto kind = kKinds.find(c.Value("--kind").value_or("main"));
    const auto order = kOrders.find(c.Value("--order").value_or("original"));
    if (kind == kKinds.end()) throw UsageError{"unknown --kind"};
    if (order == kOrders.end()) throw UsageError{"unknown --order"};

    // The texts go through the same input check as the window's boxes, with the month given as its
    // long name.
    const DateTimeTexts at = SplitDateTime(c.Required("--at"), true);
    const TimeInputTexts inputs{at.hour, at.minute, at.second, at.day, MonthName(world, at.month),
                                at.year};
    ThrowIfRefused(CheckTimeInputs(inputs, world.Names));
    // The window rolls a day beyond the month's end into the next month; a script gets a refusal.
    SerialDate parsed;
    if (!ParseIsoText(c.Required("--at"), parsed))
        throw Refused{"--at is not a date and time: " + c.Required("--at")};

    TimeReportRequest request;
    // --fixed is required even when --single is given.
    request.FixedCity = PlaceOf(world, c.Required("--fixed"));
    request.Entered = EnteredTime(inputs, world.Names);
    request.RepeatedHourIsDst = c.switches.count("--repeated-hour-dst") != 0;
    request.Kind = kind->second;
    // --single is optional here, including for --kind single; MakeTimeReport gets whatever
    // SingleCity holds otherwise.
    if (const auto single = c.Value("--single")) request.SingleCity = PlaceOf(world, *single);
    request.Order = order->second;
    request.ShowDst = c.switches.count("--show-dst") != 0;
    // The year as typed, not its numeric value.
    request.YearText = at.year;
    TimeReport report = MakeTimeReport(world, request, now);
    ThrowIfRefused(report.Refused);
    return std::move(report.Lines);
}

ReportLines YearlyCommand(World& world, const CommandLine& c, SerialDate now) {
    c.AllowOnly({});
    if (c.words.size() != 2 || Trimmed(c.words[1]).empty())
        throw UsageError{"report yearly takes one YEAR"};
    // The window rounds what it is given; a script gets a refusal for what is no year.
    const std::string year = Trimmed(c.words[1]);
    const auto value = NumericValue(year);
    // A word that is no number passes this check and goes on to MakeYearlyReport. "2024.5" or "0"
    // is refused here; "abc" is not.
    if (value && (*value != static_cast<int>(*value) || *value < 1 || *value > 9999))
        throw Refused{"Year must be a whole number from 1 to 9999, '" + year + "' is not valid"};
    // The untrimmed word is handed on, not `year`.
    YearlyReport report = MakeYearlyReport(world, c.words[1], now);
    ThrowIfRefused(report.Refused);
    return std::move(report.Lines);
}

ReportLines MeetingCommand(World& world, const CommandLine& c, SerialDate now) {
    c.AllowOnly({"--city1", "--city2", "--date", "--hours1", "--hours2"});
    if (c.words.size() != 1) throw UsageError{"report meeting takes no further words"};
    const auto hours = [&](const char* option, std::string& start, std::string& end) {
        const std::string text = c.Required(option);
        // The dash is looked for from the second character, so a sign may lead the start: "9-17"
        // gives "9" and "17", "-2-5" gives "-2" and "5".
        const std::size_t dash = text.find('-', 1);
        if (dash == std::string::npos)
            throw UsageError{std::string(option) + " is not S-E: " + text};
        start = text.substr(0, dash);
        end = text.substr(dash + 1);
    };
    MeetingRequest request;
    request.City1 = PlaceOf(world, c.Required("--city1"));
    request.City2 = PlaceOf(world, c.Required("--city2"));
    // The texts are split before the strict check, so a date with fewer than two dashes is refused
    // with SplitDateTime's message.
    const DateTimeTexts date = SplitDateTime(c.Required("--date"), false);
    SerialDate parsed;
    // Only exactly ten characters pass, so "2024-3-5" is refused even if ParseIsoText would read
    // it.
    if (c.Required("--date").size() != 10 || !ParseIsoText(c.Required("--date"), parsed))
        throw Refused{"--date is not a date \"YYYY-MM-DD\": " + c.Required("--date")};
    request.Year = date.year;
    request.Month = MonthName(world, date.month);
    request.Day = date.day;
    // Hour ranges are read last, and their malformed texts are usage errors (exit 2), unlike
    // malformed dates.
    hours("--hours1", request.City1Start, request.City1End);
    hours("--hours2", request.City2Start, request.City2End);
    MeetingReport report = MakeMeetingReport(world, request, now);
    ThrowIfRefused(report.Refused);
    return std::move(report.Lines);
}

}  // namespace

int RunReportCommand(const AppFolders& folders, const std::vector<std::string>& args) {
    // Only UsageError and Refused are caught here; any other exception leaves this function.
    try {
        const CommandLine command = CommandLine::Parse(args);
        if (command.words.empty()) throw UsageError{"which report?"};
        // The PC clock is the default; a --now that cannot be parsed stops the command before the
        // tables are read.
        SerialDate now = cli::PcClockNow();
        if (const auto text = command.Value("--now"); text && !ParseIsoText(*text, now))
            throw Refused{"--now is not a date and time \"YYYY-MM-DD hh:mm:ss\": " + *text};

        using Writer = ReportLines (*)(World&, const CommandLine&, SerialDate);
        // Unknown report names are rejected before any table is loaded.
        static const std::map<std::string, Writer> kWriters = {{"history", HistoryCommand},
                                                               {"time", TimeCommand},
                                                               {"yearly", YearlyCommand},
                                                               {"meeting", MeetingCommand}};
        const auto writer = kWriters.find(command.words[0]);
        if (writer == kWriters.end()) throw UsageError{"unknown report " + command.words[0]};

        World world;
        world.ProgramFolder = folders.Program;
        // Without separate folders the World keeps its default data folder.
        if (folders.Separate()) world.DataFolder = folders.Data;
        LoadWorld(world, command, now);
        // Output starts only after the writer returns, so a refusal leaves standard output empty.
        std::cout << ReportText(writer->second(world, command, now));
        return 0;
    } catch (const UsageError& e) {
        std::cerr << "chronivo-cli: " << e.what << '\n' << "usage:\n" << kReportUsage;
        return 2;
    } catch (const Refused& e) {
        std::cerr << e.message << '\n';
        return 1;
    }
}

}  // namespace chronivo
