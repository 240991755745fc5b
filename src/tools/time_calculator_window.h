#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reports/time_report.h"
#include "ui/tool_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace chronivo {

class ErrorBoundary;
class MessageBoxes;
class WindowHub;
class ReportEditor;
struct World;

// DisplayResultDate: the entered time as the user's own clock (format 1, at the own place's
// offset) shows it; empty while any of the six inputs is not valid.
std::string ResultDateText(const World& world, const TimeInputTexts& inputs);

// The six inputs for the moment `now` on the computer's clock.
TimeInputTexts InputsAt(const World& world, SerialDate now);

// What the time calculator needs from outside: city picking (the search window; 0 when nothing
// was picked), the year prompt of the yearly report (with its proposed answer; nullopt when
// cancelled), and the windows it
// opens; an absent window leaves its button disabled.
struct CalculatorServices {
    std::function<int()> PickCity;
    std::function<std::optional<QString>(const QString& prompt, const QString& title,
                                         const QString& proposed)>
        AskText;
    std::function<void()> OpenFavorites;
    std::function<void()> OpenMeetingPlanner;
    // The planner for many places, for these places and the first one's local time.
    std::function<void(const std::vector<int>& cities, SerialDate localTime)> OpenPlacesPlanner;
};

// frmEnterMyTime, "Time Calculator": a date and time typed for one place, converted in a report
// to other places, or the yearly report of daylight-saving changes. Cancel hides it and keeps
// what was typed; the close box forgets it.
class TimeCalculatorWindow : public ToolWindow {
    Q_OBJECT
public:
    TimeCalculatorWindow(World& world, WindowHub& host, MessageBoxes& boxes, ErrorBoundary& errors,
                         ReportEditor& reports, CalculatorServices services, QWidget* mainWindow);

    // Shows the window, loading it at its first showing (or after the close box).
    void Open();

    int FixedCityIndex() const { return fixedCity_; }
    int SingleCityIndex() const { return singleCity_; }
    TimeInputTexts Inputs() const;

protected:
    void Closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QLayout* BuildTimeAndPlace();
    QLayout* BuildTimeInputs();
    QWidget* BuildPlacesShown();
    QWidget* BuildSortOrder();
    QLayout* BuildReportButtons();
    void Load();
    void FillNow();
    void DisplayResultDate();
    void PickFixedCity();
    void PickSingleCity();
    void GenerateReport();
    void YearlyReport();
    void OpenPlacesPlanner();
    void Cancel();
    // Shows a refusal over the window and moves the focus to the control it names.
    void Refuse(const ReportRefusal& refusal);
    QString CityName(int city) const;

    ReportEditor& reports_;
    CalculatorServices services_;
    QWidget* mainWindow_;
    bool loaded_ = false;
    int fixedCity_ = 0;   // FixedCityIndex
    int singleCity_ = 0;  // SingleCityIndex

    QLineEdit* txtHour_ = nullptr;
    QLineEdit* txtMinute_ = nullptr;
    QLineEdit* txtSec_ = nullptr;
    QLineEdit* txtDay_ = nullptr;
    QComboBox* cmbMonth_ = nullptr;
    QLineEdit* txtYear_ = nullptr;
    QLabel* lblResultDate1_ = nullptr;
    QCheckBox* chkDSTactive_ = nullptr;
    QLineEdit* txtFixedCity_ = nullptr;
    QLineEdit* txtSingleCity_ = nullptr;
    std::array<QRadioButton*, 4> optOutput_{};
    std::array<QRadioButton*, 7> optSortOrder_{};
    QCheckBox* chkShowDST_ = nullptr;
};

}  // namespace chronivo
