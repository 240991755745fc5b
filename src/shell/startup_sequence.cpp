#include "shell/startup_sequence.h"

#include "base/offset_text.h"
#include "shell/app_info.h"
#include "shell/flag_loading.h"
#include "shell/settings_file.h"

namespace chronivo {

void StartupSequence::Run() {
    state_.BestHeight = 7020;
    state_.FirstTrayRestore = true;
    state_.ErrorSeen = false;
    state_.StartupInProgress = true;

    window_.AddTrayIcon();

    // Defaults until the settings file is read.
    state_.LeftEdgeHide = true;
    world_.Config.UseAllCities = true;
    state_.UseAllChanged = false;
    world_.Config.ServerAddress = kDefaultServerAddress;

    world_.StartupDate = world_.Now();

    // First reading, without flags, so that the settings can name places.
    world_.Cities.ReadCountryList(CityFile());

    LoadSettings(world_, systemZoneId_);

    window_.SetCheckBoxesFromSettings();
    if (world_.Formats.LastAMPMtype.empty()) world_.Formats.LastAMPMtype = "AM/PM";
    window_.PositionWindow();

    window_.PaintMainWindow();

    // The flag table, so that the second reading of the city list finds the flags.
    InitializeFlags(world_, boxes_, mainWindow_);
    // The city list again, now with its flags; the historic table; the zone columns.
    world_.LoadTables();
    ResolveEntries();

    world_.Entries[kOwnEntry].EntryTime = world_.Now();
    window_.FillTimeZoneForm();
    state_.StartupInProgress = false;
}

void StartupSequence::ResolveEntries() {
    for (int e = 1; e <= kEntryCount; ++e) {
        Entry& entry = world_.Entries[e];
        const int city = world_.Cities.GetCountryBinary(entry.EntryCityName);
        if (city == 0) continue;
        entry.EntryCity = city;
        const std::string offset = world_.Cities.CityLine(city).substr(0, 7);
        entry.EntryStdOffset = LocaleTextToNumber(ToLocaleDecimal(offset, world_.DecimalSeparator),
                                                  world_.DecimalSeparator);
    }
}

}  // namespace chronivo
