#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "base/serial_date.h"
#include "map/shape_layer.h"

class QRubberBand;

namespace chronivo {

// The map control: draws the "Country" layer coloured by its TZ field, the "Cities" layer as
// yellow dots with their names, region titles and the night side, over a view rectangle of map
// coordinates that keeps the map's proportions. A press either drags a rectangle to zoom to or
// drags the map, as the window's toolbar says.
class MapView : public QWidget {
    Q_OBJECT
public:
    enum class PressMode { Zoom, Pan };

    MapView(const ShapeLayer& country, const ShapeLayer& cities, QWidget* parent = nullptr);

    // The rectangle of map coordinates the widget shows; setting it shows at least the rectangle
    // given, centred.
    MapRect Extent() const;
    void SetExtent(const MapRect& extent);
    MapRect FullExtent() const { return full_; }
    void CenterAt(double x, double y);
    QPointF ToMap(QPoint widgetPoint) const;
    QPointF ToWidget(double x, double y) const;

    void SetPressMode(PressMode mode) { mode_ = mode; }
    void SetShowCities(bool show) {
        showCities_ = show;
        update();
    }
    void SetShowNames(bool show) {
        showNames_ = show;
        update();
    }
    // The night side for the UTC moment; none hides it.
    void SetNight(std::optional<SerialDate> utc) {
        night_ = utc;
        update();
    }
    // Reads the regions' colours from their TZ texts again.
    void RefreshColors();
    // Makes a region blink three times.
    void Flash(int record);

    // Draws the whole map into `painter`, over a device of `size` pixels.
    void Render(QPainter& painter, QSize size) const;

signals:
    void PointerMoved(QPoint widgetPoint);
    void Pressed(Qt::MouseButton button, QPoint widgetPoint);
    void Clicked(Qt::MouseButton button, QPoint widgetPoint);
    void KeyPressed(int key);
    void ExtentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A region's outline at one level of detail, in map coordinates.
    struct Region {
        std::array<QPainterPath, 4> paths;  // finest first
        MapRect bounds;
        // The bounds of its largest ring: its title goes in the middle when it fits.
        MapRect mainland;
        QColor fill;
    };
    void BuildRegions();
    int DetailFor(double degreesPerPixel) const;
    void DrawRegions(QPainter& painter, const MapRect& view, double scale) const;
    void DrawTitles(QPainter& painter, const MapRect& view, QSize size) const;
    void DrawCities(QPainter& painter, const MapRect& view, QSize size) const;
    void DrawNight(QPainter& painter, const MapRect& view) const;
    // Degrees per pixel and the widget point of the map's origin for a device size.
    double Scale(QSize size) const;
    QPointF WidgetPoint(double x, double y, QSize size) const;
    MapRect ViewFor(QSize size) const;

    const ShapeLayer& country_;
    const ShapeLayer& cities_;
    std::vector<Region> regions_;
    MapRect full_;
    double centerX_ = 0;
    double centerY_ = 0;
    double degreesPerPixel_ = 1;  // of the widget as it is
    MapRect requested_;           // the rectangle last set, kept when the widget is resized
    PressMode mode_ = PressMode::Zoom;
    bool showCities_ = true;
    bool showNames_ = true;
    std::optional<SerialDate> night_;
    QFont titleFont_;
    QFont cityFont_;

    // The cities, most populous first: their names keep their room against smaller places.
    std::vector<int> cityOrder_;
    std::vector<QString> cityNames_;
    // The regions, largest first, for their titles: a large region's title keeps its room.
    std::vector<int> titleOrder_;
    std::vector<QString> titles_;
    int flashRecord_ = -1;
    int flashTicks_ = 0;
    QTimer flashTimer_;

    QPoint pressAt_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    QPointF panStartCenter_;
    QRubberBand* band_ = nullptr;
};

}  // namespace chronivo
