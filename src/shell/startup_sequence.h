#pragma once

#include <filesystem>
#include <string>

class QWidget;

#include "engine/world.h"
#include "ui/message_boxes.h"
#include "ui/shell_state.h"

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
    // Applies the fonts and colours of the settings to the clock rows.
    virtual void PaintMainWindow() = 0;
    // Refreshes the clock rows.
    virtual void FillTimeZoneForm() = 0;
};

// Looks the eleven entries up by name: their place and its standard offset now. An entry whose
// name is not found keeps its previous values.
void ResolveEntries(World& world);

// The main window's start-up, step by step, in the order the program depends on: the city list
// is read before anything that names a place, the flag table before the places get their
// flags, the zone tables after it. Run() throws on failure; the caller reports it as
// "Main window Form_Load" unless the failing procedure named itself.
class StartupSequence {
public:
    // `systemZoneId` is the desktop's IANA zone id; a first start without settings takes the own
    // place from it.
    StartupSequence(World& world, ShellState& state, StartupWindow& window, MessageBoxes& boxes,
                    QWidget* mainWindow, std::string systemZoneId)
        : world_(world),
          state_(state),
          window_(window),
          boxes_(boxes),
          mainWindow_(mainWindow),
          systemZoneId_(std::move(systemZoneId)) {}

    void Run();

private:
    std::filesystem::path CityFile() const { return world_.TableFile("city.txt"); }
    // A first start in a zone the zone-id map does not know: the own place becomes the first
    // distinct city whose offset and DST dates this year are the system zone's (it stays GMT
    // when none is).
    void TakeEquivalentOwnPlace();

    World& world_;
    ShellState& state_;
    StartupWindow& window_;
    MessageBoxes& boxes_;
    QWidget* mainWindow_;
    std::string systemZoneId_;
};

}  // namespace chronivo
