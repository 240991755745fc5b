/*
 * Draws the world map for MapView: region outlines are built once at four levels of detail and
 * coloured from their TZ text, then drawn with the night side, region titles and city dots with
 * names. The view shown comes from the requested rectangle and the widget's size through Scale and
 * ViewFor, which Render, ToMap, ToWidget and the mouse handlers all use, so drawing and pointer
 * positions match. A left press either drags a rubber band to zoom to or pans the requested
 * rectangle. Moves, presses, clicks, keys and changes of extent go out as signals for the window
 * to act on.
 */
#include "places/map_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "map/map_steps.h"
#include "map/sun.h"

namespace chronivo {

namespace {

// Outlines are kept at four levels of detail: at a scale where a level's tolerance is below a
// pixel, nothing of the finer levels would show.
constexpr std::array<double, 4> kDetailTolerance = {0, 0.02, 0.08, 0.3};
const QColor kWater(206, 228, 244);
const QColor kPlainRegion(0, 255, 255);  // a region whose TZ is no step
// Alpha 80 of 255 lets the region colours show through the night shading.
const QColor kNight(10, 20, 60, 80);

// The ring [begin, end) without the points closer than `tolerance` to the last one kept.
QPolygonF Thinned(const Shape& s, std::size_t begin, std::size_t end, double tolerance) {
    QPolygonF ring;
    ring.reserve(static_cast<qsizetype>(end - begin));
    for (std::size_t i = begin; i < end; ++i) {
        const QPointF p(s.xs[i], s.ys[i]);
        // The first point is kept, and so is the last (i + 1 == end) so the ring closes where the
        // shape does; a zero tolerance keeps every point. A point is dropped only when both its x
        // and its y differ from the last kept point by less than the tolerance: at 0.08 a step of
        // (0.05, 0.03) is dropped, one of (0.05, 0.1) is kept.
        if (!ring.isEmpty() && i + 1 < end && tolerance > 0) {
            const QPointF d = p - ring.back();
            if (std::fabs(d.x()) < tolerance && std::fabs(d.y()) < tolerance) continue;
        }
        ring.append(p);
    }
    return ring;
}

// Qt tries the families in order and uses the first one installed.
QFont FontOf(const QStringList& families, int points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace

// The layers are held by reference, so they must outlive the view. The request starts as the whole
// map, and the outlines, the city and title orders and the names are built here once, all indexed
// by record number.
MapView::MapView(const ShapeLayer& country, const ShapeLayer& cities, QWidget* parent)
    : QWidget(parent),
      country_(country),
      cities_(cities),
      // The desktop's fonts in the place of Arial and Book Antiqua.
      titleFont_(FontOf({"Liberation Sans", "DejaVu Sans", "Arial"}, 11, true)),
      cityFont_(FontOf({"Liberation Serif", "DejaVu Serif", "Book Antiqua"}, 9, false)) {
    setObjectName("Map1");
    // Mouse tracking makes PointerMoved fire with no button held; strong focus lets the map
    // receive the keys it passes on as KeyPressed.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 120);
    full_ = country.FullExtent();
    requested_ = full_;
    BuildRegions();
    const int pop = cities.FieldIndex("POP");
    cityOrder_.resize(static_cast<std::size_t>(cities.Count()));
    std::iota(cityOrder_.begin(), cityOrder_.end(), 0);
    // POP is read with atoll, so text that is not a number counts as 0; the stable sort keeps
    // record order among equal populations, which decides which name wins a collision in
    // DrawCities.
    std::stable_sort(cityOrder_.begin(), cityOrder_.end(), [&](int a, int b) {
        return std::atoll(cities.Value(a, pop).c_str()) > std::atoll(cities.Value(b, pop).c_str());
    });
    for (int i = 0; i < cities.Count(); ++i)
        cityNames_.push_back(QString::fromStdString(cities.Value(i, "NAME")));
    for (int r = 0; r < country.Count(); ++r)
        titles_.push_back(QString::fromStdString(country.Value(r, "TITLE")));
    titleOrder_.resize(regions_.size());
    std::iota(titleOrder_.begin(), titleOrder_.end(), 0);
    // A title is ranked by the area of its region's mainland box, not of the whole region, so a
    // region of many small rings ranks below one with a single large ring.
    const auto area = [&](int r) {
        const MapRect& b = regions_[static_cast<std::size_t>(r)].mainland;
        return b.Width() * b.Height();
    };
    std::stable_sort(titleOrder_.begin(), titleOrder_.end(),
                     [&](int a, int b) { return area(a) > area(b); });
    // The timer ticks every 150 ms and Render draws the outline on even ticks (0, 2, 4): three
    // blinks in about 900 ms, after which the sixth tick stops the timer and clears the record.
    flashTimer_.setInterval(150);
    connect(&flashTimer_, &QTimer::timeout, this, [this] {
        if (++flashTicks_ >= 6) {
            flashTimer_.stop();
            flashRecord_ = -1;
        }
        update();
    });
}

// record indexes regions_ directly in Render, so it must be a record of the country layer; calling
// again restarts the count.
void MapView::Flash(int record) {
    flashRecord_ = record;
    flashTicks_ = 0;
    flashTimer_.start();
    update();
}

void MapView::BuildRegions() {
    regions_.resize(static_cast<std::size_t>(country_.Count()));
    for (int r = 0; r < country_.Count(); ++r) {
        const Shape& s = country_.ShapeOf(r);
        Region& region = regions_[static_cast<std::size_t>(r)];
        // The whole shape's bounds are used to skip regions outside the view; the mainland box
        // below is used for the title.
        region.bounds = s.bounds;
        double largest = -1;
        for (std::size_t level = 0; level < kDetailTolerance.size(); ++level) {
            QPainterPath path;
            // Odd-even filling lets an inner ring of the same record cut a hole in the outer one.
            path.setFillRule(Qt::OddEvenFill);
            for (std::size_t part = 0; part < s.partStarts.size(); ++part) {
                const auto begin = static_cast<std::size_t>(s.partStarts[part]);
                // A part runs from its start index to the next part's start; the last part runs to
                // the end of the point arrays.
                const auto end = part + 1 < s.partStarts.size()
                                     ? static_cast<std::size_t>(s.partStarts[part + 1])
                                     : s.xs.size();
                const QPolygonF ring = Thinned(s, begin, end, kDetailTolerance[level]);
                // A ring thinned to fewer than three points is left out of that level's path, so
                // small islands drop out at coarse levels.
                if (ring.size() >= 3) path.addPolygon(ring);
                // The mainland is measured on the unthinned level-0 rings by bounding-box area; on
                // a tie the earlier ring stays.
                if (level == 0) {
                    const QRectF box = ring.boundingRect();
                    if (box.width() * box.height() > largest) {
                        largest = box.width() * box.height();
                        region.mainland = {box.left(), box.top(), box.right(), box.bottom()};
                    }
                }
            }
            region.paths[level] = path;
        }
    }
    RefreshColors();
}

// StepColor gives a colour only for a TZ text that is one of the map's steps; any other text, an
// empty one included, paints the region kPlainRegion. Only the colours change: the outlines stay
// as built.
void MapView::RefreshColors() {
    const int tz = country_.FieldIndex("TZ");
    for (int r = 0; r < country_.Count(); ++r) {
        const auto color = StepColor(country_.Value(r, tz));
        regions_[static_cast<std::size_t>(r)].fill =
            color ? QColor(color->red, color->green, color->blue) : kPlainRegion;
    }
    update();
}

// Degrees per pixel is the larger of the two ratios, so the whole request fits and the other axis
// shows more. For 360 by 180 degrees in 800 by 300 pixels the ratios are 0.45 and 0.6, and 0.6 is
// used. Sizes below one pixel count as one, which keeps the division finite.
double MapView::Scale(QSize size) const {
    const double w = std::max(1, size.width()), h = std::max(1, size.height());
    return std::max(requested_.Width() / w, requested_.Height() / h);
}

// The view keeps the request's centre and takes the widget's shape: with the numbers above it is
// 800 × 0.6 = 480 degrees wide and 180 tall.
MapRect MapView::ViewFor(QSize size) const {
    const double dpp = Scale(size);
    const double halfW = size.width() * dpp / 2, halfH = size.height() * dpp / 2;
    return {requested_.CenterX() - halfW, requested_.CenterY() - halfH,
            requested_.CenterX() + halfW, requested_.CenterY() + halfH};
}

// Map y grows north and widget y grows down, so y is measured down from the view's top edge.
QPointF MapView::WidgetPoint(double x, double y, QSize size) const {
    const MapRect view = ViewFor(size);
    const double dpp = Scale(size);
    return {(x - view.minX) / dpp, (view.maxY - y) / dpp};
}

MapRect MapView::Extent() const {
    return ViewFor(size());
}

void MapView::SetExtent(const MapRect& extent) {
    // A rectangle with no width or height is ignored: it would make the scale zero, and
    // WidgetPoint and Render divide by the scale.
    if (extent.Width() <= 0 || extent.Height() <= 0) return;
    requested_ = extent;
    update();
    emit ExtentChanged();
}

// The current view is recentred, not the last request, so the view as shown at the widget's
// present proportions becomes the new request.
void MapView::CenterAt(double x, double y) {
    SetExtent(Extent().CenteredOn(x, y));
}

// The inverse of WidgetPoint, for the widget as it is now.
QPointF MapView::ToMap(QPoint p) const {
    const MapRect view = Extent();
    const double dpp = Scale(size());
    return {view.minX + p.x() * dpp, view.maxY - p.y() * dpp};
}

QPointF MapView::ToWidget(double x, double y) const {
    return WidgetPoint(x, y, size());
}

// Picks the coarsest level whose tolerance is at most one pixel. At 0.1 degrees per pixel both
// 0.02 and 0.08 qualify, so level 2 is used; below 0.02 the full outlines are drawn.
int MapView::DetailFor(double degreesPerPixel) const {
    int level = 0;
    for (std::size_t i = 1; i < kDetailTolerance.size(); ++i)
        if (kDetailTolerance[i] <= degreesPerPixel) level = static_cast<int>(i);
    return level;
}

// Takes the size as a parameter so an image or a printer can draw the same view at the same scale
// as the widget.
void MapView::Render(QPainter& painter, QSize size) const {
    const MapRect view = ViewFor(size);
    const double dpp = Scale(size);
    painter.fillRect(QRect(QPoint(0, 0), size), kWater);
    painter.save();
    // This transform maps degrees straight onto pixels and flips y, so regions, night and the
    // flash outline are drawn in map coordinates. It is undone before titles and cities, which are
    // placed in pixels with WidgetPoint.
    painter.setTransform(QTransform(1 / dpp, 0, 0, -1 / dpp, -view.minX / dpp, view.maxY / dpp));
    DrawRegions(painter, view, dpp);
    if (night_) DrawNight(painter, view);
    // The cosmetic pen stays three pixels wide under the scaling, and the flash uses the level-0
    // outline at any zoom.
    if (flashRecord_ >= 0 && flashTicks_ % 2 == 0) {
        QPen pen(Qt::red, 3);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(regions_[static_cast<std::size_t>(flashRecord_)].paths[0]);
    }
    painter.restore();
    // Titles at views narrower than half the map, city dots below a third, names below a ninth.
    if (view.Width() < full_.Width() / 2) DrawTitles(painter, view, size);
    // On a full map 360 wide, for example, titles need a view under 180 degrees and dots one under
    // 120; DrawCities adds names below 40.
    if (showCities_ && view.Width() < full_.Width() / 3) DrawCities(painter, view, size);
}

void MapView::DrawRegions(QPainter& painter, const MapRect& view, double dpp) const {
    // Outlines use a width-0 cosmetic pen, which gives one-pixel lines whatever the transform, and
    // a region whose bounding box misses the view is not drawn at all.
    const auto level = static_cast<std::size_t>(DetailFor(dpp));
    QPen outline(QColor(90, 90, 90));
    outline.setCosmetic(true);
    outline.setWidth(0);
    painter.setPen(outline);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Region& region : regions_) {
        if (!region.bounds.Intersects(view)) continue;
        painter.setBrush(region.fill);
        painter.drawPath(region.paths[level]);
    }
}

void MapView::DrawNight(QPainter& painter, const MapRect& view) const {
    // The terminator: where the sun is on the horizon. The pole the sun is away from is dark.
    const GeoPoint sun = SubsolarPoint(*night_);
    const double rad = 3.14159265358979 / 180;
    // Along the terminator, tan(latitude) = −cos(longitude − sun longitude) / tan(declination);
    // clamping the declination to ±89 keeps the tangent finite. At 23° north, tan is about 0.42:
    // on the sun's meridian the edge lies near 67° south, on the opposite meridian near 67° north,
    // and the polygon fills from the south pole up to it.
    const double tanDecl = std::tan(std::clamp(sun.latitude, -89.0, 89.0) * rad);
    const double darkPole = sun.latitude >= 0 ? -90 : 90;
    QPolygonF night;
    const int steps = 360;
    // Only the longitudes in view, and none beyond ±540, are sampled in 360 steps, so the edge is
    // as fine at every zoom. The cosine repeats every 360 degrees, so the shading repeats on any
    // copy of the map past ±180.
    const double x0 = std::max(view.minX, -540.0), x1 = std::min(view.maxX, 540.0);
    // Starting and ending at the dark pole closes the polygon over the area between that pole and
    // the edge.
    night.append(QPointF(x0, darkPole));
    for (int i = 0; i <= steps; ++i) {
        const double lon = x0 + (x1 - x0) * i / steps;
        const double edge = std::fabs(tanDecl) < 1e-9
                                ? (std::cos((lon - sun.longitude) * rad) > 0 ? -darkPole : darkPole)
                                : std::atan(-std::cos((lon - sun.longitude) * rad) / tanDecl) / rad;
        night.append(QPointF(lon, edge));
    }
    night.append(QPointF(x1, darkPole));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNight);
    painter.drawPolygon(night);
}

void MapView::DrawTitles(QPainter& painter, const MapRect& view, QSize size) const {
    painter.setFont(titleFont_);
    painter.setPen(Qt::red);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFontMetrics metrics(titleFont_);
    std::vector<QRect> taken;
    QSet<QString> drawn;
    const double dpp = Scale(size);
    for (const int r : titleOrder_) {
        const MapRect& b = regions_[static_cast<std::size_t>(r)].mainland;
        // A region gets a title only when the centre of its mainland is in view.
        if (!view.Contains(b.CenterX(), b.CenterY())) continue;
        const QString& text = titles_[static_cast<std::size_t>(r)];
        // A country drawn by regions gets its title once, on its largest region in view.
        if (drawn.contains(text)) continue;
        const QRect box = metrics.boundingRect(text);
        // A title goes where its region is wide enough to hold most of it.
        if (b.Width() / dpp < box.width() * 0.6) continue;
        const QPointF at = WidgetPoint(b.CenterX(), b.CenterY(), size);
        const QRect place = box.translated(static_cast<int>(at.x()) - box.width() / 2,
                                           static_cast<int>(at.y()) + box.height() / 2);
        if (std::any_of(taken.begin(), taken.end(),
                        [&](const QRect& t) { return t.intersects(place); }))
            continue;
        // The rectangle is stored padded by 4 pixels left and right and 2 above and below, so
        // later titles keep that gap from this one.
        taken.push_back(place.adjusted(-4, -2, 4, 2));
        drawn.insert(text);
        // The text is drawn on its baseline, which lies the font's descent above the box's bottom.
        painter.drawText(place.bottomLeft() - QPoint(0, metrics.descent()), text);
    }
}

void MapView::DrawCities(QPainter& painter, const MapRect& view, QSize size) const {
    const bool names = showNames_ && view.Width() < full_.Width() / 9;
    const QFontMetrics metrics(cityFont_);
    painter.setFont(cityFont_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    std::vector<QRect> taken;
    // The most populous cities come first, so where two names would overlap the larger place keeps
    // its name; the dot is drawn whatever happens to the name.
    for (const int i : cityOrder_) {
        const Shape& s = cities_.ShapeOf(i);
        // Only a shape's first point is used, and a shape with no points is skipped.
        if (s.xs.empty() || !view.Contains(s.xs[0], s.ys[0])) continue;
        const QPointF at = WidgetPoint(s.xs[0], s.ys[0], size);
        painter.setPen(QColor(60, 60, 0));
        painter.setBrush(QColor(255, 255, 0));
        painter.drawEllipse(at, 3, 3);
        if (!names) continue;
        const QString& text = cityNames_[static_cast<std::size_t>(i)];
        const QRect box = metrics.boundingRect(text).translated(static_cast<int>(at.x()) + 5,
                                                                static_cast<int>(at.y()) + 4);
        if (std::any_of(taken.begin(), taken.end(),
                        [&](const QRect& t) { return t.intersects(box); }))
            continue;
        taken.push_back(box);
        painter.setPen(Qt::black);
        painter.drawText(static_cast<int>(at.x()) + 5, static_cast<int>(at.y()) + 4, text);
    }
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, size());
}

// A resize changes the view while the request stays the same, so the window is told that the
// extent changed.
void MapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit ExtentChanged();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (pressButton_ == Qt::LeftButton && mode_ == PressMode::Zoom && band_) {
        band_->setGeometry(QRect(pressAt_, p).normalized());
    } else if (pressButton_ == Qt::LeftButton && mode_ == PressMode::Pan) {
        // Panning moves the request's centre away from where it was at the press by the drag
        // converted to degrees, opposite in x and with y flipped: dragging 100 pixels right at 0.5
        // degrees per pixel puts the centre 50 degrees west. ExtentChanged waits for the release.
        const double dpp = Scale(size());
        const QPoint moved = p - pressAt_;
        requested_ = requested_.CenteredOn(panStartCenter_.x() - moved.x() * dpp,
                                           panStartCenter_.y() + moved.y() * dpp);
        update();
    }
    emit PointerMoved(p);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    pressAt_ = event->position().toPoint();
    pressButton_ = event->button();
    // A press moves focus to the map so that its keys arrive in keyPressEvent.
    setFocus();
    if (pressButton_ == Qt::LeftButton && mode_ == PressMode::Zoom) {
        // The rubber band is created on the first zoom press and reused after that; it is a child
        // of the view and is deleted with it.
        if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, this);
        band_->setGeometry(QRect(pressAt_, QSize()));
        band_->show();
    } else if (pressButton_ == Qt::LeftButton) {
        panStartCenter_ = QPointF(requested_.CenterX(), requested_.CenterY());
    }
    emit Pressed(pressButton_, pressAt_);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const Qt::MouseButton button = pressButton_;
    // The button is cleared first, so later moves no longer drag.
    pressButton_ = Qt::NoButton;
    if (button == Qt::LeftButton && mode_ == PressMode::Zoom && band_) {
        band_->hide();
        const QRect dragged = QRect(pressAt_, p).normalized();
        // A drag of at most 4 pixels in either direction counts as a click and falls through to
        // Clicked; a larger one zooms and emits no Clicked. The corners are sorted because widget
        // y runs opposite to map y.
        if (dragged.width() > 4 && dragged.height() > 4) {
            const QPointF a = ToMap(dragged.topLeft()), b = ToMap(dragged.bottomRight());
            SetExtent({std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                       std::max(a.y(), b.y())});
            return;
        }
    } else if (button == Qt::LeftButton && mode_ == PressMode::Pan) {
        // Panning changed the request without a signal, so the change is announced once here, and
        // Clicked follows as well.
        emit ExtentChanged();
    }
    emit Clicked(button, p);
}

void MapView::keyPressEvent(QKeyEvent* event) {
    // The key is reported first and then passed on, so the base class still handles it.
    emit KeyPressed(event->key());
    QWidget::keyPressEvent(event);
}

}  // namespace chronivo
