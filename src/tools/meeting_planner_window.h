#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "ui/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace chronivo {

class ErrorBoundary;
class MessageBoxes;
class ReportEditor;
struct World;

// DisplayResultDate3: the planner's day as the user's clock format shows it, without a leading
// midnight time, and the date taken when the day rolls over ("(31 April is taken as 1 May)");
// empty while the day, month or year is not valid.
std::string MeetingDateText(const World& world, const std::string& day, const std::string& month,
                            const std::string& year);

// The value a working-hour scroll bar starts at for a stored hour text: the number rounded, 0
// for an empty text, kept within 0..24.
int WorkingHourBarValue(const std::string& text);

// frmMeetingPlanner, "Meeting Planner": the hours of a day at two places side by side, with the
// hours inside both working days marked. Cancel and the close box keep the working hours.
class MeetingPlannerWindow : public ToolWindow {
    Q_OBJECT
public:
    MeetingPlannerWindow(World& world, MessageBoxes& boxes, ErrorBoundary& errors,
                         ReportEditor& reports, std::function<int()> pickCity, QWidget* parent);

    // Shows the window, loading it at its first showing (or after the close box), centred over
    // `over` (the time calculator).
    void Open(QWidget* over);

    int City1Index() const { return city1_; }
    int City2Index() const { return city2_; }

protected:
    void Closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Load();
    void DisplayResultDate3();
    void PickCity(int which);
    void GenerateReport();
    // Stores the four hour texts in the settings.
    void StoreWorkingHours();
    void Cancel();

    ReportEditor& reports_;
    std::function<int()> pickCity_;
    bool loaded_ = false;
    int city1_ = 0;  // City1Index
    int city2_ = 0;  // City2Index

    QLineEdit* txtDay_ = nullptr;
    QComboBox* cmbMonth_ = nullptr;
    QLineEdit* txtYear_ = nullptr;
    QLabel* lblDayMonthYear_ = nullptr;
    QLineEdit* txtCity1_ = nullptr;
    QLineEdit* txtCity2_ = nullptr;
    // City 1 start, City 1 end, City 2 start, City 2 end.
    std::array<QLineEdit*, 4> hourBoxes_{};
    std::array<QScrollBar*, 4> hourBars_{};
};

}  // namespace chronivo
