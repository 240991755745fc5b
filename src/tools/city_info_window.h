#pragma once

#include <QDialog>

#include "tools/city_info.h"
#include "ui/tool_window.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace chronivo {

class ErrorBoundary;
class FlagArchive;
class MessageBoxes;
class WindowHub;
class ReportEditor;

// frmShow, "Time Zone Information": what is known about one place, with its flags, a sun when
// daylight saving is in force, and the historic transitions report. Modal while shown; OK only
// hides it.
class CityInfoWindow : public ToolDialog {
    Q_OBJECT
public:
    CityInfoWindow(World& world, WindowHub& host, MessageBoxes& boxes, ErrorBoundary& errors,
                   ReportEditor& reports, FlagArchive& flags, QWidget* parent);

    // Shows `info`, centred over `over` (the search or selection window), or on the screen when
    // null.
    void ShowInfo(const CityInfo& info, QWidget* over);

    const CityInfo& Shown() const { return info_; }

protected:
    void Closing() override;
    void reject() override;
    // A click on the "Historic Info" label does what its button does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    // Shows `picture` of FLAG.ZIP in `box`; false (the box hidden) when there is none.
    bool ShowFlag(QLabel* box, const std::string& picture);
    void PrintHistory();
    void Hide();

    ReportEditor& reports_;
    FlagArchive& flags_;
    CityInfo info_;

    QLabel* lblMsg_ = nullptr;
    QLabel* picMainFlag_ = nullptr;
    QLabel* picSubFlag_ = nullptr;
    QLabel* picSun_ = nullptr;
    QToolButton* cmdHistoricInfo_ = nullptr;
    QLabel* lblHistoricInfo_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace chronivo
