#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "net/system_clock.h"
#include "shell/main_window.h"
#include "shell/tool_windows.h"
#include "tools/favorites_window.h"
#include "tools/report_editor.h"
#include "ui/window_hub.h"

namespace chronivo {

class CalendarWindow;
class CityInfoWindow;
class EditorLauncher;
class FileDialogs;
class MapColorWindow;
class MapWindow;
class MeetingPlannerWindow;
class OptionsDialog;
struct OptionsServices;
class PlacesPlannerWindow;
class SearchWindow;
class SelectZoneWindow;
class ServerCheck;
class TimeCalculatorWindow;
class TimeSyncWindow;

// The program's windows and how they reach each other: the main window, and every other window
// built the first time it is opened (so a start pays for the clock window only). It is the
// tool windows' hub, the main window's way to its menu's windows and its rows' selection list,
// and the one place that knows every window.
class AppWindows : public WindowHub, public ToolWindows, public RowCityChooser {
public:
    AppWindows(World& world, ShellServices services);
    ~AppWindows() override;
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    MainWindow& Main() { return main_; }

    // Each window, built at its first use and kept for the whole run (parented to the main
    // window).
    SearchWindow& Search();
    SelectZoneWindow& SelectList();
    TimeSyncWindow& TimeSync();
    CalendarWindow& Calendar();
    TimeCalculatorWindow& Calculator();
    PlacesPlannerWindow& PlacesPlanner();
    MeetingPlannerWindow& MeetingPlanner();
    FavoritesWindow& Favorites();
    OptionsDialog& Options();
    MapColorWindow& MapColors();
    // frmMap while it is loaded; null otherwise.
    MapWindow* WorldMap() const;
    // Writes the reports to TZREPORT.TXT and opens them in the editor, for the tool windows.
    ReportEditor& Reports() { return reports_; }

    // frmFavorite for one name and place, centred over `over`; waits for OK, Cancel or the close
    // box, every other window staying live.
    FavoriteEdit EditFavorite(FavoriteEditMode mode, const FavoriteEdit& start, QWidget* over);
    // Replaces frmFavorite as the editor the options dialog's own-name boxes open: the entry's
    // place and own name in, the ones the user leaves it with out (empty on Cancel).
    using EntryEditor = std::function<std::optional<std::pair<int, std::string>>(
        int city, const std::string& name)>;
    void SetEntryEditor(EntryEditor editor) { editEntry_ = std::move(editor); }

    // WindowHub
    QWidget* MainWindowWidget() override { return &main_; }
    ShellState& State() override { return main_.State(); }
    void SetToolWindowOpen(ToolWindowId which, QWidget* window) override;
    void SetUseAllCities(bool useAll) override;
    void ReplaceRowCity(int row, int city) override;
    // ShowCityInfo: frmShow for `city`, over the search or selection window that asked.
    void ShowCityInfo(int city, QWidget* over) override;
    void OpenWorldMap(const MapJump& jump) override;
    void CloseWorldMap() override;
    IslandLookup SearchIslandName(const QString& name) override;
    void OpenSearch(const QString& searchFor) override;
    int PickCity() override;

    // ToolWindows
    void Open(Tool tool) override;
    void SaveReportAs(QWidget* over) override;
    void PublishReport(const ReportLines& lines, QWidget* over) override;
    void CheckServer() override;
    bool CheckServerAtStart() override;
    void PlacesChanged() override;

    // RowCityChooser: the selection list, built at its first use.
    int ChooseCity(const QString& title, int currentCity) override;

private:
    // Loads frmMap when it is not loaded.
    MapWindow* LoadWorldMap();
    ServerCheck& Server();
    OptionsServices OptionsServicesForDialog();
    MessageBoxes& Boxes() { return *main_.Services().Boxes; }
    ErrorBoundary& Errors() { return main_.Errors(); }

    World& world_;
    // The desktop's editor launcher and file dialogs when the services bring none.
    std::unique_ptr<EditorLauncher> desktopEditor_;
    std::unique_ptr<FileDialogs> desktopDialogs_;
    EditorLauncher& editor_;
    FileDialogs& files_;
    ReportEditor reports_;
    RealtimeClock realtimeClock_;
    EntryEditor editEntry_;
    // The main window owns every other window (Qt children), so it goes before them.
    MainWindow main_;
    SearchWindow* search_ = nullptr;
    SelectZoneWindow* select_ = nullptr;
    TimeSyncWindow* timeSync_ = nullptr;
    CalendarWindow* calendar_ = nullptr;
    CityInfoWindow* cityInfo_ = nullptr;
    TimeCalculatorWindow* calculator_ = nullptr;
    FavoritesWindow* favorites_ = nullptr;
    FavoriteEditWindow* favoriteEdit_ = nullptr;
    MeetingPlannerWindow* meetingPlanner_ = nullptr;
    PlacesPlannerWindow* placesPlanner_ = nullptr;
    OptionsDialog* options_ = nullptr;
    MapColorWindow* mapColor_ = nullptr;
    // frmMap lives from its loading to its closing.
    QPointer<MapWindow> map_;
    std::unique_ptr<ServerCheck> serverCheck_;
};

}  // namespace chronivo
