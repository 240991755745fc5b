/*
 * Builds the main window from the shell services and every other window on demand, and lends
 * itself back to the main window as its tool-window hub and row chooser from construction until
 * destruction. Each accessor makes its window on first call, parented to main_, and keeps the raw
 * pointer for the rest of the run; only the world map is rebuilt, being deleted whenever it
 * closes. Windows that need a place all reach the one search window through Search().PickCity(),
 * and favourites edits all go through the one frmFavorite in EditFavorite. The report editor, file
 * dialogs and editor launcher are shared by every window that writes or saves.
 */
#include "app/app_windows.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "engine/present_time.h"
#include "net/windows/server_check.h"
#include "net/windows/time_sync_window.h"
#include "options/options_dialog.h"
#include "places/map_color_window.h"
#include "places/map_window.h"
#include "places/search_window.h"
#include "places/select_zone_window.h"
#include "platform/desktop_editor.h"
#include "tools/calendar_window.h"
#include "tools/city_info.h"
#include "tools/city_info_window.h"
#include "tools/meeting_planner_window.h"
#include "tools/places_planner_window.h"
#include "tools/time_calculator_window.h"
#include "ui/file_dialogs.h"

namespace chronivo {

// Members are initialised in declaration order, so the desktop editor and dialogs exist before
// editor_ and files_ bind to them, and reports_ reads services.Boxes before main_, declared last,
// takes services by move.
AppWindows::AppWindows(World& world, ShellServices services)
    : world_(world),
      desktopEditor_(services.Editor ? nullptr : std::make_unique<DesktopEditorLauncher>()),
      desktopDialogs_(services.Files ? nullptr : std::make_unique<QtFileDialogs>()),
      editor_(services.Editor ? *services.Editor : *desktopEditor_),
      files_(services.Files ? *services.Files : *desktopDialogs_),
      reports_(world, *services.Boxes, editor_, files_),
      main_(world, std::move(services)) {
    // From here on main_ may open tool windows and the selection list through this object.
    main_.SetToolWindows(this);
    main_.SetRowCityChooser(this);
}

AppWindows::~AppWindows() {
    // The body runs before main_ is destroyed, so the links are cleared first and main_ keeps no
    // pointer to this object while the members are torn down.
    main_.SetToolWindows(nullptr);
    main_.SetRowCityChooser(nullptr);
}

// ---- The windows, each built at its first use ----

SearchWindow& AppWindows::Search() {
    // The window gets main_ as its parent, so it is deleted with main_ and the pointer is never
    // deleted here.
    if (!search_) search_ = new SearchWindow(world_, *this, Boxes(), Errors(), &main_);
    return *search_;
}

SelectZoneWindow& AppWindows::SelectList() {
    if (!select_) select_ = new SelectZoneWindow(world_, *this, Boxes(), Errors(), &main_);
    return *select_;
}

TimeSyncWindow& AppWindows::TimeSync() {
    if (!timeSync_) {
        // A clock from the services, if any, replaces the realtimeClock_ member, which lives as
        // long as this object.
        SystemClock* clock = main_.Services().Clock;
        timeSync_ =
            new TimeSyncWindow(world_, Boxes(), Errors(), clock ? *clock : realtimeClock_, &main_);
        timeSync_->SetTimeout(main_.Services().TimeSyncTimeoutMs);
    }
    return *timeSync_;
}

CalendarWindow& AppWindows::Calendar() {
    if (!calendar_) calendar_ = new CalendarWindow(world_, *this, Boxes(), Errors(), &main_);
    return *calendar_;
}

FavoriteEdit AppWindows::EditFavorite(FavoriteEditMode mode, const FavoriteEdit& start,
                                      QWidget* over) {
    // The city picker builds the search window only when the user first asks to pick a place.
    if (!favoriteEdit_)
        favoriteEdit_ = new FavoriteEditWindow(
            world_, Boxes(), [this] { return Search().PickCity(); }, &main_);
    return favoriteEdit_->Run(mode, start, over);
}

FavoritesWindow& AppWindows::Favorites() {
    if (!favorites_)
        favorites_ = new FavoritesWindow(
            world_, Boxes(), Errors(), files_,
            [this](FavoriteEditMode mode, const FavoriteEdit& start, QWidget* over) {
                // The favourites window's edits run through the shared frmFavorite.
                return EditFavorite(mode, start, over);
            },
            &main_);
    return *favorites_;
}

MeetingPlannerWindow& AppWindows::MeetingPlanner() {
    if (!meetingPlanner_)
        meetingPlanner_ = new MeetingPlannerWindow(
            world_, Boxes(), Errors(), reports_, [this] { return Search().PickCity(); }, &main_);
    return *meetingPlanner_;
}

PlacesPlannerWindow& AppWindows::PlacesPlanner() {
    if (!placesPlanner_)
        placesPlanner_ = new PlacesPlannerWindow(
            world_, Boxes(), Errors(), files_, [this] { return Search().PickCity(); }, &main_);
    return *placesPlanner_;
}

TimeCalculatorWindow& AppWindows::Calculator() {
    // The callbacks below read calculator_ when they are called, after it has been set, so their
    // windows and the text prompt open over the calculator.
    if (calculator_) return *calculator_;
    CalculatorServices calculatorServices;
    calculatorServices.OpenFavorites = [this] { Favorites().Open(); };
    calculatorServices.OpenMeetingPlanner = [this] { MeetingPlanner().Open(calculator_); };
    calculatorServices.OpenPlacesPlanner = [this](const std::vector<int>& cities,
                                                  SerialDate localTime) {
        PlacesPlanner().OpenFor(cities, localTime, calculator_);
    };
    calculatorServices.PickCity = [this] { return Search().PickCity(); };
    calculatorServices.AskText = [this](const QString& prompt, const QString& title,
                                        const QString& proposed) -> std::optional<QString> {
        bool ok = false;
        const QString text =
            QInputDialog::getText(calculator_, title, prompt, QLineEdit::Normal, proposed, &ok);
        // Cancel gives no value, which sets it apart from accepted empty text.
        if (!ok) return std::nullopt;
        return text;
    };
    calculator_ = new TimeCalculatorWindow(world_, *this, Boxes(), Errors(), reports_,
                                           std::move(calculatorServices), &main_);
    return *calculator_;
}

OptionsDialog& AppWindows::Options() {
    // The services are made only once, when the dialog is first built.
    if (!options_) options_ = new OptionsDialog(world_, OptionsServicesForDialog(), &main_);
    return *options_;
}

OptionsServices AppWindows::OptionsServicesForDialog() {
    OptionsServices options;
    options.Boxes = &Boxes();
    options.Errors = &Errors();
    options.MainWindow = &main_;
    // Each callback reaches main_ at the moment the dialog calls it.
    options.RowsChanged = [this] { main_.SetRowsChanged(); };
    options.Repaint = [this] {
        Errors().Run("PaintMainWindow", [this] { main_.PaintMainWindow(); });
    };
    options.Rebuild = [this] {
        Errors().Run("cmdSave_Click", [this] { main_.FollowSavedSettings(); });
    };
    // The own-name boxes open frmFavorite in its edit mode (tests may put another editor here).
    options.EditEntry =
        [this](int city, const std::string& name) -> std::optional<std::pair<int, std::string>> {
        // An editor set with SetEntryEditor takes the place of frmFavorite. Otherwise frmFavorite
        // opens over options_, which is set by the time the dialog can call this.
        if (editEntry_) return editEntry_(city, name);
        const FavoriteEdit edited = EditFavorite(FavoriteEditMode::Edit, {name, city}, options_);
        if (!edited.Accepted) return std::nullopt;
        return std::pair<int, std::string>{edited.City, edited.Name};
    };
    return options;
}

MapColorWindow& AppWindows::MapColors() {
    if (!mapColor_) mapColor_ = new MapColorWindow(world_, *this, Boxes(), Errors(), &main_);
    return *mapColor_;
}

MapWindow* AppWindows::LoadWorldMap() {
    // A closed map is deleted at the next turn of the event loop; a new one reads the layers anew.
    if (!map_ || map_->Closed()) {
        map_ = new MapWindow(world_, *this, Boxes(), Errors(), &main_);
        map_->Files = &files_;
        // Closing unloads it: the next opening reads the layers, and so the new colours, again.
        map_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return map_;
}

// Never loads the map, so callers must handle null.
MapWindow* AppWindows::WorldMap() const {
    return map_;
}

ServerCheck& AppWindows::Server() {
    if (!serverCheck_) {
        // Owned here, not by Qt. After a check it rebuilds the main window's tables and refreshes
        // the selection list.
        serverCheck_ = std::make_unique<ServerCheck>(world_, *this, Boxes(), [this] {
            main_.RebuildTables();
            PlacesChanged();
        });
        serverCheck_->SetLimits(main_.Services().DownloadLimits);
    }
    return *serverCheck_;
}

// ---- WindowHub ----

void AppWindows::SetToolWindowOpen(ToolWindowId which, QWidget* window) {
    main_.SetToolWindowOpen(which, window);
}

void AppWindows::SetUseAllCities(bool useAll) {
    main_.SetUseAllCities(useAll);
    // The selection list shows the other set of places at once, if it has been built.
    PlacesChanged();
}

void AppWindows::ReplaceRowCity(int row, int city) {
    main_.ReplaceRowCity(row, city);
}

void AppWindows::ShowCityInfo(int city, QWidget* over) {
    Errors().Run("ShowCityInfo", [&] {
        // A place whose zone lines the table check rejected has nothing to show but the list.
        if (!HasTimeZoneData(world_, city)) {
            // The message box goes over the asking window, or over the main window when none is
            // given.
            Boxes().Inform(
                over ? over : &main_,
                QCoreApplication::translate("chronivo::AppWindows",
                                            "No time zone data for %1, see HistoricError.txt")
                    .arg(QString::fromStdString(std::string(world_.Cities.Name(city)))));
            return;
        }
        // The info is built before the window, so a place without data never creates the window.
        const CityInfo info = BuildCityInfo(world_, city);
        if (!cityInfo_)
            cityInfo_ = new CityInfoWindow(world_, *this, Boxes(), Errors(), reports_,
                                           main_.Flags(), &main_);
        cityInfo_->ShowInfo(info, over);
    });
}

void AppWindows::OpenWorldMap(const MapJump& jump) {
    // LoadWorldMap always returns a live window, built if needed.
    LoadWorldMap()->Open(jump);
}

void AppWindows::CloseWorldMap() {
    // A map that is not loaded is not loaded just to be closed.
    if (map_) map_->close();
}

IslandLookup AppWindows::SearchIslandName(const QString& name) {
    // Loads the map, if it is not loaded, to answer the lookup.
    return LoadWorldMap()->SearchIslandName(name);
}

void AppWindows::OpenSearch(const QString& searchFor) {
    Search().Open(searchFor);
}

int AppWindows::PickCity() {
    return Search().PickCity();
}

// ---- ToolWindows ----

void AppWindows::Open(Tool tool) {
    switch (tool) {
        case Tool::Calculator:
            Calculator().Open();
            break;
        case Tool::Calendar:
            Calendar().Open();
            break;
        case Tool::PlacesPlanner:
            // The places planner opens over the main window, and the world map opens with an empty
            // jump.
            PlacesPlanner().Open(&main_);
            break;
        case Tool::Search:
            Search().Open();
            break;
        case Tool::WorldMap:
            OpenWorldMap({});
            break;
        case Tool::MapColors:
            MapColors().Open();
            break;
        case Tool::TimeSync:
            TimeSync().Open();
            break;
        case Tool::Options:
            Options().Open();
            break;
    }
}

void AppWindows::SaveReportAs(QWidget* over) {
    reports_.SaveReportAs(over);
}

void AppWindows::PublishReport(const ReportLines& lines, QWidget* over) {
    reports_.PublishReport(lines, over);
}

void AppWindows::CheckServer() {
    Server().Run(true);
}

bool AppWindows::CheckServerAtStart() {
    return Server().RunAtStart();
}

void AppWindows::PlacesChanged() {
    // A list not built yet is filled at its first use anyway.
    if (select_) select_->PlacesChanged();
}

int AppWindows::ChooseCity(const QString& title, int currentCity) {
    // Builds the selection list on first use, so it is filled then.
    return SelectList().ChooseCity(title, currentCity);
}

}  // namespace chronivo
