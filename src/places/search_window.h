#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "data/city_search.h"
#include "places/activated_window.h"
#include "ui/app_info.h"
#include "ui/window_hub.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace chronivo {

struct World;
class MessageBoxes;
class ErrorBoundary;

// ---- Plain logic shared by the search and selection windows --------------------------------

// One item of the row chooser: a main-window row and its text "row name".
struct RowChoice {
    int row = 0;
    QString text;
};

// The rows whose place the search window can replace: every row in use except the one
// showing GMT/UTC, as "3 Japan, Tokyo".
std::vector<RowChoice> RowChooserItems(const World& world);

// The chooser's starting text: the item of the first of rows 1 to 3 that shows one of the
// user's further places (entry 3 or above); empty when none does.
QString DefaultRowChoice(const World& world);

// The row a chooser text names: the number before its first blank, when that is one of the
// chooser's rows; 0 otherwise (an empty chooser, or a row that shows GMT/UTC).
int RowOfChoice(const World& world, const QString& choiceText);

// The current local time of a place, as the preview label shows it ("21:05", "9:05p"): the PC
// clock is the own place's local time, turned into UTC and then into the place's time.
QString CurrentTimeOfPlace(World& world, int city);

// The list click of both windows: a one-line list is selected first (its change of selection
// previews it); the selected place's current local time is shown. Returns the selected place,
// the window's pick so far (0 for a line that names none); nothing when no line is selected.
std::optional<int> PreviewSelectedPlace(World& world, QListWidget& list, QLabel& timeLabel);

// The Info button of both windows, and a double click on their list: the only line of a
// one-line list is selected first; the selected place's information is shown over `window`,
// or, with no line selected, a hint how to choose one.
void ShowInfoOfSelectedPlace(World& world, WindowHub& host, MessageBoxes& boxes, QListWidget& list,
                             QWidget& window);

// The list lines of places, ready for a list widget.
QStringList ToListLines(const std::vector<std::string>& lines);

// The keys of a place list's window: Enter in the list presses `select`, Escape anywhere in the
// window presses `cancel`.
void ConnectListKeys(QWidget& window, QListWidget& list, QPushButton& select, QPushButton& cancel);

// ---- frmSearch -------------------------------------------------------------------------------

// "Search City": finds places by a piece of their line, previews the local time of the one
// clicked, and hands it on either to a main-window row (the row chooser) or to a tool waiting
// for a place. The window stays loaded between uses; its buttons hide it.
class SearchWindow : public ActivatedWindow {
    Q_OBJECT
public:
    SearchWindow(World& world, WindowHub& host, MessageBoxes& boxes, ErrorBoundary& errors,
                 QWidget* parent = nullptr);

    // Shows the window (loading it on first use) and brings it to the front; with no tool
    // waiting, Select replaces the place of the row chosen in cmbEntry. A `searchFor` text is
    // searched for at the activation.
    void Open(const QString& searchFor = {});

    // For tools that need a place: shows the window without its row chooser and waits, with
    // every other window live, until Select, Cancel or the close box ends the use. Returns the
    // place chosen (a CityIndex), or 0 when none was.
    int PickCity();

signals:
    // Select, Cancel or the close box ended a use; `pickedCity` is the place chosen (0 = none).
    void Finished(int pickedCity);

protected:
    void Closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildSearchControls();
    void BuildResultControls();
    void LayOutControls();
    void ConnectControls();

    void FormLoad();
    void LoadPreparation();
    void FormActivate() override;
    void PrepareRowChooser();
    void RunSearch();
    // Opens the world map centred on the selected place.
    void JumpToMap();
    void UseAllClicked();
    void PreviewTime();
    void SelectPlace();
    void CancelSearch();
    void RefuseTyping();
    // Selects the only line of a one-line list; true when a line is selected afterwards.
    bool SelectSingleLine();

    CitySearch search_;

    bool loaded_ = false;
    // A tool waits for a place (PickCity): the row chooser is hidden, Select only hands the
    // place over.
    bool picking_ = false;
    // The place the last use ended with (a CityIndex, 0 = none).
    int picked_ = 0;
    // What the next activation searches for (a place the map handed on); empty for nothing.
    QString pendingSearch_;

    QLabel* lblSearchTimezone_ = nullptr;
    QLabel* lblSearchText_ = nullptr;
    QLineEdit* txtSearchText_ = nullptr;
    QPushButton* cmdSearch_ = nullptr;
    QCheckBox* chkAccents_ = nullptr;
    QLabel* lblAccents_ = nullptr;
    QCheckBox* chkIslands_ = nullptr;
    QCheckBox* chkUseAll_ = nullptr;
    QLabel* lblChkUse_ = nullptr;
    QListWidget* lstTimezones_ = nullptr;
    QLabel* lblCurrentTime_ = nullptr;
    QPushButton* cmdInformation_ = nullptr;
    QPushButton* cmdJumpMap_ = nullptr;
    QPushButton* cmdSelect_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QLabel* lblSelect_ = nullptr;
    QLabel* lblForEntry_ = nullptr;
    QComboBox* cmbEntry_ = nullptr;
};

// The hourglass pointer for the life of the object.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

}  // namespace chronivo
