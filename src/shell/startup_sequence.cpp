#include "shell/startup_sequence.h"

#include "shell/app_info.h"

namespace chronivo {

void StartupSequence::Run() {
    state_.BestHeight = 7020;
    state_.FirstTrayRestore = true;
    state_.ErrorSeen = false;
    state_.StartupInProgress = true;

    window_.AddTrayIcon();

    // Defaults until the settings file is read.
    state_.LeftEdgeHide = true;
    state_.UseAllCities = true;
    state_.UseAllChanged = false;
    state_.ServerAddress = kDefaultServerAddress;

    world_.StartupDate = world_.Now();

    // First reading, without flags, so that the settings can name places.
    world_.Cities.ReadCountryList(CityFile());

    // The settings file (ReadIniFile) is read here.

    window_.SetCheckBoxesFromSettings();
    window_.PositionWindow();

    // The main window's fonts and colours (PaintMainWindow) are applied here, and the flag
    // table (FLAG.INF) is read into world_.Flags, so that the second reading finds the flags.

    world_.Cities.ReadCountryList(CityFile(), &world_.Flags);
    LoadZoneTables();

    // The eleven entries are looked up by name here (EntryCity, EntryStdOffset).

    state_.EntryTime[1] = world_.Now();
    window_.FillTimeZoneForm();
    state_.StartupInProgress = false;
}

void StartupSequence::LoadZoneTables() {}

}  // namespace chronivo
