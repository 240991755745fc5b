#pragma once

// Tables made from a tz database: the translation of a folder's tzdata.zi into the historic
// table, fitted to the engine, proved against the compiled zones of the same folder, and put in
// place of the tables in use as the table download does.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/serial_date.h"
#include "data/tz_convert.h"
#include "reports/table_changes.h"

namespace chronivo {

// The order of tz releases: year, then letters ("2025b" < "2026a" < "2026f" < "2026aa").
// Negative, nought or positive as strcmp; none when either is not a release name.
std::optional<int> CompareTzReleases(const std::string& a, const std::string& b);

// The historic table `converted` (for the places of the city list `cityFile`) shaped so that the
// engine ends every zone line and starts it as the tz database does: untils moved where the
// engine takes another DST at a line's end, and a line of fixed offset put in front of a zone
// line whose first moment the engine would read otherwise. `zoneinfo` holds the compiled zones,
// `now` is the engine's present. Returns why it could not be done, or nothing.
std::optional<std::string> ShapeHistoric(tz::Converted& converted,
                                         const std::filesystem::path& cityFile,
                                         const std::filesystem::path& zoneinfo, SerialDate now);

// The first step of ShapeHistoric alone: the untils moved until the engine ends every zone line
// at the instant the spans of `converted` name.
std::optional<std::string> CorrectUntils(tz::Converted& converted,
                                         const std::filesystem::path& cityFile, SerialDate now);

// Whether the tables of `tables` (city.txt, Historic.txt) agree, for every place named in
// `places` (place, zone id), with the compiled zones of `zoneinfo`: the UTC offset at every
// transition from 1900 to 2037 and the second before it, and between transitions; from 1970 the
// DST mark too, except near negative DST (which the tables write the other way round).
// The first disagreements, or none.
std::vector<std::string> VerifyTables(
    const std::filesystem::path& tables,
    const std::vector<std::pair<std::string, std::string>>& places,
    const std::filesystem::path& zoneinfo, SerialDate now, std::size_t maxReported = 5);

struct World;

// The distinct places of the tables in `tables` (read into `world`), in city-list order, with
// the zone id zone-ids.txt gives each; the lines of zone-ids.txt too when asked. False, with
// the reason in `problem`, when a place has no zone id or the map cannot be read.
bool TablesPlaces(const std::filesystem::path& tables, const World& world,
                  std::vector<std::pair<std::string, std::string>>& places,
                  std::vector<std::string>* zoneIdLines, std::string& problem);

struct TzImport {
    enum class Outcome { Updated, UpToDate, WouldUpdate, Refused };
    Outcome Result = Outcome::Refused;
    std::string VersionBefore, VersionAfter;
    std::string Reason;                // why it was refused
    std::vector<PlaceChange> Changes;  // from this year on, the places whose clocks change
    int ChangedPlaces() const;
};

// Brings the tables of folder `tables` (city.txt, Historic.txt, zone-ids.txt) to the tz release
// of `zoneinfo` (its tzdata.zi and compiled zones) when that is newer than the tables': converts,
// shapes, checks and proves the new historic table, then installs it with the zone-id map as one
// pair under the install journal. `checkOnly` stops before anything is written. The tables are
// left byte for byte as they were unless the result is Updated.
TzImport ImportTzdata(const std::filesystem::path& zoneinfo, const std::filesystem::path& tables,
                      bool checkOnly, SerialDate now);

// The tz release the tables of a folder were made from ("" when they name none).
std::string TablesTzRelease(const std::filesystem::path& tables);

}  // namespace chronivo
