#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "map/map_point_info.h"
#include "map/shape_layer.h"
#include "ui/tool_window.h"
#include "ui/window_hub.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QToolBar;

namespace chronivo {

struct World;
class MessageBoxes;
class ErrorBoundary;
class FileDialogs;
class MapView;

// frmMap, "World Map": the regions coloured by the offset in force, city dots and names, and
// under the mouse the nearest city's time, offset, sun times and distance from the city the map
// was opened for. Loaded on first use; closing it keeps the view for the next opening.
class MapWindow : public ToolWindow {
    Q_OBJECT
public:
    MapWindow(World& world, WindowHub& host, MessageBoxes& boxes, ErrorBoundary& errors,
              QWidget* parent = nullptr);
    ~MapWindow() override;

    // Loads the layers when needed, shows the window and runs its activation: the island or
    // the place of `jump`, else the place it last jumped to while open, else the saved view.
    // False when a layer is missing: the user was told and the window closed.
    bool Open(const MapJump& jump = {});
    // Looks `name` up in the regions' NAME and TITLE, in proper case. Loads the layers when
    // needed; nothing found and no name when they cannot be loaded.
    IslandLookup SearchIslandName(const QString& name);

    MapView* View() const { return view_; }
    // The place the map centres on at each opening while it stays open; empty: none.
    const std::string& JumpCity() const { return jumpCity_; }
    // The window was closed: it is on its way out and is not shown again.
    bool Closed() const { return closed_; }
    // The print dialog; tests replace it. Returns whether to print.
    std::function<bool(QPrinter&)> PrintDialog;
    // The file dialogs of Save Map As; the desktop's own when none is given.
    FileDialogs* Files = nullptr;
    // How long a status such as "The map was saved as …" stays.
    int StatusMs = 6000;

protected:
    void Closing() override;

private:
    bool LoadLayers();
    void BuildControls();
    void FormActivate(const std::string& island);
    void JumpToIsland(const std::string& island);
    void JumpToCity();
    void PointerMoved(QPoint p);
    void MapClicked(Qt::MouseButton button, QPoint p);
    void KeyDown(int key);
    void FullExtent();
    void ZoomIn();
    void ZoomOut();
    void Go();
    void UpdateNight();
    void ExportMap();
    // Saves the map as shown to a file the user chooses (PNG unless the name asks for BMP or
    // JPEG) and says where.
    void SaveMapAs();
    // Writes the picture of the map to `path`; false (after telling the user) when it failed.
    bool WriteMapPicture(const std::filesystem::path& path, const char* format);
    // Shows `text` on the status line for a few seconds.
    void ShowStatus(const QString& text);
    void UpdateLegend();
    void ShowMoment();
    void PrintMap();

    std::optional<ShapeLayer> country_;
    std::optional<ShapeLayer> cities_;
    std::unique_ptr<PointIndex> cityIndex_;
    JumpReference jump_;
    // The place the map centres on at each opening and measures distances from; kept while the
    // window is open.
    std::string jumpCity_;
    QPoint lastPoint_;
    QTimer nightTimer_;
    QTimer statusTimer_;
    bool closed_ = false;

    MapView* view_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QAction* zoomMode_ = nullptr;
    QAction* panMode_ = nullptr;
    QLabel* lblCountry_ = nullptr;
    QLabel* lblCity_ = nullptr;
    QLabel* lblPopulation_ = nullptr;
    QLabel* lblLatitude_ = nullptr;
    QLabel* lblLongitude_ = nullptr;
    QLabel* lblCurTime_ = nullptr;
    QLabel* lblGMToff_ = nullptr;
    QLabel* lblSunrise_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblDistance_ = nullptr;
    QLabel* lblMoment_ = nullptr;
    QLabel* lblLegend_ = nullptr;
    QLineEdit* txtLat_ = nullptr;
    QLineEdit* txtLon_ = nullptr;
    QPushButton* cmdGo_ = nullptr;
    QCheckBox* chkCities_ = nullptr;
    QCheckBox* chkNames_ = nullptr;
    QCheckBox* chkNight_ = nullptr;
};

// The leading number of a text, as the Go button reads latitude and longitude: 0 when the
// text does not begin with one.
double LeadingNumber(const QString& text);

}  // namespace chronivo
