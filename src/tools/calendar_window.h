#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "base/serial_date.h"
#include "engine/calendar_grid.h"
#include "ui/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace chronivo {

class ErrorBoundary;
class MessageBoxes;
class WindowHub;
struct World;

// What the calendar shows and how the user moves it; the window draws it.
class CalendarNavigator {
public:
    // What a typed year does.
    enum class YearTyped { Drawn, Ignored, NotNumeric };

    // The first showing: today's month.
    void Start(SerialDate now);
    // A number draws the 1st of the shown month in that year (rounded; years 1..9999, others
    // keep the calendar as it is); an empty text does nothing; anything else is refused.
    YearTyped TypeYear(const std::string& text, SerialDate now);
    // `month` 1..12: the 1st of that month in the shown year.
    void ChooseMonth(int month, SerialDate now);
    // Whole months back (negative) or forward, the day clamped to the end of a shorter month.
    void Step(int months, SerialDate now);
    void ReturnToToday(SerialDate now);

    SerialDate ShownDate() const { return shownDate_; }
    SerialDate Today() const { return today_; }
    int ShownYear() const { return shownYear_; }
    int ShownMonth() const { return shownMonth_; }

private:
    void Show(SerialDate date, SerialDate now);

    SerialDate shownDate_;
    SerialDate today_;
    int shownYear_ = 0;
    int shownMonth_ = 0;
};

// frmCalendar, "Calendar": two months side by side with week numbers; days of the month in bold,
// today in red. Opened modeless from the main menu; closing it forgets the month shown.
class CalendarWindow : public ToolWindow {
    Q_OBJECT
public:
    CalendarWindow(World& world, WindowHub& host, MessageBoxes& boxes, ErrorBoundary& errors,
                   QWidget* mainWindow);

    // Shows the window: at the first opening (or after it was closed) today's month, placed over
    // the main window; when open, it only comes to the front.
    void Open();

    const CalendarNavigator& Navigator() const { return navigator_; }

protected:
    void Closing() override;

private:
    // The labels of one month's grid.
    struct GridLabels {
        QLabel* title = nullptr;
        std::array<QLabel*, 7> weekdays{};
        std::array<QLabel*, kCalendarRows> weeks{};
        std::array<QLabel*, kCalendarCells> days{};
    };

    void BuildControls();
    QWidget* BuildGrid(GridLabels& grid, const char* frame, const char* title, char side);
    void Draw();
    void DrawGrid(GridLabels& labels, const MonthGrid& grid);
    // Writes the shown year and month into txtYear and cmbMonth.
    void SyncInputs();
    void YearChanged(const QString& text);
    void MonthChosen(int index);
    // The arrows and "return" button: `clicked` gets the border of the last one used.
    void Navigate(QToolButton* clicked, int months);
    void ResetScrollBorders();

    QWidget* mainWindow_;
    CalendarNavigator navigator_;
    bool open_ = false;  // CalendarOpen
    bool updating_ = false;

    GridLabels gridA_;
    GridLabels gridB_;
    QComboBox* cmbMonth_ = nullptr;
    QLineEdit* txtYear_ = nullptr;
    QToolButton* monthPrev_ = nullptr;
    QToolButton* returnCurrent_ = nullptr;
    QToolButton* monthNext_ = nullptr;
};

}  // namespace chronivo
