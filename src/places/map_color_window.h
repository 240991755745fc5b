#pragma once

#include <QWidget>

#include "map/map_moment.h"
#include "ui/tool_window.h"
#include "ui/window_hub.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace chronivo {

struct World;
class MessageBoxes;
class ErrorBoundary;

// frmMapColor, "Calculate Map Colors": the moment, as a local time at a chosen place, for which
// the map colours every region by the offset in force; and how the map shows the times of its
// cities. Calculating writes the regions' TZ fields and shows the map anew.
class MapColorWindow : public ToolWindow {
    Q_OBJECT
public:
    MapColorWindow(World& world, WindowHub& host, MessageBoxes& boxes, ErrorBoundary& errors,
                   QWidget* parent = nullptr);

    // Loads the fields from the last colouring (or now) and shows the window.
    void Open();

protected:
    void Closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FormLoad();
    void FillNow();
    void FillFrom(SerialDate moment);
    MomentFields Fields() const;
    void DisplayResultDate2();
    void PickPlace();
    void CalculateMapColors();
    void StoreOutputType();
    void Cancel();

    int city_ = 0;
    bool ready_ = false;

    QLineEdit* txtHour_ = nullptr;
    QLineEdit* txtMinute_ = nullptr;
    QLineEdit* txtSec_ = nullptr;
    QLineEdit* txtDay_ = nullptr;
    QComboBox* cmbMonth_ = nullptr;
    QLineEdit* txtYear_ = nullptr;
    QLabel* lblResultDate1_ = nullptr;
    QPushButton* cmdNow_ = nullptr;
    QCheckBox* chkDSTactive_ = nullptr;
    QLineEdit* txtFixedCity_ = nullptr;
    QRadioButton* optExact_ = nullptr;
    QRadioButton* optRelative_ = nullptr;
    QPushButton* cmdCalculateMapColors_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace chronivo
