#pragma once

#include <filesystem>

#include "engine/world.h"
#include "shell/shell_state.h"

namespace chronivo {

// The start-up steps that act on the main window's widgets.
class StartupWindow {
public:
    virtual ~StartupWindow() = default;
    virtual void AddTrayIcon() = 0;
    // Sets chkUseAMPM and chkUseAllCities from the settings; a changed box runs its click
    // handling as a user click would.
    virtual void SetCheckBoxesFromSettings() = 0;
    // Puts the window where it goes at start: centred on the screen for now.
    virtual void PositionWindow() = 0;
    // Refreshes the clock rows.
    virtual void FillTimeZoneForm() = 0;
};

// The main window's start-up, step by step, in the order the program depends on: the city list
// is read before anything that names a place, the flag table before the city list's second
// reading, the zone tables after it. Run() throws on failure; the caller reports it as
// "Main window Form_Load" unless the failing procedure named itself.
class StartupSequence {
public:
    StartupSequence(World& world, ShellState& state, StartupWindow& window)
        : world_(world), state_(state), window_(window) {}

    void Run();

private:
    std::filesystem::path CityFile() const { return world_.ProgramFolder / "city.txt"; }
    // Reads the historic zone table and writes today's zone data into the city lines
    // (ReadHistoric, then FillZoneColumns). Neither table exists yet: this is their place in
    // the order, after the city list has been read with flags.
    void LoadZoneTables();

    World& world_;
    ShellState& state_;
    StartupWindow& window_;
};

}  // namespace chronivo
