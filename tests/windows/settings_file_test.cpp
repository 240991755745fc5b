/*
 * Tests reading and writing the settings file timezone.ini. ReadIniFile first resets the world to
 * its defaults, then reads each line by its key's rule into settings, formats, day and month names
 * and entries. FormatIniFile renders the world back as text, and WriteIniFile writes that text
 * through a temporary file. LoadSettings and SaveSettings choose which file to read and write,
 * handle read-only files and fill in first-start places. Helpers give each test its own folder and
 * a world with the fixtures' city table and a clock fixed at kStartup, so date defaults are
 * predictable.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal_error.h"
#include "support/temp_files.h"
#include "support/without_root.h"
#include "ui/app_info.h"

namespace chronivo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

namespace fs = std::filesystem;

// Holds the city table, the zone-id mapping and a complete timezone.ini that must be written back
// byte for byte.
const fs::path kFixtures = fs::path(CHRONIVO_FIXTURES) / "settings";
// Both the start date and the world's clock return this moment, so defaults taken from the date,
// such as MapDate, compare equal to it.
const SerialDate kStartup = SerialDate::Compose(2024, 3, 15, 10, 20, 30);

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    // mkdtemp replaces the trailing XXXXXX in the buffer it is given and creates the folder, so
    // the pattern is passed as a writable string.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "chronivo-settings-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // Owner rights are added back first because one test leaves the folder without write rights,
    // which would stop remove_all deleting its files. The error_code overloads keep the destructor
    // from throwing.
    ~TempFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A world with the small city table of the settings fixtures, started at a fixed moment.
std::unique_ptr<World> MakeWorld(const fs::path& programFolder = kFixtures) {
    auto world = std::make_unique<World>();
    world->ProgramFolder = programFolder;
    world->StartupDate = kStartup;
    world->Now = [] { return kStartup; };
    world->Cities.ReadCountryList(kFixtures / "city.txt");
    return world;
}

// Reads `text` as a settings file.
std::unique_ptr<World> ReadText(const std::string& text) {
    TempFolder folder;
    WriteBytes(folder.path() / "timezone.ini", text);
    auto world = MakeWorld();
    EXPECT_TRUE(ReadIniFile(*world, folder.path() / "timezone.ini"));
    return world;
}

// Entries are numbered 1 to kEntryCount, and index 0 is not looked at.
std::vector<int> SelectedEntries(const World& world) {
    std::vector<int> selected;
    for (int e = 1; e <= kEntryCount; ++e)
        if (world.Entries[e].EntrySelected) selected.push_back(e);
    return selected;
}

// The search runs from a newline to '=', so a key matches whole, not as the start of a longer key;
// "SelectedEntries=1,3" comes back without its newline. The zeros fill the places where
// WriteIniFile is given MainTop and MainLeft.
std::string WrittenLine(const World& world, const std::string& key) {
    const std::string text = FormatIniFile(world, 0, 0);
    const std::size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return "<missing>";
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// ---- Defaults --------------------------------------------------------------------------

TEST(SettingsDefaults, MissingFileGivesDefaultsAndReadsNothing) {
    auto world = MakeWorld();
    // Left over from an earlier reading: a reading must start again from the defaults.
    world->Formats.UseAMPM = true;
    world->Config.CityFontSize = 30;
    world->Entries[4].EntryCityName = "Japan, Tokyo";
    world->Entries[4].EntrySelected = true;

    // A missing file makes ReadIniFile return false, yet the world is still reset: every value
    // below is the default, and entry 4 is neither named nor selected.
    EXPECT_FALSE(ReadIniFile(*world, kFixtures / "no-such-file.ini"));
    const Settings& s = world->Config;
    EXPECT_FALSE(world->Formats.UseAMPM);
    EXPECT_EQ(world->Formats.LastAMPMtype, "AM/PM");
    EXPECT_EQ(s.TimeFormat, "h.mm.ss on WWWW D. MMMM YYYY");
    EXPECT_EQ(s.CityFontName, "Comic Sans MS");
    EXPECT_EQ(s.CityFontSize, 10);
    EXPECT_EQ(s.TimeFontSize, 9);
    EXPECT_TRUE(s.CityFontBold);
    EXPECT_EQ(s.CityForeground, 16711680);
    EXPECT_EQ(s.CityBackground, 7798600);
    EXPECT_EQ(s.TimeForeground, 4194304);
    EXPECT_EQ(s.TimeBackground, 11927477);
    EXPECT_EQ(s.MapDate, kStartup);
    EXPECT_EQ(s.LastReportname, "TZREPORT.TXT");
    EXPECT_EQ(s.ShowMapTime, "Exact");
    EXPECT_EQ(s.CheckServerAt1, 0);
    EXPECT_TRUE(s.UseAllCities && s.UseAutomaticDownload && s.FirstTime);
    EXPECT_EQ(s.ServerAddress, kDefaultServerAddress);
    EXPECT_TRUE(world->Entries[4].EntryCityName.empty());
    EXPECT_TRUE(SelectedEntries(*world).empty());
}

TEST(SettingsDefaults, FileWithoutSelectedEntriesShowsNoEntry) {
    // Empty version values keep their defaults instead of becoming empty, and a file without a
    // SelectedEntries line has no rows.
    auto world = ReadText("MyLocal=Denmark, Copenhagen\nProgramVersion=\nTimezonetableVersion=\n");
    EXPECT_TRUE(SelectedEntries(*world).empty());
    EXPECT_EQ(world->Config.RowCount, 0);
    EXPECT_EQ(world->Config.ProgramVersion, "2.0");
    EXPECT_EQ(world->Config.TimezonetableVersion, "2006a1");
    EXPECT_EQ(world->Config.FirstWeekday, 2);  // Monday first by default
    // Weekdays count Sunday as 1, so a week starting on Monday (2) ends on Sunday (1).
    EXPECT_EQ(world->Config.LastWeekday, 1);
}

// ---- One line, one rule ----------------------------------------------------------------

struct LineCase {
    const char* text;
    std::function<void(const World&)> check;
};

// Examples of the planner-hour and number rules: "100" gives "10" and "07" gives "7". History
// years 0 and 3001, and text that is not digits, leave the year empty. "12.5" gives 12 and
// "32767.4" gives 32767, but "32767.6" rounds past what MapLeft takes and keeps the default 0.
// MainTop 99999999 and colour 4294967295 keep their defaults, while -1500 and a negative colour
// are kept.
TEST(SettingsLineRules, EachKeyReadsByItsRule) {
    // Keys match case-sensitively, so useampm is ignored. CheckServerAt1 keeps an accepted first
    // digit, so "52" gives 5, while "7", "0", "-1" and an empty value give 1; a missing line
    // leaves 0. An unknown AM/PM type such as "pm" falls back to "AM/PM".
    const std::vector<LineCase> cases = {
        // Flags count the first character only; font styles the whole rest of the line.
        {"UseAMPM=10", [](const World& w) { EXPECT_TRUE(w.Formats.UseAMPM); }},
        {"UseAMPM=01", [](const World& w) { EXPECT_FALSE(w.Formats.UseAMPM); }},
        {"useampm=1", [](const World& w) { EXPECT_FALSE(w.Formats.UseAMPM); }},
        {"CityFontBold=1 ", [](const World& w) { EXPECT_FALSE(w.Config.CityFontBold); }},
        {"TimeFontItalic=1", [](const World& w) { EXPECT_TRUE(w.Config.TimeFontItalic); }},
        {"ShowStateFlag=1x", [](const World& w) { EXPECT_TRUE(w.Config.ShowStateFlag); }},
        {"CheckServerAt1=7", [](const World& w) { EXPECT_EQ(w.Config.CheckServerAt1, 1); }},
        {"CheckServerAt1=-1", [](const World& w) { EXPECT_EQ(w.Config.CheckServerAt1, 1); }},
        {"CheckServerAt1=0", [](const World& w) { EXPECT_EQ(w.Config.CheckServerAt1, 1); }},
        {"CheckServerAt1=", [](const World& w) { EXPECT_EQ(w.Config.CheckServerAt1, 1); }},
        {"CheckServerAt1=52", [](const World& w) { EXPECT_EQ(w.Config.CheckServerAt1, 5); }},
        {"LastAMPMtype=am/pm", [](const World& w) { EXPECT_EQ(w.Formats.LastAMPMtype, "am/pm"); }},
        {"LastAMPMtype=pm", [](const World& w) { EXPECT_EQ(w.Formats.LastAMPMtype, "AM/PM"); }},
        // The clock format's own marker outranks the LastAMPMtype line.
        {"LastAMPMtype=a/p\nTimeFormat=hh:mm am/pm",
         [](const World& w) { EXPECT_EQ(w.Formats.LastAMPMtype, "am/pm"); }},
        // Meeting-planner hours: two characters, 0..24, else 7 or 24.
        {"City1Start=25", [](const World& w) { EXPECT_EQ(w.Config.City1Start, "7"); }},
        {"City2End=abc", [](const World& w) { EXPECT_EQ(w.Config.City2End, "24"); }},
        {"City1End=07", [](const World& w) { EXPECT_EQ(w.Config.City1End, "7"); }},
        {"City2Start=100", [](const World& w) { EXPECT_EQ(w.Config.City2Start, "10"); }},
        {"HistFromYear=0", [](const World& w) { EXPECT_EQ(w.Config.HistFromYear, ""); }},
        {"HistFromYear=3001", [](const World& w) { EXPECT_EQ(w.Config.HistFromYear, ""); }},
        {"HistToYear=2030", [](const World& w) { EXPECT_EQ(w.Config.HistToYear, "2030"); }},
        {"HistToYear=20x0", [](const World& w) { EXPECT_EQ(w.Config.HistToYear, ""); }},
        // Numbers: rounded into their field; one too large for it keeps the default.
        {"MainTop=99999999", [](const World& w) { EXPECT_EQ(w.Config.MainTop, 0); }},
        {"MainLeft=-1500", [](const World& w) { EXPECT_EQ(w.Config.MainLeft, -1500); }},
        {"MapTop=32767.4", [](const World& w) { EXPECT_EQ(w.Config.MapTop, 32767); }},
        {"MapLeft=32767.6", [](const World& w) { EXPECT_EQ(w.Config.MapLeft, 0); }},
        {"MapLeft=12.5", [](const World& w) { EXPECT_EQ(w.Config.MapLeft, 12); }},
        {"CityForeground=4294967295",
         [](const World& w) { EXPECT_EQ(w.Config.CityForeground, 16711680); }},
        {"TimeBackground=-2147483643",
         [](const World& w) { EXPECT_EQ(w.Config.TimeBackground, -2147483643); }},
        {"CityFontSize=9.75", [](const World& w) { EXPECT_EQ(w.Config.CityFontSize, 9.75); }},
        {"TimeFontSize=big", [](const World& w) { EXPECT_EQ(w.Config.TimeFontSize, 9); }},
        {"TimeFontSize=1e999", [](const World& w) { EXPECT_EQ(w.Config.TimeFontSize, 9); }},
        {"FirstDayOfWeek=Sunday",
         [](const World& w) {
             // Only the first three letters count, and only Sun or Mon is taken, so "Tue" keeps
             // Monday. A Sunday start numbers the week 1 to 7.
             EXPECT_EQ(w.Config.FirstDayOfWeek, "Sun");
             EXPECT_EQ(w.Config.FirstWeekday, 1);
             EXPECT_EQ(w.Config.LastWeekday, 7);
         }},
        {"FirstDayOfWeek=Tue", [](const World& w) { EXPECT_EQ(w.Config.FirstDayOfWeek, "Mon"); }},
        // Names replace the defaults only when given.
        {"Sat=", [](const World& w) { EXPECT_EQ(w.Names.ShortDayNames[6], "Sat"); }},
        {"MayS=Mai", [](const World& w) { EXPECT_EQ(w.Names.ShortMonthNames[5], "Mai"); }},
        {"MayL=Maj", [](const World& w) { EXPECT_EQ(w.Names.LongMonthNames[5], "Maj"); }},
        {"TimeFormat=", [](const World& w) { EXPECT_EQ(w.Config.TimeFormat, ""); }},
        {"ShowMapTime= Relative ",
         [](const World& w) { EXPECT_EQ(w.Config.ShowMapTime, "Relative"); }},
        {"ShowMapTime=relative", [](const World& w) { EXPECT_EQ(w.Config.ShowMapTime, "Exact"); }},
        {"MapTimezone=Japan, Tokyo",
         [](const World& w) {
             // The name is looked up in the city table; a name that is not there, as in the next
             // case, gives 0.
             EXPECT_EQ(w.Config.MapCity, w.Cities.GetCountryBinary("Japan, Tokyo"));
             EXPECT_NE(w.Config.MapCity, 0);
         }},
        {"MapTimezone=Atlantis", [](const World& w) { EXPECT_EQ(w.Config.MapCity, 0); }},
        {"CHV_Server=  https://x.example/ ",
         [](const World& w) { EXPECT_EQ(w.Config.ServerAddress, "https://x.example/"); }},
        // Days of notice before a clock change: 0..3660, else the default 7.
        // Written only when other than the default, as every key added since the first version.
        {"CHV_ChangeNoticeDays=0",
         [](const World& w) {
             // 0 is within range but is not the default, so it is written back.
             EXPECT_EQ(w.Config.ChangeNoticeDays, 0);
             EXPECT_NE(FormatIniFile(w, 0, 0).find("\nCHV_ChangeNoticeDays=0\n"),
                       std::string::npos);
         }},
        {"CHV_ChangeNoticeDays=7",
         [](const World& w) {
             EXPECT_EQ(w.Config.ChangeNoticeDays, 7);
             EXPECT_EQ(FormatIniFile(w, 0, 0).find("CHV_ChangeNoticeDays"), std::string::npos);
         }},
        {"CHV_ChangeNoticeDays=3660",
         [](const World& w) { EXPECT_EQ(w.Config.ChangeNoticeDays, 3660); }},
        {"CHV_ChangeNoticeDays=3661",
         [](const World& w) { EXPECT_EQ(w.Config.ChangeNoticeDays, 7); }},
        {"CHV_ChangeNoticeDays=-1",
         [](const World& w) { EXPECT_EQ(w.Config.ChangeNoticeDays, 7); }},
        // The planner's places are kept as text, and written only when there are any.
        {"CHV_PlannerPlaces= Japan, Tokyo;9;17 ",
         [](const World& w) {
             // Spaces around the value are trimmed before it is kept and written.
             EXPECT_EQ(w.Config.PlannerPlaces, "Japan, Tokyo;9;17");
             EXPECT_NE(FormatIniFile(w, 0, 0).find("\nCHV_PlannerPlaces=Japan, Tokyo;9;17\n"),
                       std::string::npos);
         }},
        {"CHV_PlannerPlaces=",
         [](const World& w) {
             EXPECT_EQ(FormatIniFile(w, 0, 0).find("CHV_PlannerPlaces"), std::string::npos);
         }},
        {"CHV_ChangeNoticeDays=week",
         [](const World& w) { EXPECT_EQ(w.Config.ChangeNoticeDays, 7); }},
        // Entry names; the later of two lines wins.
        {"Local1=United Kingdom, London\nLocal1=Japan, Tokyo",
         [](const World& w) { EXPECT_EQ(w.Entries[3].EntryCityName, "Japan, Tokyo"); }},
        {"Local9=Brazil, São Paulo",
         [](const World& w) { EXPECT_EQ(w.Entries[11].EntryCityName, "Brazil, São Paulo"); }},
        // Own names: never for entry 2; one- and two-digit entry numbers.
        {"Own2=Name", [](const World& w) { EXPECT_EQ(w.Entries[2].EntryOwnName, ""); }},
        {"Own10=Name", [](const World& w) { EXPECT_EQ(w.Entries[10].EntryOwnName, "Name"); }},
        {"Own1=Home", [](const World& w) { EXPECT_EQ(w.Entries[1].EntryOwnName, "Home"); }},
        {"Own12=Name\nOwn0=Name",
         [](const World& w) {
             // Own numbers are entry numbers, unlike LocalN, which fills entry N + 2: Local1 gives
             // entry 3 and Local9 entry 11. Neither 12 nor 0 names an entry.
             for (int e = 1; e <= kEntryCount; ++e) EXPECT_EQ(w.Entries[e].EntryOwnName, "");
         }},
    };
    // Each case reads a fresh file ending in a newline. SCOPED_TRACE puts the case's text into any
    // failure.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.text);
        c.check(*ReadText(std::string(c.text) + "\n"));
    }
}

TEST(SettingsLineRules, OverlongLinesAndFormatsAreCut) {
    // A format of megabytes froze the clocks: every tick rendered all of it.
    const std::string huge(5000000, 'x');
    // Each value is cut so that its whole line, key and '=' included, stays within
    // kMaxSettingsLineLength. "EditorPath=" is 11 characters and "Favorite001=" 12, hence the
    // subtractions. Formats are cut to kMaxPatternLength characters, counting their leading "'" or
    // "YYYY ", so the run of x's loses one or five more.
    auto world =
        ReadText("TimeFormat='" + huge + "'\nUTCTimeFormat=YYYY " + huge + "\nEditorPath=" + huge +
                 "\nFavorite001=" + huge + "\nSelectedEntries=1\n");
    const Settings& s = world->Config;
    EXPECT_EQ(s.TimeFormat, "'" + huge.substr(0, TimeFormats::kMaxPatternLength - 1));
    EXPECT_EQ(s.UTCTimeFormat, "YYYY " + huge.substr(0, TimeFormats::kMaxPatternLength - 5));
    EXPECT_EQ(s.EditorPath, huge.substr(0, kMaxSettingsLineLength - 11));
    ASSERT_EQ(s.Favorites.size(), 1u);
    EXPECT_EQ(s.Favorites[0].Name.size(), kMaxSettingsLineLength - 12);
    // The display of the cut format is exactly the run of x's after the quote, so rendering is
    // bounded by the cut.
    EXPECT_EQ(world->Formats.DisplayTime(kStartup, 0, 0, 1, std::nullopt),
              huge.substr(0, TimeFormats::kMaxPatternLength - 1));
    // Characters, not bytes: a cut never splits one.
    auto accented = ReadText("TZTimeFormat=" + [] {
        std::string e;
        // Each é is two bytes in UTF-8. A cut at kMaxPatternLength characters therefore keeps
        // twice that many bytes, with no half character.
        for (int i = 0; i < 300; ++i) e += "\xC3\xA9";
        return e;
    }() + "\n");
    EXPECT_EQ(accented->Config.TZTimeFormat.size(), 2u * TimeFormats::kMaxPatternLength);
}

// MapDate takes a date and a time, and a trailing DST sets MapDateDST. A value without a full
// date, even an empty one, keeps the startup date. "xx:45:00" loses its hour and gives 00:45:00.
TEST(SettingsLineRules, MapDate) {
    const struct {
        const char* value;
        SerialDate expected;
        bool dst;
    } cases[] = {
        {"2006-05-01 13:45:00 DST", SerialDate::Compose(2006, 5, 1, 13, 45, 0), true},
        {"2006-05-01 13:45:07", SerialDate::Compose(2006, 5, 1, 13, 45, 7), false},
        {"2006", kStartup, false},
        {"", kStartup, false},
        // A time field that is not a number is left out.
        {"2006-05-01 xx:45:00", SerialDate::Compose(2006, 5, 1, 0, 45, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto world = ReadText(std::string("MapDate=") + c.value + "\n");
        EXPECT_EQ(world->Config.MapDate.ToIsoText(), c.expected.ToIsoText());
        EXPECT_EQ(world->Config.MapDateDST, c.dst);
    }
    // Writing puts the DST marker back after the time.
    auto world = ReadText("MapDate=2006-05-01 13:45:00 DST\n");
    EXPECT_EQ(WrittenLine(*world, "MapDate"), "MapDate=2006-05-01 13:45:00 DST");
}

// ---- Selection and rows ----------------------------------------------------------------

TEST(SettingsSelection, ListSelectsEntriesAndRowsFollowEntryOrder) {
    const struct {
        const char* list;
        std::vector<int> rows;  // entries of rows 1, 2, ...
        const char* written;
    } cases[] = {
        {"3,1", {1, 3}, "SelectedEntries=1,3"},
        {"1,x,12,4", {1, 4}, "SelectedEntries=1,4"},
        {"", {1}, "SelectedEntries=1"},
        {"0,-3,abc", {1}, "SelectedEntries=1"},
        {"2.6, 10.5 ,11", {3, 10, 11}, "SelectedEntries=3,10,11"},
        {"11,10,9,8,7,6,5,4,3,2,1",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         "SelectedEntries=1,2,3,4,5,6,7,8,9,10,11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto world = ReadText(std::string("SelectedEntries=") + c.list + "\n");
        const Settings& s = world->Config;
        ASSERT_EQ(s.RowCount, static_cast<int>(c.rows.size()));
        for (int row = 1; row <= kEntryCount; ++row) {
            // Rows past RowCount hold 0, and each used row's entry points back to it through
            // EntryRow.
            const int entry = row <= s.RowCount ? c.rows[row - 1] : 0;
            EXPECT_EQ(s.RowEntry[row], entry) << "row " << row;
            if (entry != 0) {
                EXPECT_EQ(world->Entries[entry].EntryRow, row);
            }
        }
        // An unselected entry has no row.
        for (int e = 1; e <= kEntryCount; ++e)
            if (!world->Entries[e].EntrySelected) {
                EXPECT_EQ(world->Entries[e].EntryRow, 0);
            }
        EXPECT_EQ(WrittenLine(*world, "SelectedEntries"), c.written);
    }
}

TEST(SettingsSelection, AssignEntryRowsClearsRowsOfAnEarlierSelection) {
    auto world = ReadText("SelectedEntries=1,2,3,4,5\n");
    world->Entries[2].EntrySelected = false;
    world->Entries[5].EntrySelected = false;
    AssignEntryRows(*world);
    EXPECT_EQ(world->Config.RowCount, 3);
    EXPECT_EQ(world->Config.RowEntry[3], 4);
    EXPECT_EQ(world->Config.RowEntry[4], 0);
    EXPECT_EQ(world->Entries[5].EntryRow, 0);
}

// ---- Numbered lines --------------------------------------------------------------------

TEST(SettingsNumberedLines, ServersAreNumberedAnewWhenWritten) {
    // Only two-digit numbers from 01 name servers. A server sits at its number minus one, and the
    // list grows to the highest, so Server09 makes nine places with five.example at index 4.
    // Server00, Server1x and Server7 add none.
    auto world = ReadText(
        "Server09=nine.example\nServer02=two.example\nServer05=five.example\n"
        "Server00=zero.example\nServer1x=bad.example\nServer7=short.example\n");
    EXPECT_EQ(world->Config.TimeServers.size(), 9u);
    EXPECT_EQ(world->Config.TimeServers[4], "five.example");
    // Writing skips the empty places and numbers the rest from 01 in their order, so three names
    // give Server01 to Server03 only.
    const std::string text = FormatIniFile(*world, 0, 0);
    EXPECT_NE(text.find("\nServer01=two.example\nServer02=five.example\nServer03=nine.example\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Server04"), std::string::npos);
}

TEST(SettingsNumberedLines, FavoritesKeepTheirNumbersAndPlaces) {
    // Favorites take three-digit numbers, each at its number minus one. A city not in the table
    // gives index 0. Favorite301 and the two-digit Favorite02 are not taken as favorites.
    auto world = ReadText(
        "Favorite003=Office\nFavoriteCity003=Japan, Tokyo\nFavoriteCity001=Atlantis\n"
        "Favorite301=Too many\nFavorite02=Short\n");
    const Settings& s = world->Config;
    ASSERT_EQ(s.Favorites.size(), 3u);
    EXPECT_EQ(s.Favorites[2].Name, "Office");
    EXPECT_EQ(s.Favorites[2].CityIndex, world->Cities.GetCountryBinary("Japan, Tokyo"));
    EXPECT_EQ(s.Favorites[0].CityIndex, 0);
    // Lines of no favorite this version keeps are written back after the line they followed.
    const std::string text = FormatIniFile(*world, 0, 0);
    // Every favorite up to the highest is written as a name line and a city line, with gaps left
    // empty. The two untaken lines follow FavoriteCity001, as they did in the file read.
    EXPECT_NE(text.find("\nFavorite001=\nFavoriteCity001=\nFavorite301=Too many\n"
                        "Favorite02=Short\nFavorite002=\nFavoriteCity002=\n"
                        "Favorite003=Office\nFavoriteCity003=Japan, Tokyo\n"),
              std::string::npos)
        << text;
}

// ---- The whole file --------------------------------------------------------------------

TEST(SettingsFile, ReadThenWriteGivesTheSameFileByteForByte) {
    // The fixture is a complete settings file, so every value read must be written back in the
    // same place and form.
    auto world = MakeWorld();
    ASSERT_TRUE(ReadIniFile(*world, kFixtures / "timezone.ini"));
    const Settings& s = world->Config;
    // A few values that only a correct reading carries through.
    EXPECT_EQ(world->Names.LongDayNames[6], "lørdag");
    EXPECT_EQ(world->Formats.LastAMPMtype, "a/p");
    EXPECT_EQ(world->Formats.Parts(3).back().text, ")");
    EXPECT_EQ(s.CityFontSize, 9.75);
    EXPECT_EQ(world->Entries[10].EntryCityName, "Atlantis, Poseidonia");
    EXPECT_EQ(s.RowEntry[6], 10);
    EXPECT_EQ(s.ChangeNoticeDays, 14);

    TempFolder folder;
    const fs::path written = folder.path() / "timezone.ini";
    // The main window position written is the one read, so those lines match too.
    WriteIniFile(*world, written, s.MainTop, s.MainLeft);
    EXPECT_EQ(ReadBytes(written), ReadBytes(kFixtures / "timezone.ini"));
}

TEST(SettingsFile, WindowsFileIsReadAndRewrittenAsUtf8WithLf) {
    TempFolder folder;
    // Only the old upper-case name, in Windows-1252 with CR LF.
    WriteBytes(folder.path() / "TIMEZONE.INI",
               "MyLocal=Brazil, S\xE3o Paulo\r\nSat=l\xF8r\r\nSelectedEntries=1\r\n");
    // Only the old upper-case name exists, and LoadSettings reads it, turning its Windows-1252
    // letters into the UTF-8 text checked below.
    auto world = MakeWorld(folder.path());
    LoadSettings(*world, "Europe/Copenhagen");
    EXPECT_EQ(world->Entries[1].EntryCityName, "Brazil, São Paulo");
    EXPECT_EQ(world->Names.ShortDayNames[6], "lør");

    SaveSettings(*world, 0, 0);
    const std::string text = ReadBytes(folder.path() / "timezone.ini");
    // rfind at position 0 is a starts-with check: the saved file begins with the own place in
    // UTF-8.
    EXPECT_EQ(text.rfind("MyLocal=Brazil, S\xC3\xA3o Paulo\n", 0), 0u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // From now on the new name is the one read.
    EXPECT_EQ(SettingsFileToRead(folder.path()), folder.path() / "timezone.ini");
}

// MakeWorld reads no file, so there is no own place, and the version is cleared. With both
// missing, no file is created.
TEST(SettingsWrite, NothingIsWrittenWithoutOwnPlaceAndVersion) {
    TempFolder folder;
    auto world = MakeWorld(folder.path());
    world->Config.ProgramVersion.clear();
    SaveSettings(*world, 0, 0);
    EXPECT_FALSE(fs::exists(folder.path() / "timezone.ini"));
}

// A failed write reports itself and leaves the file that was there untouched.
void ExpectFailedWriteKeepsOldFile(const World& world, const fs::path& file) {
    const std::string old = "MyLocal=Japan, Tokyo\n";
    WriteBytes(file, old);
    try {
        WriteIniFile(world, file, 0, 0);
        FAIL() << "the write did not fail";
    } catch (const AbortError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Error while saving Timezone.ini : ", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(ReadBytes(file), old);
}

TEST(SettingsWrite, UnwritableFolderLeavesOldFileIntact) {
    TempFolder folder;
    auto world = MakeWorld();
    ASSERT_TRUE(ReadIniFile(*world, kFixtures / "timezone.ini"));
    const fs::path file = folder.path() / "timezone.ini";
    const std::string old = "MyLocal=Japan, Tokyo\n";
    WriteBytes(file, old);
    test::GiveToUnprivilegedUser(folder.path());
    // The folder keeps read and search rights but loses write rights, so no new file can be made
    // in it while the file itself stays writable.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Root rights would override the folder's, so the write runs without them. The exception is
    // caught inside and its message returned as text.
    const std::string failure = test::RunWithoutRoot([&]() -> std::string {
        try {
            WriteIniFile(*world, file, 0, 0);
        } catch (const AbortError& e) {
            return e.what();
        }
        return "the write did not fail";
    });
    EXPECT_EQ(failure.rfind("Error while saving Timezone.ini : ", 0), 0u) << failure;
    EXPECT_EQ(ReadBytes(file), old);
}

TEST(SettingsWrite, FailedTemporaryFileLeavesOldFileIntact) {
    // The temporary file beside a file whose name already has the longest length the file
    // system allows cannot be created, whatever the user's rights.
    TempFolder folder;
    auto world = MakeWorld();
    ASSERT_TRUE(ReadIniFile(*world, kFixtures / "timezone.ini"));
    ExpectFailedWriteKeepsOldFile(*world, folder.path() / std::string(255, 's'));
}

TEST(SettingsWrite, ReadOnlyFileIsReadNeverReplacedAndStartUpSaysSo) {
    TempFolder folder;
    const fs::path file = folder.path() / "timezone.ini";
    fs::copy_file(kFixtures / "timezone.ini", file);
    const std::string old = ReadBytes(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto world = MakeWorld(folder.path());

    // A read-only file is still read, and the load carries the read-only message.
    const SettingsLoad load = LoadSettings(*world, "Europe/Copenhagen");
    EXPECT_TRUE(load.FileRead);
    EXPECT_EQ(load.Message, ReadOnlySettingsMessage(file));
    EXPECT_NE(load.Message.find("read-only"), std::string::npos);

    world->Config.MainTop = 12345;
    // Though MainTop and the position differ, the file's bytes and rights stay as they were.
    SaveSettings(*world, 600, 900);
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Writable again: saved as usual, and nothing is said.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    auto again = MakeWorld(folder.path());
    EXPECT_TRUE(LoadSettings(*again, "Europe/Copenhagen").Message.empty());
    SaveSettings(*again, 600, 900);
    EXPECT_NE(ReadBytes(file), old);
}

TEST(SettingsFile, DataFolderHoldsTheSettingsWhenTheProgramFolderIsReadOnly) {
    TempFolder program;
    TempFolder data;
    fs::copy_file(kFixtures / "zone-ids.txt", program.path() / "zone-ids.txt");
    WriteBytes(program.path() / "timezone.ini", "MyLocal=Japan, Tokyo\nSelectedEntries=1\n");
    WriteBytes(data.path() / "timezone.ini",
               "MyLocal=Brazil, S\xC3\xA3o Paulo\nSelectedEntries=1\n");
    // Both folders hold a timezone.ini with different own places. With DataFolder set, the data
    // folder's file is read and saved to, and the program folder's file stays as written.
    auto world = MakeWorld(program.path());
    world->DataFolder = data.path();

    EXPECT_TRUE(LoadSettings(*world, "Europe/London").FileRead);
    EXPECT_EQ(world->Entries[1].EntryCityName, "Brazil, São Paulo") << "the user's own settings";
    SaveSettings(*world, 0, 0);
    EXPECT_EQ(ReadBytes(program.path() / "timezone.ini"),
              "MyLocal=Japan, Tokyo\nSelectedEntries=1\n");
    // MainTop= appears only once SaveSettings has written the data folder's file.
    EXPECT_NE(ReadBytes(data.path() / "timezone.ini").find("MainTop="), std::string::npos);
}

// ---- First start -----------------------------------------------------------------------

TEST(SettingsFirstStart, OwnPlaceComesFromTheSystemZone) {
    // The system zone name is mapped to the own place. A name missing from the mapping, a mapped
    // place missing from the city table, and an empty name all give GMT (UTC).
    const struct {
        const char* zone;
        const char* own;
    } cases[] = {
        {"Europe/Copenhagen", "Denmark, Copenhagen"},  // the capital, not the alias listed first
        {"America/Los_Angeles", "USA - California, Los Angeles"},  // the distinct city
        {"America/Sao_Paulo", "Brazil, São Paulo"},                // only an alias is mapped
        {"America/New_York", "USA - New York, New York"},  // the zone's own city, not the capital
        {"US/Eastern", "USA - New York, New York"},        // an old name, through its link
        {"UTC", "GMT (UTC)"},
        {"Europe/Oslo", "GMT (UTC)"},  // mapped place not in the table
        {"Mars/Olympus_Mons", "GMT (UTC)"},
        {"", "GMT (UTC)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        auto world = MakeWorld();
        // Reading a missing file resets the world to its defaults before the first-start settings
        // are applied.
        ReadIniFile(*world, kFixtures / "no-such-file.ini");
        SetFirstStartSettings(*world, c.zone);
        EXPECT_EQ(world->Entries[1].EntryCityName, c.own);
        // GMT as the own place is not shown twice.
        EXPECT_EQ(world->Entries[kUtcEntry].EntrySelected, c.own != std::string("GMT (UTC)"));
    }
}

TEST(SettingsFirstStart, ShowsWellKnownPlacesAndWritesACompleteFile) {
    TempFolder folder;
    // The zone-id mapping is copied into the program folder, where LoadSettings finds it when no
    // settings file exists.
    fs::copy_file(kFixtures / "zone-ids.txt", folder.path() / "zone-ids.txt");
    auto world = MakeWorld(folder.path());
    LoadSettings(*world, "Europe/London");

    // London is the own place, so it is not repeated; places the table lacks are skipped.
    const std::vector<std::string> expected = {
        "United Kingdom, London",        "GMT (UTC)",    "USA - New York, New York",
        "USA - California, Los Angeles", "Japan, Tokyo", "Brazil, São Paulo"};
    for (int e = 1; e <= kEntryCount; ++e) {
        const std::string name = e <= 6 ? expected[e - 1] : "";
        EXPECT_EQ(world->Entries[e].EntryCityName, name) << "entry " << e;
    }
    EXPECT_EQ(SelectedEntries(*world), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(world->Config.RowCount, 6);
    EXPECT_TRUE(world->Config.FirstTime);
    EXPECT_EQ(world->Config.TimezonetableVersion, "2025b")
        << "the version the tables were made from";
    EXPECT_EQ(world->Config.FirstWeekday, 2);
    // Every format the reports use is readable from the start.
    for (int format = 1; format <= 3; ++format)
        EXPECT_FALSE(world->Formats.Parts(format).empty()) << "format " << format;

    // Saved with top 150 and left 300 and read back. Entry names match except the GMT entry, which
    // is not compared.
    SaveSettings(*world, 150, 300);
    auto reread = MakeWorld(folder.path());
    ASSERT_TRUE(ReadIniFile(*reread, folder.path() / "timezone.ini"));
    for (int e = 1; e <= kEntryCount; ++e)
        if (e != kUtcEntry) {
            EXPECT_EQ(reread->Entries[e].EntryCityName, world->Entries[e].EntryCityName);
        }
    EXPECT_EQ(reread->Config.MainTop, 150);
    EXPECT_EQ(reread->Config.TZTimeFormat, TimeFormats::kDefaultPatterns[2]);

    // Every fixed key is there, in the order of the complete fixture.
    const auto keysOf = [](const std::string& text) {
        std::vector<std::string> keys;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::string key = line.substr(0, line.find('='));
            // Numbered keys come and go with what they list; the CHV_ keys added since the
            // first version are written only when they differ from their defaults.
            const bool optional = key.rfind("CHV_", 0) == 0 && key != "CHV_Server";
            if (key.rfind("Own", 0) != 0 && key.rfind("Server", 0) != 0 &&
                key.rfind("Favorite", 0) != 0 && !optional)
                keys.push_back(key);
        }
        return keys;
    };
    EXPECT_EQ(keysOf(ReadBytes(folder.path() / "timezone.ini")),
              keysOf(ReadBytes(kFixtures / "timezone.ini")));
}

// ---- What the program does not know or cannot use -------------------------------------

TEST(SettingsFile, LinesNoSettingTakesAreWrittenBackWhereTheyWere) {
    // Comment lines, a blank line, an unknown key and Own2, which entry 2 never takes, keep their
    // places among the known lines. Local2, absent from the input, is written in its fixed place
    // right after them.
    const std::string text =
        "; my settings, edited by hand\n"
        "MyLocal=Japan, Tokyo\n"
        "; Local1 is my sister\n"
        "Local1=Brazil, S\xC3\xA3o Paulo\n"
        "ClockSkin=dark\n"
        "\n"
        "Own2=GMT has no own name\n"
        "Server01=time.test\n"
        "Server03=gone.test\n"
        "NewerKeyAfterAServerNumberedAnew=1\n"
        "SelectedEntries=1,3\n";
    auto world = ReadText(text);
    const std::string written = FormatIniFile(*world, 0, 0);
    EXPECT_EQ(written.rfind("; my settings, edited by hand\nMyLocal=Japan, Tokyo\n"
                            "; Local1 is my sister\nLocal1=Brazil, S\xC3\xA3o Paulo\n"
                            "ClockSkin=dark\n\nOwn2=GMT has no own name\nLocal2=\n",
                            0),
              0u)
        << written;
    EXPECT_NE(written.find("\nServer01=time.test\nServer02=gone.test\n"), std::string::npos);
    // Server03 is written as Server02: what followed it goes to the end.
    EXPECT_TRUE(written.ends_with("\nNewerKeyAfterAServerNumberedAnew=1\n")) << written;

    // Saved again and again, the file stays as it is from the first save on.
    const std::string second = FormatIniFile(*ReadText(written), 0, 0);
    EXPECT_EQ(FormatIniFile(*ReadText(second), 0, 0), second);
    // The comment line still sits directly above the Local1 it was written above.
    EXPECT_NE(second.find("\n; Local1 is my sister\nLocal1="), std::string::npos);
}

TEST(SettingsLineRules, FormatsThatCannotBeUsedFallBackToTheirDefaultsWithAMessage) {
    // More than 50 parts ended every start until the file was edited by hand.
    std::string manyParts;
    // 51 parts, one more than the 50 the message names.
    for (int i = 0; i < 51; ++i) manyParts += "h ";
    std::string longFormat;
    while (longFormat.size() < 4096) longFormat += "hh:";
    const struct {
        const char* key;
        std::string value;
    } cases[] = {
        {"TimeFormat", manyParts},
        {"UTCTimeFormat", longFormat},
        {"TZTimeFormat", manyParts},
    };
    // A default-constructed Settings holds the default formats to compare with.
    const Settings defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto world = MakeWorld();
        // ReadIniLines reads lines already split and returns the problems it met, without stopping
        // at them.
        const std::vector<std::string> problems =
            ReadIniLines(*world, {"MyLocal=Japan, Tokyo", std::string(c.key) + "=" + c.value,
                                  "Mon=man", "SelectedEntries=1"});
        // Each bad format gives one problem naming its key. The long format is also reported with
        // the "More than 50 parts" wording.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].rfind("The setting " + std::string(c.key) + " in timezone.ini", 0),
                  0u)
            << problems[0];
        EXPECT_NE(problems[0].find("More than 50 parts"), std::string::npos) << problems[0];
        // The rest of the file is read as usual; the format shows as its default does.
        EXPECT_EQ(world->Names.ShortDayNames[1], "man");
        EXPECT_EQ(world->Config.TimeFormat == defaults.TimeFormat &&
                      world->Config.UTCTimeFormat == defaults.UTCTimeFormat &&
                      world->Config.TZTimeFormat == defaults.TZTimeFormat,
                  true);
        // Under the default pattern "h.mm.ss on WWWW D. MMMM YYYY", kStartup displays as shown.
        EXPECT_EQ(world->Formats.DisplayTime(kStartup, 0, 0, 1, std::nullopt),
                  "10.20.30 on Friday 15. March 2024");
    }

    // Start-up says so once, and goes on with the file.
    TempFolder folder;
    WriteBytes(folder.path() / "timezone.ini",
               "MyLocal=Japan, Tokyo\nUTCTimeFormat=" + longFormat + "\nSelectedEntries=1\n");
    auto world = MakeWorld(folder.path());
    // Through LoadSettings, the problem becomes the load message while the file still counts as
    // read.
    const SettingsLoad load = LoadSettings(*world, "Europe/London");
    EXPECT_TRUE(load.FileRead);
    EXPECT_EQ(load.Message.rfind("The setting UTCTimeFormat in timezone.ini", 0), 0u)
        << load.Message;
    EXPECT_EQ(world->Entries[1].EntryCityName, "Japan, Tokyo");
}

}  // namespace
}  // namespace chronivo
