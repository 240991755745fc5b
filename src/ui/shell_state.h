#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/serial_date.h"

namespace chronivo {

// The tool windows the tray icon can bring to the front, in the order it tries them.
enum class ToolWindowId {
    CityInfo,    // frmShow
    Map,         // frmMap
    MapColor,    // frmMapColor
    Calculator,  // frmEnterMyTime
    TableInfo,   // frmInfo
    Search,      // frmSearch
    Select,      // frmSelectZone
    Calendar,    // frmCalendar
};
inline constexpr int kToolWindowCount = 8;

// Which tool windows are open; each window sets its flag when it opens and clears it when it
// closes.
struct ToolWindowFlags {
    std::array<bool, kToolWindowCount> open{};

    bool IsOpen(ToolWindowId w) const { return open[static_cast<std::size_t>(w)]; }
    void SetOpen(ToolWindowId w, bool isOpen) { open[static_cast<std::size_t>(w)] = isOpen; }
};

// The window a tray click brings to the front: the first open tool window in tray order, or
// none (then it is the main window).
std::optional<ToolWindowId> FirstOpenToolWindow(const ToolWindowFlags& flags);

// The application shell's own state: the life-cycle flags of the main window and the settings
// it owns until the settings file takes them over.
struct ShellState {
    // Set before a fatal error box; from then on a tray click ends the program.
    bool ErrorSeen = false;
    // True from the first start-up step until the last one.
    bool StartupInProgress = false;
    // Tells the clock refresh to stop.
    bool ClocksStopped = false;
    // True until the first tray click that brings up the main window itself.
    bool FirstTrayRestore = true;
    bool LeftEdgeHide = true;
    // True while a tray click is handled, so that another one is not handled inside it.
    bool TrayBusy = false;
    // Height of the main window in twips for the number of rows in use.
    int BestHeight = 7020;

    ToolWindowFlags Open;

    // The world map. MapLoaded: the map window was loaded once (the island search needs it).
    // The view's width and centre when the map last closed (0 = none) are restored at its next
    // opening.
    bool MapLoaded = false;
    double MapViewWidth = 0;
    double MapViewCenterX = 0;
    double MapViewCenterY = 0;
};

}  // namespace chronivo
