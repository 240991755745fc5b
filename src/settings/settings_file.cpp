#include "settings/settings_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "base/text_writer.h"
#include "data/city_search.h"
#include "engine/zone_places.h"

namespace chronivo {
namespace {

constexpr const char* kReader = "ReadIniFile";
constexpr const char* kWriteFailure = "Error while saving Timezone.ini : ";
constexpr int kMaxTimeServers = 99;
constexpr int kMaxFavorites = 300;
constexpr const char* kGmtPlace = "GMT (UTC)";

// An entry, row, name or list number as the index of its array; callers have checked its range.
constexpr std::size_t Index(std::int64_t i) {
    return static_cast<std::size_t>(i);
}

// ---- Reading values ----------------------------------------------------------------------

// A decimal number with "." as decimal point, blanks around it allowed; nothing else may
// follow. Empty for any other text and for infinities.
std::optional<double> NumberOf(std::string_view text) {
    text = TrimBlanksAndTabs(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The number rounded to a whole number when it fits into [low, high]; otherwise `fallback`.
// A hand-edited value too large for its field (MainTop=99999999) so falls back to the default
// instead of overflowing.
std::int64_t WholeNumberOr(std::string_view text, std::int64_t low, std::int64_t high,
                           std::int64_t fallback) {
    const std::optional<double> n = NumberOf(text);
    if (!n || *n < static_cast<double>(low) - 0.5 || *n > static_cast<double>(high) + 0.5)
        return fallback;
    const std::int64_t rounded = RoundHalfEven(*n);
    return rounded < low || rounded > high ? fallback : rounded;
}

int Int16Or(std::string_view text, int fallback) {
    return static_cast<int>(WholeNumberOr(text, std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max(), fallback));
}

std::int32_t Int32Or(std::string_view text, std::int32_t fallback) {
    return static_cast<std::int32_t>(WholeNumberOr(text, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max(),
                                                   fallback));
}

double FontSizeOr(std::string_view text, double fallback) {
    const std::optional<double> n = NumberOf(text);
    return n && std::abs(*n) <= std::numeric_limits<float>::max() ? *n : fallback;
}

bool FirstCharIsOne(std::string_view rest) {
    return !rest.empty() && rest.front() == '1';
}

int DigitsValue(std::string_view s) {
    int v = 0;
    for (const char c : s) v = v * 10 + (c - '0');
    return v;
}

// ---- Writing values ----------------------------------------------------------------------

// Plain decimal text with "." as decimal point, as short as reads back the same: 10, 9.75.
std::string NumberText(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

std::string ThreeDigits(int n) {
    std::string s = std::to_string(n);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

// ---- Keys with a rule of their own -------------------------------------------------------

// Meeting-planner hours: the two characters after "=" as a number from 0 to 24, else
// `fallback`.
std::string WorkingHour(std::string_view rest, const char* fallback) {
    const std::optional<double> n = NumberOf(rest.substr(0, 2));
    if (!n || *n < 0 || *n > 24) return fallback;
    return NumberText(*n);
}

// A report year: the text when it is a number from 1 to 3000, else empty.
std::string ReportYear(std::string_view rest) {
    const std::optional<double> n = NumberOf(rest);
    if (!n || *n < 1 || *n > 3000) return {};
    return std::string(TrimBlanksAndTabs(rest));
}

// "YYYY-MM-DD HH:MM:SS", optionally followed by " DST". Too short a text means the start-up
// moment; a date part that is not all digits keeps the value in force; each time field counts
// only when it is all digits.
void ReadMapDate(World& world, std::string_view rest) {
    Settings& s = world.Config;
    s.MapDateDST = rest.size() >= 3 && rest.substr(rest.size() - 3) == "DST";
    if (rest.size() < 19) {
        s.MapDate = world.StartupDate;
        return;
    }
    const auto field = [&](std::size_t from, std::size_t length) {
        return rest.substr(from, length);
    };
    if (AllDigits(field(0, 4)) && AllDigits(field(5, 2)) && AllDigits(field(8, 2)))
        s.MapDate = SerialDate::Compose(DigitsValue(field(0, 4)), DigitsValue(field(5, 2)),
                                        DigitsValue(field(8, 2)));
    if (AllDigits(field(11, 2))) s.MapDate = s.MapDate.AddSeconds(DigitsValue(field(11, 2)) * 3600);
    if (AllDigits(field(14, 2))) s.MapDate = s.MapDate.AddSeconds(DigitsValue(field(14, 2)) * 60);
    if (AllDigits(field(17, 2))) s.MapDate = s.MapDate.AddSeconds(DigitsValue(field(17, 2)));
}

// "Own" + entry number + "=" + the entry's display name; entry 2 (UTC) has none. False when
// the line names no such entry.
bool ReadOwnName(World& world, std::string_view line) {
    if (line.size() < 4 || !AllDigits(line.substr(3, 1))) return false;
    const std::size_t digits = line.size() >= 5 && AllDigits(line.substr(4, 1)) ? 2 : 1;
    const int n = DigitsValue(line.substr(3, digits));
    if (n < 1 || n > kEntryCount || n == kUtcEntry) return false;
    const std::size_t from = 3 + digits + 1;
    world.Entries[Index(n)].EntryOwnName = line.size() > from ? std::string(line.substr(from)) : "";
    return true;
}

// A numbered line: `word` + `digits` digits + "=" + value. Empty when the line is not of that
// form or the number lies outside 1..`max`.
std::optional<int> NumberedKey(std::string_view line, std::string_view word, std::size_t digits,
                               int max) {
    const std::size_t equals = word.size() + digits;
    if (line.size() <= equals || line[equals] != '=' || line.substr(0, word.size()) != word)
        return std::nullopt;
    const std::string_view number = line.substr(word.size(), digits);
    if (!AllDigits(number)) return std::nullopt;
    const int n = DigitsValue(number);
    if (n < 1 || n > max) return std::nullopt;
    return n;
}

void GrowFavorites(Settings& s, int n) {
    if (static_cast<int>(s.Favorites.size()) < n) s.Favorites.resize(static_cast<std::size_t>(n));
}

// Lines whose key carries a number: Own n, Server nn, Favorite nnn, FavoriteCity nnn. False
// for any other line.
bool ReadNumberedLine(World& world, std::string_view line) {
    Settings& s = world.Config;
    if (line.substr(0, 3) == "Own") return ReadOwnName(world, line);
    if (auto n = NumberedKey(line, "Server", 2, kMaxTimeServers)) {
        if (static_cast<int>(s.TimeServers.size()) < *n)
            s.TimeServers.resize(static_cast<std::size_t>(*n));
        s.TimeServers[Index(*n - 1)] = line.substr(9);
        return true;
    }
    return ReadFavoriteLine(world, line);
}

// ---- The key table -----------------------------------------------------------------------

struct WriteContext {
    const World& world;
    int mainTop;
    int mainLeft;
};

// One key of the file: how its value is read from the text after "=" and written back.
struct KeyRule {
    std::string key;
    std::function<void(World&, std::string_view)> read;
    std::function<std::string(const WriteContext&)> write;
};

// A text setting taken as it stands.
KeyRule TextKey(std::string key, std::string Settings::*field) {
    return {std::move(key), [field](World& w, std::string_view rest) { w.Config.*field = rest; },
            [field](const WriteContext& c) { return c.world.Config.*field; }};
}

// A time format pattern, cut to the length a pattern may have.
KeyRule FormatKey(std::string key, std::string Settings::*field) {
    return {std::move(key),
            [field](World& w, std::string_view rest) {
                w.Config.*field = CutToLength(rest, TimeFormats::kMaxPatternLength);
            },
            [field](const WriteContext& c) { return c.world.Config.*field; }};
}

// A flag that is on when the first character after "=" is "1".
KeyRule FlagKey(std::string key, bool Settings::*field) {
    return {std::move(key),
            [field](World& w, std::string_view rest) { w.Config.*field = FirstCharIsOne(rest); },
            [field](const WriteContext& c) { return Flag(c.world.Config.*field); }};
}

// A font style, on only when the whole text after "=" is "1".
KeyRule StyleKey(std::string key, bool Settings::*field) {
    return {std::move(key),
            [field](World& w, std::string_view rest) { w.Config.*field = rest == "1"; },
            [field](const WriteContext& c) { return Flag(c.world.Config.*field); }};
}

KeyRule PositionKey(std::string key, int Settings::*field) {
    return {std::move(key),
            [field](World& w, std::string_view rest) { w.Config.*field = Int16Or(rest, 0); },
            [field](const WriteContext& c) { return std::to_string(c.world.Config.*field); }};
}

KeyRule ColourKey(std::string key, std::int32_t Settings::*field, std::int32_t fallback) {
    return {std::move(key),
            [field, fallback](World& w, std::string_view rest) {
                w.Config.*field = Int32Or(rest, fallback);
            },
            [field](const WriteContext& c) { return std::to_string(c.world.Config.*field); }};
}

KeyRule FontSizeKey(std::string key, double Settings::*field, double fallback) {
    return {std::move(key),
            [field, fallback](World& w, std::string_view rest) {
                w.Config.*field = FontSizeOr(rest, fallback);
            },
            [field](const WriteContext& c) { return NumberText(c.world.Config.*field); }};
}

KeyRule HourKey(std::string key, std::string Settings::*field, const char* fallback) {
    return {std::move(key),
            [field, fallback](World& w, std::string_view rest) {
                w.Config.*field = WorkingHour(rest, fallback);
            },
            [field](const WriteContext& c) { return c.world.Config.*field; }};
}

KeyRule YearKey(std::string key, std::string Settings::*field) {
    return {std::move(key),
            [field](World& w, std::string_view rest) { w.Config.*field = ReportYear(rest); },
            [field](const WriteContext& c) { return c.world.Config.*field; }};
}

// A display name that replaces the default only when the file gives one.
template <std::size_t N>
KeyRule NameKey(std::string key, std::array<std::string, N> NameTables::*table, int index) {
    return {std::move(key),
            [table, index](World& w, std::string_view rest) {
                if (!rest.empty()) (w.Names.*table)[Index(index)] = rest;
            },
            [table, index](const WriteContext& c) { return (c.world.Names.*table)[Index(index)]; }};
}

KeyRule EntryNameKey(std::string key, int entry) {
    return {
        std::move(key),
        [entry](World& w, std::string_view rest) { w.Entries[Index(entry)].EntryCityName = rest; },
        [entry](const WriteContext& c) { return c.world.Entries[Index(entry)].EntryCityName; }};
}

// The fixed keys in the order the file is written.
std::vector<KeyRule> MakeKeyTable() {
    using S = Settings;
    std::vector<KeyRule> t;
    t.push_back(EntryNameKey("MyLocal", kOwnEntry));
    for (int i = 1; i <= 9; ++i) t.push_back(EntryNameKey("Local" + std::to_string(i), i + 2));

    t.push_back({"UseAMPM",
                 [](World& w, std::string_view r) { w.Formats.UseAMPM = FirstCharIsOne(r); },
                 [](const WriteContext& c) { return Flag(c.world.Formats.UseAMPM); }});
    t.push_back({"LastAMPMtype",
                 [](World& w, std::string_view r) {
                     w.Formats.LastAMPMtype =
                         r == "am/pm" || r == "a/p" ? std::string(r) : std::string("AM/PM");
                 },
                 [](const WriteContext& c) { return c.world.Formats.LastAMPMtype; }});
    t.push_back(FlagKey("UseAllCities", &S::UseAllCities));
    t.push_back(TextKey("ProgramVersion", &S::ProgramVersion));
    t.push_back(TextKey("TimezonetableVersion", &S::TimezonetableVersion));
    t.push_back(
        {"CheckServerAt1",
         [](World& w, std::string_view r) {
             // Only the first character counts; anything but 1..5 starts the count anew.
             const char c = r.empty() ? ' ' : r.front();
             w.Config.CheckServerAt1 = c >= '1' && c <= '5' ? c - '0' : 1;
         },
         [](const WriteContext& c) { return std::to_string(c.world.Config.CheckServerAt1); }});

    static const char* const kShortDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const kLongDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
    static const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "MayS", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov",  "Dec"};
    static const char* const kLongMonths[] = {"January",   "February", "March",    "April",
                                              "MayL",      "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    for (int i = 1; i <= 7; ++i)
        t.push_back(NameKey(kShortDays[i - 1], &NameTables::ShortDayNames, i));
    for (int i = 1; i <= 7; ++i)
        t.push_back(NameKey(kLongDays[i - 1], &NameTables::LongDayNames, i));
    for (int i = 1; i <= 12; ++i)
        t.push_back(NameKey(kShortMonths[i - 1], &NameTables::ShortMonthNames, i));
    for (int i = 1; i <= 12; ++i)
        t.push_back(NameKey(kLongMonths[i - 1], &NameTables::LongMonthNames, i));

    t.push_back(FormatKey("TimeFormat", &S::TimeFormat));
    t.push_back(FormatKey("UTCTimeFormat", &S::UTCTimeFormat));
    t.push_back(FormatKey("TZTimeFormat", &S::TZTimeFormat));
    t.push_back(YearKey("HistFromYear", &S::HistFromYear));
    t.push_back(YearKey("HistToYear", &S::HistToYear));
    // The main window's position is its present one, handed over at shutdown.
    t.push_back({"MainTop", [](World& w, std::string_view r) { w.Config.MainTop = Int16Or(r, 0); },
                 [](const WriteContext& c) { return std::to_string(c.mainTop); }});
    t.push_back({"MainLeft",
                 [](World& w, std::string_view r) { w.Config.MainLeft = Int16Or(r, 0); },
                 [](const WriteContext& c) { return std::to_string(c.mainLeft); }});
    t.push_back(PositionKey("MapTop", &S::MapTop));
    t.push_back(PositionKey("MapLeft", &S::MapLeft));
    t.push_back({"FirstDayOfWeek",
                 [](World& w, std::string_view r) {
                     const std::string_view day = r.substr(0, 3);
                     if (day == "Mon" || day == "Sun") w.Config.FirstDayOfWeek = day;
                 },
                 [](const WriteContext& c) { return c.world.Config.FirstDayOfWeek; }});

    const Settings defaults;
    t.push_back(TextKey("CityFontName", &S::CityFontName));
    t.push_back(FontSizeKey("CityFontSize", &S::CityFontSize, defaults.CityFontSize));
    t.push_back(StyleKey("CityFontBold", &S::CityFontBold));
    t.push_back(StyleKey("CityFontItalic", &S::CityFontItalic));
    t.push_back(ColourKey("CityForeground", &S::CityForeground, defaults.CityForeground));
    t.push_back(ColourKey("CityBackground", &S::CityBackground, defaults.CityBackground));
    t.push_back(TextKey("TimeFontName", &S::TimeFontName));
    t.push_back(FontSizeKey("TimeFontSize", &S::TimeFontSize, defaults.TimeFontSize));
    t.push_back(StyleKey("TimeFontBold", &S::TimeFontBold));
    t.push_back(StyleKey("TimeFontItalic", &S::TimeFontItalic));
    t.push_back(ColourKey("TimeForeground", &S::TimeForeground, defaults.TimeForeground));
    t.push_back(ColourKey("TimeBackground", &S::TimeBackground, defaults.TimeBackground));

    t.push_back(TextKey("LastReportname", &S::LastReportname));
    t.push_back(FlagKey("UseAutomaticDownload", &S::UseAutomaticDownload));
    t.push_back({"EditorPath", [](World& w, std::string_view r) { w.Config.EditorPath = r; },
                 [](const WriteContext& c) {
                     return std::string(TrimBlanksAndTabs(c.world.Config.EditorPath));
                 }});
    t.push_back(FlagKey("FirstTime", &S::FirstTime));
    t.push_back(FlagKey("ShowStateFlag", &S::ShowStateFlag));
    t.push_back(HourKey("City1Start", &S::City1Start, "7"));
    t.push_back(HourKey("City1End", &S::City1End, "24"));
    t.push_back(HourKey("City2Start", &S::City2Start, "7"));
    t.push_back(HourKey("City2End", &S::City2End, "24"));
    t.push_back({"MapTimezone",
                 [](World& w, std::string_view r) {
                     w.Config.MapTimezone = r;
                     w.Config.MapCity = w.Cities.GetCountryBinary(r);
                 },
                 [](const WriteContext& c) { return c.world.Config.MapTimezone; }});
    t.push_back({"MapDate", ReadMapDate, [](const WriteContext& c) {
                     const Settings& s = c.world.Config;
                     return s.MapDate.ToIsoText() + (s.MapDateDST ? " DST" : "");
                 }});
    t.push_back({"ShowMapTime",
                 [](World& w, std::string_view r) {
                     w.Config.ShowMapTime =
                         TrimBlanksAndTabs(r) == "Relative" ? "Relative" : "Exact";
                 },
                 [](const WriteContext& c) { return c.world.Config.ShowMapTime; }});
    return t;
}

const std::vector<KeyRule>& KeyTable() {
    static const std::vector<KeyRule> table = MakeKeyTable();
    return table;
}

const KeyRule* FindKey(std::string_view key) {
    static const std::unordered_map<std::string_view, const KeyRule*> index = [] {
        std::unordered_map<std::string_view, const KeyRule*> m;
        for (const KeyRule& rule : KeyTable()) m.emplace(rule.key, &rule);
        return m;
    }();
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

// ---- Reading -----------------------------------------------------------------------------

void SetDefaults(World& world) {
    world.Config = Settings{};
    world.Config.MapDate = world.StartupDate;
    world.Names = NameTables{};
    world.Formats.UseAMPM = false;
    world.Formats.LastAMPMtype = "AM/PM";
    for (int e = 1; e <= kEntryCount; ++e) {
        Entry& entry = world.Entries[Index(e)];
        entry.EntryCityName.clear();
        entry.EntryOwnName.clear();
        entry.EntrySelected = false;
        entry.EntryRow = 0;
    }
}

// The message for a setting whose value cannot be used, so that its default is.
std::string DefaultUsedMessage(std::string_view key, std::string_view reason) {
    return "The setting " + std::string(key) + " in " + kSettingsFileName + " cannot be used (" +
           ShortenForMessage(reason) + "), so Chronivo uses its default instead.";
}

// Reads one line (cut to kMaxSettingsLineLength) into the settings. False when no setting
// takes it. A value that fails to read leaves its setting at the default and adds to
// `problems`.
bool ApplyLine(World& world, std::string_view line, std::vector<std::string>& problems) {
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
        const std::string_view key = line.substr(0, equals);
        if (const KeyRule* rule = FindKey(key)) {
            try {
                rule->read(world, line.substr(equals + 1));
            } catch (const std::exception& e) {
                problems.push_back(DefaultUsedMessage(key, e.what()));
            }
            return true;
        }
        if (key == "SelectedEntries") {
            ParseSelectedEntries(world.Entries, line.substr(equals + 1));
            return true;
        }
        if (key == "CHV_Server") {
            world.Config.ServerAddress = TrimBlanksAndTabs(line.substr(equals + 1));
            return true;
        }
        if (key == "CHV_ChangeNoticeDays") {
            world.Config.ChangeNoticeDays = static_cast<int>(WholeNumberOr(
                line.substr(equals + 1), 0, kMaxChangeNoticeDays, kDefaultChangeNoticeDays));
            return true;
        }
        if (key == "CHV_PlannerPlaces") {
            world.Config.PlannerPlaces = TrimBlanksAndTabs(line.substr(equals + 1));
            return true;
        }
        if (key == "CHV_FollowSystemTzdata") {
            world.Config.FollowSystemTzdata = FirstCharIsOne(line.substr(equals + 1));
            return true;
        }
    }
    return ReadNumberedLine(world, line);
}

// Parses a format the file gave; one that cannot be parsed (more than 50 parts) is replaced by
// its default, with a message naming its key.
void ParseFormatOrDefault(World& world, const char* key, std::string Settings::*field, int format,
                          std::vector<std::string>& problems) {
    std::string& pattern = world.Config.*field;
    try {
        world.Formats.ParseTimeFormat(pattern, format);
    } catch (const FatalError& e) {
        problems.push_back(DefaultUsedMessage(key, e.description()));
        pattern = Settings{}.*field;
        world.Formats.ParseTimeFormat(pattern, format);
    }
}

// What follows the lines of a file, and the first start's settings too: rows, weekday numbers,
// the AM/PM marker of the clock format, the parsed formats and the versions. Returns the
// messages about formats replaced by their defaults.
std::vector<std::string> FinishReading(World& world) {
    std::vector<std::string> problems;
    Settings& s = world.Config;
    AssignEntryRows(world);
    if (s.FirstDayOfWeek == "Sun") {
        s.FirstWeekday = 1;
        s.LastWeekday = 7;
    } else {
        s.FirstWeekday = 2;
        s.LastWeekday = 1;
    }
    ParseFormatOrDefault(world, "TimeFormat", &Settings::TimeFormat, 1, problems);
    s.UTCTimeFormat = MendedReportPattern(s.UTCTimeFormat);
    s.TZTimeFormat = MendedReportPattern(s.TZTimeFormat);
    ParseFormatOrDefault(world, "UTCTimeFormat", &Settings::UTCTimeFormat, 2, problems);
    ParseFormatOrDefault(world, "TZTimeFormat", &Settings::TZTimeFormat, 3, problems);
    world.Formats.DetectAmPmType(s.TimeFormat);
    if (s.ProgramVersion.empty()) s.ProgramVersion = Settings{}.ProgramVersion;
    if (s.TimezonetableVersion.empty()) s.TimezonetableVersion = Settings{}.TimezonetableVersion;
    return problems;
}

// ---- First start -------------------------------------------------------------------------

// Places most people want to see, in the order they fill Local1..Local9.
constexpr const char* kWellKnownPlaces[] = {
    "United Kingdom, London",
    "USA - New York, New York",
    "USA - California, Los Angeles",
    "Japan, Tokyo",
    "China, Beijing",
    "India, New Delhi",
    "Australia - New South Wales, Sydney",
    "United Arab Emirates, Dubai",
    "Brazil, São Paulo",
    "Germany, Berlin",
    "Russia, Moscow",
    "South Africa, Johannesburg",
};

// The tz database version the shipped tables were made from: the "# version " line that heads
// zone-ids.txt; empty when there is none.
std::string TablesVersion(const World& world) {
    const auto lines = ReadTextLines(world.TableFile(kZoneIdFileName));
    if (!lines) return {};
    for (const std::string& line : *lines) {
        if (line.empty() || line[0] != '#') break;
        if (line.rfind("# version ", 0) == 0)
            return std::string(TrimBlanksAndTabs(std::string_view(line).substr(10)));
    }
    return {};
}

}  // namespace

// ---- Public ------------------------------------------------------------------------------

std::filesystem::path SettingsFileToRead(const std::filesystem::path& folder) {
    const std::filesystem::path preferred = folder / kSettingsFileName;
    std::error_code ec;
    if (!std::filesystem::exists(preferred, ec) &&
        std::filesystem::exists(folder / kWindowsSettingsFileName, ec))
        return folder / kWindowsSettingsFileName;
    return preferred;
}

std::filesystem::path SettingsFileToWrite(const std::filesystem::path& folder) {
    return folder / kSettingsFileName;
}

namespace {

std::vector<std::string> ReadExistingIniFile(World& world, const std::filesystem::path& file) {
    std::string problem;
    const auto lines = ReadTextLines(file, problem);
    if (!lines) throw FatalError(kReader, "Cannot read " + file.string() + ": " + problem);
    return ReadIniLines(world, *lines);
}

}  // namespace

bool ReadIniFile(World& world, const std::filesystem::path& file) {
    SetDefaults(world);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    ReadExistingIniFile(world, file);
    return true;
}

std::vector<std::string> ReadIniLines(World& world, const std::vector<std::string>& lines) {
    SetDefaults(world);
    std::vector<std::string> problems;
    try {
        std::string lastKey;
        for (const std::string& wholeLine : lines) {
            // No setting needs more; a longer line is cut rather than carried into the windows.
            std::string line = CutToLength(wholeLine, kMaxSettingsLineLength);
            // A NUL cannot stand in the file written, so it is dropped here already: a key with
            // one inside reads as the key it will be saved as, not as an unknown line that
            // turns into that key, with a value never checked, at the next start.
            std::erase(line, '\0');
            if (ApplyLine(world, line, problems))
                lastKey = line.substr(0, line.find('='));
            else
                world.Config.UnknownLines.push_back({lastKey, std::move(line)});
        }
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& e) {
        throw FatalError(kReader, e.what());
    }
    std::vector<std::string> formatProblems = FinishReading(world);
    problems.insert(problems.end(), formatProblems.begin(), formatProblems.end());
    return problems;
}

std::string PlaceOfZone(const World& world, std::string_view zoneId) {
    const int place = PlaceOfZoneId(world, zoneId);
    return place == 0 ? std::string() : std::string(world.Cities.Name(place));
}

void SetFirstStartOwnPlace(World& world, const std::string& place) {
    world.Entries[kOwnEntry].EntryCityName = place;
    // GMT as the own place is the GMT row already.
    world.Entries[kUtcEntry].EntrySelected = place != kGmtPlace;
    AssignEntryRows(world);
}

void SetFirstStartSettings(World& world, std::string_view systemZoneId) {
    std::string own = PlaceOfZone(world, systemZoneId);
    if (own.empty() && world.Cities.GetCountryBinary(kGmtPlace) != 0) own = kGmtPlace;
    world.Entries[kOwnEntry].EntryCityName = own;
    world.Entries[kUtcEntry].EntryCityName = kGmtPlace;

    int next = 3;
    for (const char* place : kWellKnownPlaces) {
        if (next > kEntryCount) break;
        if (place == own || world.Cities.GetCountryBinary(place) == 0) continue;
        world.Entries[Index(next++)].EntryCityName = place;
    }
    for (int e = 1; e <= 6; ++e)
        world.Entries[Index(e)].EntrySelected = !world.Entries[Index(e)].EntryCityName.empty();
    if (own == kGmtPlace) world.Entries[kUtcEntry].EntrySelected = false;
    world.Config.FirstTime = true;
    // Every format the reports use starts readable; a settings file keeps what it says.
    world.Config.TimeFormat = TimeFormats::kDefaultPatterns[0];
    world.Config.UTCTimeFormat = TimeFormats::kDefaultPatterns[1];
    world.Config.TZTimeFormat = TimeFormats::kDefaultPatterns[2];
    if (const std::string version = TablesVersion(world); !version.empty())
        world.Config.TimezonetableVersion = version;
    FinishReading(world);
}

std::string UnusableSettingsReason(const std::filesystem::path& file) {
    std::string problem;
    const std::optional<std::string> read = ReadRegularFile(file, kMaxTextFileBytes, problem);
    if (!read) return problem;
    const std::string& bytes = *read;
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) return "it is empty";
    if (bytes.find('\0') != std::string::npos) return "it is not a text file";
    return {};
}

namespace {

// Renames a settings file that cannot be used so that the next write does not replace it.
// Empty when it could not be renamed.
std::filesystem::path SetAsideBadFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path kept = file;
    kept += ".bad";
    // An older bad file stays too: the user may still want what either holds.
    for (int n = 2; std::filesystem::exists(kept, ec); ++n) {
        kept = file;
        kept += ".bad." + std::to_string(n);
    }
    std::filesystem::rename(file, kept, ec);
    return ec ? std::filesystem::path() : kept;
}

}  // namespace

bool SettingsFileIsReadOnly(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // No write permission at all is the user's own choice even where it is not enforced (root).
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

std::string ReadOnlySettingsMessage(const std::filesystem::path& file) {
    return "The settings file " + file.string() +
           " is read-only. Chronivo uses the settings it holds, but the changes you make now "
           "will not be saved in it.";
}

SettingsLoad LoadSettings(World& world, std::string_view systemZoneId) {
    const std::filesystem::path file = SettingsFileToRead(world.WriteFolder());
    std::error_code ec;
    SettingsLoad result;
    if (std::filesystem::exists(file, ec)) {
        std::string reason = UnusableSettingsReason(file);
        if (reason.empty()) {
            SetDefaults(world);
            std::vector<std::string> messages = ReadExistingIniFile(world, file);
            if (world.Config.RowCount > 0) {
                result.FileRead = true;
                const std::filesystem::path target = SettingsFileToWrite(world.WriteFolder());
                if (SettingsFileIsReadOnly(target))
                    messages.push_back(ReadOnlySettingsMessage(target));
                for (const std::string& message : messages)
                    result.Message += (result.Message.empty() ? "" : "\n\n") + message;
                return result;
            }
            reason = "it selects no place to show";
        }
        const std::filesystem::path kept = SetAsideBadFile(file);
        const std::string name = file.filename().string();
        result.Message = "The settings file " + name + " could not be used: " + reason + ". " +
                         (kept.empty() ? "It could not be moved aside"
                                       : "It has been kept as " + kept.filename().string()) +
                         ", and Chronivo starts with new settings.";
    }
    SetDefaults(world);
    SetFirstStartSettings(world, systemZoneId);
    return result;
}

std::string SettingsFileText(const std::vector<std::string>& lines) {
    std::vector<std::string> cut;
    cut.reserve(lines.size());
    for (const std::string& line : lines) cut.push_back(CutToLength(line, kMaxSettingsLineLength));
    return TextFileContent(cut);
}

namespace {

// `lines` with the unknown lines of the file read put back: each after the line of the key it
// followed there, those at the top first, and those whose key is no longer written at the end.
std::vector<std::string> WithUnknownLines(const std::vector<std::string>& lines,
                                          const std::vector<Settings::UnknownLine>& unknown) {
    if (unknown.empty()) return lines;
    // The unknown lines by the key they followed, each list in file order; a key written twice
    // takes them at its first line.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byKey;
    for (std::size_t i = 0; i < unknown.size(); ++i) byKey[unknown[i].After].push_back(i);
    std::vector<bool> placed(unknown.size(), false);
    std::vector<std::string> merged;
    merged.reserve(lines.size() + unknown.size());
    const auto placeAfter = [&](std::string_view key) {
        const auto it = byKey.find(key);
        if (it == byKey.end()) return;
        for (const std::size_t i : it->second) {
            merged.push_back(unknown[i].Text);
            placed[i] = true;
        }
        byKey.erase(it);
    };
    placeAfter("");
    for (const std::string& line : lines) {
        merged.push_back(line);
        placeAfter(std::string_view(line).substr(0, line.find('=')));
    }
    for (std::size_t i = 0; i < unknown.size(); ++i)
        if (!placed[i]) merged.push_back(unknown[i].Text);
    return merged;
}

}  // namespace

std::string FormatIniFile(const World& world, int mainTop, int mainLeft) {
    const Settings& s = world.Config;
    const WriteContext context{world, mainTop, mainLeft};
    std::vector<std::string> lines;
    const auto put = [&lines](std::string_view key, std::string_view value) {
        lines.push_back(std::string(key) + "=" + std::string(value));
    };
    for (const KeyRule& rule : KeyTable()) put(rule.key, rule.write(context));

    for (int e = 1; e <= kEntryCount; ++e)
        if (e != kUtcEntry && !world.Entries[Index(e)].EntryOwnName.empty())
            put("Own" + std::to_string(e), world.Entries[Index(e)].EntryOwnName);

    std::string selected;
    for (int e = 1; e <= kEntryCount; ++e) {
        if (!world.Entries[Index(e)].EntrySelected) continue;
        if (!selected.empty()) selected += ",";
        selected += std::to_string(e);
    }
    put("SelectedEntries", selected);
    put("CHV_Server", TrimBlanksAndTabs(s.ServerAddress));
    // The keys added since are written only when they differ from their default, so that a
    // file of the defaults stays byte for byte as earlier versions wrote it.
    if (s.ChangeNoticeDays != kDefaultChangeNoticeDays)
        put("CHV_ChangeNoticeDays", std::to_string(s.ChangeNoticeDays));
    if (!s.PlannerPlaces.empty()) put("CHV_PlannerPlaces", s.PlannerPlaces);
    if (!s.FollowSystemTzdata) put("CHV_FollowSystemTzdata", Flag(false));

    // Servers are numbered anew, so gaps left by removed ones close up.
    int server = 0;
    for (const std::string& name : s.TimeServers)
        if (!name.empty()) put("Server" + TwoDigits(++server), name);

    for (std::string& line : FavoriteLines(world)) lines.push_back(std::move(line));
    return SettingsFileText(WithUnknownLines(lines, s.UnknownLines));
}

std::vector<std::string> FavoriteLines(const World& world) {
    const std::vector<Favorite>& favorites = world.Config.Favorites;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < favorites.size(); ++i) {
        const std::string number = ThreeDigits(static_cast<int>(i + 1));
        const int city = favorites[i].CityIndex;
        lines.push_back("Favorite" + number + "=" + favorites[i].Name);
        lines.push_back("FavoriteCity" + number + "=" +
                        std::string(city >= 1 && city <= world.Cities.CityCount()
                                        ? world.Cities.Name(city)
                                        : std::string_view()));
    }
    return lines;
}

bool ReadFavoriteLine(World& world, std::string_view line) {
    Settings& s = world.Config;
    if (auto f = NumberedKey(line, "Favorite", 3, kMaxFavorites)) {
        GrowFavorites(s, *f);
        // Carriage returns at the end are left over from a line ending, never part of a name;
        // kept, one fewer would come back from each save and read.
        std::string_view name = line.substr(12);
        while (!name.empty() && name.back() == '\r') name.remove_suffix(1);
        s.Favorites[Index(*f - 1)].Name = name;
        return true;
    }
    if (auto c = NumberedKey(line, "FavoriteCity", 3, kMaxFavorites)) {
        GrowFavorites(s, *c);
        s.Favorites[Index(*c - 1)].CityIndex = world.Cities.GetCountryBinary(line.substr(16));
        return true;
    }
    return false;
}

void WriteIniFile(const World& world, const std::filesystem::path& file, int mainTop,
                  int mainLeft) {
    if (world.Entries[kOwnEntry].EntryCityName.empty() && world.Config.ProgramVersion.empty())
        return;
    std::string text;
    try {
        text = FormatIniFile(world, mainTop, mainLeft);
    } catch (const std::exception& e) {
        throw AbortError(std::string(kWriteFailure) + e.what());
    }
    if (std::string why; !WriteFileAtomically(file, text, &why))
        throw AbortError(std::string(kWriteFailure) + "Cannot write " + file.string() + ": " + why);
}

void SaveSettings(const World& world, int mainTop, int mainLeft) {
    const std::filesystem::path file = SettingsFileToWrite(world.WriteFolder());
    // A settings file the user made read-only stays as it is (start-up has said so).
    if (SettingsFileIsReadOnly(file)) return;
    WriteIniFile(world, file, mainTop, mainLeft);
}

void AssignEntryRows(World& world) {
    Settings& s = world.Config;
    int n = 0;
    for (int e = 1; e <= kEntryCount; ++e) {
        Entry& entry = world.Entries[Index(e)];
        if (entry.EntrySelected) {
            s.RowEntry[Index(++n)] = e;
            entry.EntryRow = n;
        } else {
            entry.EntryRow = 0;
        }
    }
    s.RowCount = n;
    for (int row = n + 1; row <= kEntryCount; ++row) s.RowEntry[Index(row)] = 0;
}

void ParseSelectedEntries(EntryArray& entries, std::string_view list) {
    for (int e = 1; e <= kEntryCount; ++e) entries[Index(e)].EntrySelected = false;
    bool any = false;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::optional<double> n = NumberOf(list.substr(0, comma));
        if (n && *n > 0 && *n <= kEntryCount) {
            const std::int64_t e = RoundHalfEven(*n);
            if (e >= 1) {
                entries[Index(e)].EntrySelected = true;
                any = true;
            }
        }
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    if (!any) entries[kOwnEntry].EntrySelected = true;
}

}  // namespace chronivo
