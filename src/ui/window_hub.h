#pragma once

#include <QString>
#include <string>

#include "ui/shell_state.h"

class QWidget;

namespace chronivo {

// What the world map shows when it comes up: the place it centres on (and measures distances
// from while it stays open), or the region it finds; neither: the view it had.
struct MapJump {
    std::string City;    // "Country, City" as the place lists show it
    std::string Island;  // a region name as the island search looked it up
};

// A region name looked up in the world map: the name as looked up and whether a region has it.
struct IslandLookup {
    std::string Name;
    bool Found = false;
};

// What the windows need from each other, which the program's wiring implements: placement over
// the main window, the open-window flags, and the row, map and search services the windows hand
// work to.
class WindowHub {
public:
    virtual ~WindowHub() = default;
    // The main window, to place the tool windows over it and centre messages.
    virtual QWidget* MainWindowWidget() = 0;
    // The shared picking state and window-open flags.
    virtual ShellState& State() = 0;
    // A tool window reports that it opened (with itself) or closed (with null).
    virtual void SetToolWindowOpen(ToolWindowId which, QWidget* window) = 0;
    // The search window's "Use all cities" box sets the main window's box the same way.
    virtual void SetUseAllCities(bool useAll) = 0;
    // Replaces the place of a main-window row (1..9) with `city` (a CityIndex), which the
    // user picked in a tool window.
    virtual void ReplaceRowCity(int row, int city) = 0;
    // Shows what is known about place `city` (a CityIndex) in the city information window,
    // centred over `over`.
    virtual void ShowCityInfo(int city, QWidget* over) {
        (void)city;
        (void)over;
    }

    // The world map and the windows around it; a host without them does nothing.
    // Shows the map window (loading it on first use), jumping as `jump` says.
    virtual void OpenWorldMap(const MapJump& /*jump*/) {}
    // Closes the map window if it is open (the colour calculation rewrites its table).
    virtual void CloseWorldMap() {}
    // Looks `name` up in the map's regions (loading the map when needed); nothing found and no
    // name when the map cannot be loaded.
    virtual IslandLookup SearchIslandName(const QString& /*name*/) { return {}; }
    // Shows the search window and searches there for `searchFor` (a place the map handed on).
    virtual void OpenSearch(const QString& /*searchFor*/) {}
    // Lets the user pick a place in the search window and waits; returns the place, 0 when
    // none was picked.
    virtual int PickCity() { return 0; }
};

// Lets the user choose a place for a main-window row from the selection list, and waits for
// the choice while every other window stays live.
class RowCityChooser {
public:
    virtual ~RowCityChooser() = default;
    // Shows the list titled `title` with `currentCity` as the pick so far; returns the place
    // chosen (CityIndex), or 0 when the user cancelled.
    virtual int ChooseCity(const QString& title, int currentCity) = 0;
};

}  // namespace chronivo
