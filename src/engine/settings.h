#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/serial_date.h"

namespace chronivo {

// Where the home page and the table downloads live until the setting CHV_Server names another
// server. ".example" is a reserved top-level domain, so this placeholder can never reach a
// stranger's site; it is replaced when the product's real address is fixed.
inline constexpr const char* kDefaultServerAddress = "https://chronivo.example/";

// A favorite place of the favorites window: the user's name for it and the place itself.
// The range and default of Settings::ChangeNoticeDays.
inline constexpr int kDefaultChangeNoticeDays = 7;
inline constexpr int kMaxChangeNoticeDays = 3660;

struct Favorite {
    std::string Name;
    int CityIndex = 0;  // 0 = the place is not in the city table
};

// The user's settings, each named after its key in timezone.ini; the defaults hold until the
// file has been read. The entries' names, own names and selection live in World::Entries, the
// weekday and month names in World::Names, UseAMPM and LastAMPMtype in World::Formats.
struct Settings {
    // Version of the program and of the tables last recorded.
    std::string ProgramVersion = "2.0";
    std::string TimezonetableVersion = "2006a1";
    // Starts left until the automatic check for newer tables; 0 = never counted down yet.
    int CheckServerAt1 = 0;
    bool UseAutomaticDownload = true;
    // At start, take the computer's tz database when it is a newer release than the tables.
    bool FollowSystemTzdata = true;
    // Base address of the product's web server. The ".example" domain is reserved, so the
    // placeholder can never reach a stranger's site.
    std::string ServerAddress = kDefaultServerAddress;
    // How many days ahead a coming clock change of a shown place is marked in the main window
    // and listed in the tray's tip; 0 = never.
    int ChangeNoticeDays = kDefaultChangeNoticeDays;

    // Lists of places include the alias cities.
    bool UseAllCities = true;
    // Run the check of the system's time zone at the next start.
    bool FirstTime = true;
    // Show a state or local flag instead of the country flag where the flag table has both.
    bool ShowStateFlag = false;

    // Patterns of the three time formats: the clocks, UTC times, the historic report.
    std::string TimeFormat = "h.mm.ss on WWWW D. MMMM YYYY";
    std::string UTCTimeFormat;
    std::string TZTimeFormat;

    // Years of the historic report: a number 1..3000 as text, or empty. HistToYear also
    // bounds open-ended rule ranges; empty = next year.
    std::string HistFromYear;
    std::string HistToYear;

    // Window positions in twips, each in the 16-bit range; MainTop = MainLeft = 0 centres the
    // main window.
    int MainTop = 0;
    int MainLeft = 0;
    int MapTop = 0;
    int MapLeft = 0;

    // "Mon" or "Sun"; the calendar's first and last weekday follow from it (1 = Sunday ..
    // 7 = Saturday; 0 until the settings have been read).
    std::string FirstDayOfWeek = "Mon";
    int FirstWeekday = 0;
    int LastWeekday = 0;

    // Fonts and colours of the main window's rows. Colours are Windows colour numbers: red in
    // the lowest byte, then green, then blue.
    std::string CityFontName = "Comic Sans MS";
    double CityFontSize = 10;
    bool CityFontBold = true;
    bool CityFontItalic = false;
    std::int32_t CityForeground = 16711680;  // blue
    std::int32_t CityBackground = 7798600;   // light green
    std::string TimeFontName = "Comic Sans MS";
    double TimeFontSize = 9;
    bool TimeFontBold = true;
    bool TimeFontItalic = false;
    std::int32_t TimeForeground = 4194304;   // dark blue
    std::int32_t TimeBackground = 11927477;  // pale green

    // Reports: the file name last used for saving one, and the program that opens them
    // (empty = the desktop's text editor).
    std::string LastReportname = "TZREPORT.TXT";
    std::string EditorPath;
    // The folder of the file last chosen in those dialogs; not saved.
    std::string LastReportFolder;
    // The favorites' list file last saved, kept apart from the report's so that neither save
    // dialog proposes the other's file; not saved.
    std::string LastListname = "Favorites.txt";
    std::string LastListFolder;

    // Working-day hours of the meeting planner's two places, as text ("7", "24"; empty until
    // the file says otherwise).
    std::string City1Start;
    std::string City1End;
    std::string City2Start;
    std::string City2End;
    // The places of the planner for many places with their working hours, as that window
    // writes them; empty = none kept.
    std::string PlannerPlaces;

    // The world map's last colouring: the place whose local time it used (MapCity is its
    // CityIndex, 0 when not found), the moment, and whether that moment was on DST.
    std::string MapTimezone;
    int MapCity = 0;
    SerialDate MapDate;
    bool MapDateDST = false;
    // "Exact" or "Relative".
    std::string ShowMapTime = "Exact";

    // Time server names; TimeServers[i - 1] is server i, so size() is TimeServerCount.
    std::vector<std::string> TimeServers;
    // Favorites[i - 1] is favorite i, so size() is FavoriteCount.
    std::vector<Favorite> Favorites;

    // Lines of the settings file that no setting takes (a newer version's keys, the user's
    // comments), written back as they were: each after the line of the key it followed in the
    // file (After, the text before its "="; empty for the top of the file).
    struct UnknownLine {
        std::string After;
        std::string Text;
    };
    std::vector<UnknownLine> UnknownLines;

    // The main window's rows, derived from the entries' selection: RowEntry[row] is the entry
    // shown in row 1..11 (0 = none; slot 0 unused), RowCount the rows in use.
    std::array<int, 12> RowEntry{};
    int RowCount = 0;
};

}  // namespace chronivo
