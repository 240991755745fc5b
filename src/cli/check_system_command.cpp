/*
 * Runs the system time zone check from the command line. It builds a World with the real clocks
 * and the platform zone, loads the tables, and reads the settings, falling back to first-start
 * settings for the system zone id when ReadIniFile fails. It then resolves entry 1's city and
 * standard offset, refreshes the present time and prints the check's lines. The exit status
 * depends on whether the check reports a match.
 */
#include "cli/check_system_command.h"

#include <QTimeZone>
#include <iostream>
#include <memory>

#include "base/offset_text.h"
#include "engine/present_time.h"
#include "engine/system_check.h"
#include "engine/world.h"
#include "platform/qt_system_zone.h"
#include "settings/settings_file.h"

namespace chronivo::cli {

int RunCheckSystem(const AppFolders& folders, const std::vector<std::string>& args) {
    std::filesystem::path settings = SettingsFileToRead(folders.Data);
    // Only the exact form "--settings FILE" is accepted; any other non-empty argument list is a
    // usage error.
    if (args.size() == 2 && args[0] == "--settings") {
        settings = args[1];
        if (!std::filesystem::exists(settings)) {
            std::cerr << "chronivo-cli: cannot read the settings file " << args[1] << '\n';
            return 1;
        }
    } else if (!args.empty()) {
        std::cerr << "usage:\n" << kCheckSystemUsage;
        return 1;
    }

    World world;
    world.ProgramFolder = folders.Program;
    if (folders.Separate()) world.DataFolder = folders.Data;
    world.StartupDate = PcClockNow();
    world.Now = PcClockNow;
    world.UtcNow = UtcClockNow;
    world.SystemTimeZone = std::make_shared<QtSystemZone>();
    world.LoadTables(World::HistoricErrorLog::Skip);
    if (!ReadIniFile(world, settings))
        SetFirstStartSettings(world, QTimeZone::systemTimeZoneId().toStdString());

    Entry& own = world.Entries[kOwnEntry];
    own.EntryCity = world.Cities.GetCountryBinary(own.EntryCityName);
    if (own.EntryCity > 0) {
        // The first seven characters of the city line are read as the standard offset, using the
        // world's decimal separator.
        const std::string offset = world.Cities.CityLine(own.EntryCity).substr(0, 7);
        own.EntryStdOffset = LocaleTextToNumber(offset, world.DecimalSeparator);
    }
    const SerialDate utc = RefreshPresentTime(world);
    const SystemZoneCheck check = CheckSystemSettings(world, world.SystemTimeZone.get(), utc);
    std::cout << JoinLines(check.Lines, "\n") << '\n';
    return check.Match ? 0 : 2;
}

}  // namespace chronivo::cli
