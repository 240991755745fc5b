#pragma once

// The settings file timezone.ini: one "Key=value" line per setting, read once at start-up and
// written whole at shutdown. Plain C++, so it runs without a display.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"

namespace chronivo {

inline constexpr const char* kSettingsFileName = "timezone.ini";
// The name Windows installations wrote; read when it is the only one there.
inline constexpr const char* kWindowsSettingsFileName = "TIMEZONE.INI";
// Place names and their IANA zone ids, one "name<TAB>zone id" a line, for the first start;
// after the links heading, old and alias zone ids, one "id<TAB>zone id" a line.
inline constexpr const char* kZoneIdFileName = "zone-ids.txt";
inline constexpr const char* kZoneIdLinksHeading = "# links";

// The settings file to read in `folder`: timezone.ini, or TIMEZONE.INI when only that exists.
std::filesystem::path SettingsFileToRead(const std::filesystem::path& folder);
// The settings file to write in `folder`: always timezone.ini.
std::filesystem::path SettingsFileToWrite(const std::filesystem::path& folder);

// Sets every setting, entry name, own name and selection and the weekday and month names to
// their defaults, then reads `file` if it exists. After reading it assigns the rows, derives
// the weekday numbers and the AM/PM marker and parses the three formats. Returns false, with
// only the defaults set, when there is no such file. Needs the city table read (for MapCity
// and the favorites' places). Throws FatalError("ReadIniFile") when the file exists but
// cannot be read.
bool ReadIniFile(World& world, const std::filesystem::path& file);
// ReadIniFile's work on the lines of a file already read. A value that cannot be used (a time
// format of more than 50 parts) leaves its setting at the default; the messages returned name
// each such key. Lines no setting takes are kept in Config.UnknownLines.
std::vector<std::string> ReadIniLines(World& world, const std::vector<std::string>& lines);

// The place of a system zone id through zone-ids.txt in the program folder (an old or alias id
// through its link): among the places of that zone the city table holds, the one the zone is
// named after, else a capital, else a distinct city, else the first listed. Empty when none.
std::string PlaceOfZone(const World& world, std::string_view zoneId);

// The settings of a first run without a settings file, on top of ReadIniFile's defaults:
// entry 1 the place of the system's time zone `systemZoneId` (PlaceOfZone; "GMT (UTC)" when no
// place is known for it), entry 2 GMT, well-known places for Local1..Local9, entries 1..6
// shown (without entry 2 when the own place is GMT itself); then rows, weekday numbers and
// formats as after reading a file.
void SetFirstStartSettings(World& world, std::string_view systemZoneId);
// Makes `place` the own place of a first start, showing the GMT row only when it is not GMT.
void SetFirstStartOwnPlace(World& world, const std::string& place);

// What start-up's reading of the settings did.
struct SettingsLoad {
    bool FileRead = false;  // false: the first-start settings are in force
    // Set when a settings file could not be used and was moved aside, is read-only, or held
    // values that could not be used (their defaults are in force): the message for the user.
    std::string Message;
};

// Why a settings file cannot be used at all (it cannot be read, is empty or is binary); empty
// when it can be read.
std::string UnusableSettingsReason(const std::filesystem::path& file);

// Whether the settings file `file` is read-only: it exists and has no write permission at all,
// or this user may not write it. Such a file is read but never replaced.
bool SettingsFileIsReadOnly(const std::filesystem::path& file);
// What start-up tells the user once about such a file.
std::string ReadOnlySettingsMessage(const std::filesystem::path& file);

// Start-up's reading: ReadIniFile from the folder the program writes to (World::WriteFolder), or
// the first-start settings when there is no settings file yet. A file that cannot be used
// (UnusableSettingsReason, or one whose selection leaves no row) is never overwritten: it is
// renamed to "<name>.bad" (".bad.2" and so on when that exists), and the first-start settings
// follow.
SettingsLoad LoadSettings(World& world, std::string_view systemZoneId);

// The whole text of the settings file, keys in their fixed order, LF line ends, the unknown
// lines of the file read back where they were (after the key they followed). `mainTop` and
// `mainLeft` are the main window's present position in twips. What a line cannot hold is
// dropped (SettingsFileText), so the text reads back as the same settings.
std::string FormatIniFile(const World& world, int mainTop, int mainLeft);

// Writes FormatIniFile to `file` through a temporary file beside it, so a failure never leaves
// a broken file. Writes nothing when entry 1 has no place and ProgramVersion is empty. Throws
// AbortError("Error while saving Timezone.ini : ...") when the file cannot be written.
void WriteIniFile(const World& world, const std::filesystem::path& file, int mainTop, int mainLeft);

// Shutdown's writing: WriteIniFile to timezone.ini in the folder the program writes to, unless
// that file is read-only (SettingsFileIsReadOnly).
void SaveSettings(const World& world, int mainTop, int mainLeft);

// The favorites as the settings file and the favorites' list files hold them: for favorite n,
// "Favorite" + n in three digits + "=" + its name, then "FavoriteCity" + n + "=" + its place's
// name (nothing for an unknown place).
std::vector<std::string> FavoriteLines(const World& world);
// The longest line of the settings file or a favorites list taken (characters); the rest of a
// longer line is dropped.
inline constexpr std::size_t kMaxSettingsLineLength = 4096;

// The text of a settings file or a favorites list of `lines`: each cut to
// kMaxSettingsLineLength characters, as the reader cuts it, and written as TextFileContent.
std::string SettingsFileText(const std::vector<std::string>& lines);

// Reads one such line into the favorites, growing the list to its number when it is longer;
// a place not in the city table becomes 0. False for any other line.
bool ReadFavoriteLine(World& world, std::string_view line);

// Fills the rows from the entries' selection: selected entries take rows 1, 2, ... in entry
// order (RowEntry, EntryRow, RowCount); unselected entries get row 0.
void AssignEntryRows(World& world);

// Sets every entry's EntrySelected from a list such as "1,2,3,4": each item that is a number
// above 0 and at most 11, rounded, selects that entry; other items are skipped. A list that
// selects nothing selects entry 1 alone.
void ParseSelectedEntries(EntryArray& entries, std::string_view list);

}  // namespace chronivo
