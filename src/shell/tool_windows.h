#pragma once

#include "reports/report_text.h"

class QWidget;

namespace chronivo {

// What the main window's menu and start-up ask of the windows around it. The program's wiring
// implements it and builds each window the first time it is asked for; a main window without
// one (a test of the clocks alone) leaves those menu entries doing nothing.
class ToolWindows {
public:
    // The windows the main window's menu opens.
    enum class Tool {
        Calculator,     // "T&ime Calculator": frmEnterMyTime
        Calendar,       // "C&alendar": frmCalendar
        PlacesPlanner,  // "&Planner for Many Places": frmPlacesPlanner
        Search,         // "S&earch": frmSearch
        WorldMap,       // "&World Map": frmMap
        MapColors,      // "&Calculate map colors": frmMapColor
        TimeSync,       // "&Time Synchronization": frmTimeSync
        Options,        // "O&ptions": frmOptions
    };

    virtual ~ToolWindows() = default;
    virtual void Open(Tool tool) = 0;
    // "Save Report As...": copies the last report to a file the user chooses.
    virtual void SaveReportAs(QWidget* over) = 0;
    // Writes `lines` as the report and opens it in the editor.
    virtual void PublishReport(const ReportLines& lines, QWidget* over) = 0;
    // Checks the home site for new tables, as the user asked from the menu.
    virtual void CheckServer() = 0;
    // The automatic check of a start, when its turn has come; returns whether it ran.
    virtual bool CheckServerAtStart() = 0;
    // UseAllCities changed: the place lists are built again at their next use.
    virtual void PlacesChanged() = 0;
};

}  // namespace chronivo
