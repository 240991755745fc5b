#pragma once

#include <QString>
#include <QWidget>

#include "places/activated_window.h"
#include "ui/window_hub.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace chronivo {

struct World;
class MessageBoxes;
class ErrorBoundary;

// frmSelectZone, "Select City": every place in one sorted list, for choosing the place of a
// main-window row. The list holds the distinct cities only unless UseAllCities is set, and is
// built again when that setting changed while the window was away. Buttons hide the window; its
// close box closes it, so that the next use builds the list anew.
class SelectZoneWindow : public ActivatedWindow, public RowCityChooser {
    Q_OBJECT
public:
    SelectZoneWindow(World& world, WindowHub& host, MessageBoxes& boxes, ErrorBoundary& errors,
                     QWidget* parent = nullptr);

    // Shows the list titled `title` with `currentCity` as the pick so far and waits, with every
    // other window live, for Select (the line selected, else the pick so far), Cancel (0) or the
    // close box (the place last clicked, else the pick so far).
    int ChooseCity(const QString& title, int currentCity) override;

    // The places listed changed (UseAllCities, or new tables): the list is built again at the
    // window's next activation.
    void PlacesChanged() { listStale_ = true; }
    bool ListStale() const { return listStale_; }

signals:
    // Select, Cancel or the close box ended a use; `pickedCity` is the place chosen (0 = none).
    void Finished(int pickedCity);

protected:
    void Closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();

    void FormLoad();
    void FormActivate() override;
    void FillList();
    void PreviewTime();
    // Selects the list line of `city` (the row's place) and scrolls it into view.
    void ShowCurrentPlace(int city);
    void SelectPlace();
    void CancelSelect();
    // Opens the world map centred on the selected place.
    void JumpToMap();

    bool loaded_ = false;
    bool listStale_ = false;
    // The place chosen so far: the row's place, then the one last clicked (0 = none).
    int picked_ = 0;

    QLabel* lblTitle_ = nullptr;
    QListWidget* lstCountries_ = nullptr;
    QLabel* lblCurrentTime_ = nullptr;
    QPushButton* cmdSelect_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdInformation_ = nullptr;
    QPushButton* cmdJumpMap_ = nullptr;
};

}  // namespace chronivo
