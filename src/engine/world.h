#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/serial_date.h"
#include "data/city_table.h"
#include "data/flag_table.h"
#include "data/historic_table.h"
#include "engine/entries.h"
#include "engine/local_time.h"
#include "engine/name_tables.h"
#include "engine/settings.h"
#include "engine/system_zone.h"
#include "engine/time_format.h"

namespace chronivo {

class ZoneCache;

// Everything Chronivo knows about the world and the user's choices, owned in one place; windows
// and tools get it by reference.
struct World {
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The folder that holds the shipped tables: city.txt, Historic.txt, FLAG.INF, FLAG.ZIP,
    // zone-ids.txt and WorldMap/.
    std::filesystem::path ProgramFolder;
    // Where Chronivo writes its own files (the settings, reports, HistoricError.txt, sorted or
    // downloaded tables, the coloured map table) when the program folder is read-only; empty
    // when they go to the program folder.
    std::filesystem::path DataFolder;
    // Why no folder could be found to write in (AppFolders::Problem); start-up says so.
    std::string FolderProblem;

    // The folder the program's own files are written to: DataFolder, else ProgramFolder.
    const std::filesystem::path& WriteFolder() const {
        return DataFolder.empty() ? ProgramFolder : DataFolder;
    }
    // A file of the tables (`name` may hold a subfolder, "WorldMap/Country.dbf"): the copy in
    // the data folder when there is one (a sorted, downloaded or coloured table), else the
    // shipped one.
    std::filesystem::path TableFile(const std::filesystem::path& name) const;

    CityTable Cities;
    FlagTable Flags;
    HistoricTable Historic;
    NameTables Names;
    // The three parsed time formats; they render with Names.
    TimeFormats Formats{Names};
    Settings Config;
    EntryArray Entries;

    // True until the message that the system's DST could not be read has been shown once.
    bool ShowRegistryError = true;

    // When the program started; also the value of a date that means "none".
    SerialDate StartupDate;

    // The PC clock: local wall-clock time now. Tests put a fixed instant here.
    std::function<SerialDate()> Now;
    // The system clock in UTC now; the clocks take the present UTC from it. Tests put a fixed
    // instant here.
    std::function<SerialDate()> UtcNow;

    // The system's own time zone; null when it cannot be asked.
    std::shared_ptr<const SystemZone> SystemTimeZone;

    // Shows a message about the main window (the engine's only message, once per run).
    std::function<void(const std::string&)> ShowMessage;

    // The user's locale's decimal separator, for offset texts of the city lines.
    char DecimalSeparator = '.';

    // The local time of a place from UTC, or UTC from its local time, with the offsets, the DST
    // rules and the transition list in force. Throws FatalError("GetLocalDate") for a place
    // without historic data.
    LocalDate GetLocalDate(const LocalDateQuery& query);

    // Whether a place's clock shows the local time `local` once, never or twice, and at which
    // UTC instants; read from the answers from UTC, so that it holds wherever the clock jumps
    // (DST, a change of offset or of zone line, a move across the date line). Throws as
    // GetLocalDate does.
    LocalTimeInfo LookupLocal(int city, SerialDate local);

    // The UTC instant at which a place's zone line (0 = the first after its header line) ends,
    // as the engine evaluates that line for a question about the UTC instant `utc`; the DST in
    // force at a wall-clock until is read from the line's rules around that instant. Empty for a
    // line that runs to "max". Throws FatalError("GetLocalDate") as GetLocalDate does, and for a
    // line the place does not have.
    std::optional<SerialDate> ZoneLineUntil(int city, int line, SerialDate utc);
    // The first second after `utc` at which the place's answer from UTC may differ from its
    // answer at `utc`: every question from UTC in [utc, end) gets the same answer, so a walk from
    // end to end meets every change of the place's clock. INT64_MAX when it never changes;
    // empty when the engine cannot tell (a place with lines it cannot read). Throws as
    // GetLocalDate does.
    std::optional<std::int64_t> AnswerHoldsUntil(int city, SerialDate utc);
    // Whether the own place is on DST: by its rules, and near a change by the system's clock.
    bool CheckOwnPlaceDst(SerialDate utc, SerialDate dstStart, SerialDate dstEnd, double stdOffset,
                          double amount);

    // Reads the tables from the program folder as start-up does once the flag table is in
    // Flags: the city list with its flags, the historic table (linking the places), and the
    // zone columns. Returns the lines of HistoricError.txt, which is written unless `log` says
    // to skip it (tests reading a folder of the source tree).
    // The zone columns can be left blank by a caller that never shows a city line (a single
    // conversion from the command line), which saves asking the engine about every place.
    enum class HistoricErrorLog { Write, Skip };
    enum class ZoneColumns { Fill, Skip };
    std::vector<std::string> LoadTables(HistoricErrorLog log = HistoricErrorLog::Write,
                                        ZoneColumns columns = ZoneColumns::Fill);
    // LoadTables without the city list, for a caller that has read it already (with its flags).
    std::vector<std::string> LoadZoneTables(HistoricErrorLog log = HistoricErrorLog::Write,
                                            ZoneColumns columns = ZoneColumns::Fill);

    // Writes the offset and DST rules in force now into columns 1-59 of every city line.
    void FillZoneColumns();

private:
    // GetLocalDate beyond the answers kept from UTC: walks the place's zone lines.
    // `holdsUntil`, when given, receives the end of the stretch of UTC over which a question from
    // UTC gets this answer (INT64_MIN when it is not known).
    LocalDate EvaluateLocalDate(const LocalDateQuery& q, std::int64_t* holdsUntil = nullptr);
    // GetLocalDate from a local time other than the own place's: the walk's answer when it reads
    // the instant LookupLocal chooses, else the answer at that instant.
    LocalDate EvaluateFromLocal(const LocalDateQuery& q);
    // The place's offset text, kept per offset.
    std::string_view OffsetTextOf(int city, double stdOffset, bool marker);

    // The rule walks and texts compiled so far; it drops what the tables or settings outdate.
    std::unique_ptr<ZoneCache> zoneCache_;
};

}  // namespace chronivo
