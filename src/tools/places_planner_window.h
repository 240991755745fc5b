#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reports/place_planner.h"
#include "ui/tool_window.h"

class QDateEdit;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace chronivo {

class ErrorBoundary;
class FileDialogs;
class MessageBoxes;
struct Favorite;
struct World;

// The planner's places as the settings keep them: "name;start;end" joined by "|". Places the
// city table does not know and hours that cannot be used are left out.
std::vector<PlannerPlace> ReadPlannerPlaces(const World& world, const std::string& text);
std::string PlannerPlacesText(const World& world, const std::vector<PlannerPlace>& places);

// frmPlacesPlanner, "Planner for Many Places": up to nine places as rows of the hours of one
// day of the first place, aligned on the same instants. Working hours are shaded per place, the
// hours that are working hours everywhere are marked in the header, and the arrows move the
// chosen hour, whose times in every place Copy puts on the clipboard.
class PlacesPlannerWindow : public ToolWindow {
    Q_OBJECT
public:
    // `pickCity` lets the user pick a place (0 when none was picked).
    PlacesPlannerWindow(World& world, MessageBoxes& boxes, ErrorBoundary& errors,
                        FileDialogs& files, std::function<int()> pickCity, QWidget* parent);

    // Shows the window with the places kept in the settings (or the main window's entries when
    // none are kept), centred over `over`.
    void Open(QWidget* over);
    // Shows the window for `cities` (the first one's day and hour from `localTime`, its local
    // time), centred over `over`. The kept places stay after them; when all would be more than
    // nine, the user chooses between leaving out the last kept ones and keeping the planner's
    // places as they were.
    void OpenFor(const std::vector<int>& cities, SerialDate localTime, QWidget* over);

    const std::vector<PlannerPlace>& Places() const { return places_; }
    // The hours as now shown; empty without places.
    const std::optional<PlannerGrid>& Grid() const { return grid_; }
    // The chosen hour (a column), -1 without places.
    int ChosenHour() const;

    void AddPlace(int city);
    // Takes the places of the main window's rows instead of the present ones.
    void TakeMainWindowPlaces();
    // Takes the places of favorites instead of the present ones: up to nine, with a notice of
    // those left out.
    void TakeFavoritePlaces(const std::vector<Favorite>& favorites);
    // The same with a favorites list file that the user chooses.
    void TakeListFilePlaces();
    void RemoveChosenPlace();
    // Puts the chosen hour's times in every place on the clipboard.
    void CopyChosenHour();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowOver(QWidget* over);
    // The places of `cities` (each once, with their working hours where already planned),
    // instead of the present ones; returns how many were left out past nine.
    int TakePlaces(const std::vector<int>& cities);
    // Makes the grid anew from the places, the date and the hours, keeping the chosen hour.
    void Rebuild();
    void ShowChosenPlaceHours();
    void StorePlaces();

    FileDialogs& files_;
    std::function<int()> pickCity_;
    std::vector<PlannerPlace> places_;
    std::optional<PlannerGrid> grid_;
    bool filling_ = false;

    QDateEdit* dtpDate_ = nullptr;
    QTableWidget* grdHours_ = nullptr;
    QSpinBox* spnWorkStart_ = nullptr;
    QSpinBox* spnWorkEnd_ = nullptr;
    QLabel* lblCommonHours_ = nullptr;
};

}  // namespace chronivo
