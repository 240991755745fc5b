#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/app_info.h"
#include "ui/msg_box_over_window.h"

namespace chronivo {
namespace {

std::vector<QRect> AvailableAreas() {
    std::vector<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.push_back(screen->availableGeometry());
    return areas;
}

}  // namespace

QPoint PlaceOverMainWindow(const QRect& mainFrame, QSize ownFrame) {
    // Computed in twips, as the window positions of the settings are.
    const int mainTop = mainFrame.top() * kTwipsPerPixel;
    const int mainLeft = mainFrame.left() * kTwipsPerPixel;
    int top = mainTop + (mainFrame.height() - ownFrame.height()) * kTwipsPerPixel / 2;
    const int left = mainLeft + (mainFrame.width() - ownFrame.width()) * kTwipsPerPixel / 2;
    if (top < mainTop) top = mainTop + 50;
    return {left / kTwipsPerPixel, top / kTwipsPerPixel};
}

QSize FrameSizeOver(const QWidget& window, const QWidget& mainWindow) {
    if (window.isVisible()) return window.frameGeometry().size();
    // Before its first showing a window knows no frame; it gets one like the main window's.
    return window.size() + (mainWindow.frameGeometry().size() - mainWindow.size());
}

QRect KeepOnAvailableScreen(QRect frame, const std::vector<QRect>& areas) {
    if (areas.empty()) return frame;
    const QRect* best = nullptr;
    long long bestOverlap = 0;
    for (const QRect& area : areas) {
        if (area.contains(frame.center())) {
            best = &area;
            break;
        }
        const QRect overlap = area.intersected(frame);
        const long long size = static_cast<long long>(overlap.width()) * overlap.height();
        if (!overlap.isEmpty() && size > bestOverlap) {
            best = &area;
            bestOverlap = size;
        }
    }
    const QRect& area = best ? *best : areas.front();
    // KeepOnScreen aligns an oversized frame with the right or bottom edge; the title bar and
    // the left edge matter more, so those win here.
    QRect placed = KeepOnScreen(frame, area);
    if (placed.left() < area.left()) placed.moveLeft(area.left());
    if (placed.top() < area.top()) placed.moveTop(area.top());
    return placed;
}

void MoveOnScreen(QWidget& window, QPoint topLeft) {
    const QSize frame = window.frameGeometry().size();
    window.move(KeepOnAvailableScreen(QRect(topLeft, frame), AvailableAreas()).topLeft());
}

bool WindowPositionsKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void FitOnAvailableScreen(QWidget& window, const QWidget* near) {
    const std::vector<QRect> areas = AvailableAreas();
    if (areas.empty()) return;
    QRect area = areas.front();
    const QPoint centre = (near ? near : &window)->frameGeometry().center();
    for (const QRect& a : areas)
        if (a.contains(centre)) area = a;
    // Before its first showing a window has neither its layout's size nor a frame.
    const bool sized = window.isVisible() || window.testAttribute(Qt::WA_Resized);
    const QSize size = sized ? window.size() : window.sizeHint();
    const QSize frame = window.isVisible() || !near ? window.frameGeometry().size() - window.size()
                                                    : near->frameGeometry().size() - near->size();
    const QSize room = area.size() - frame;
    if (size.width() <= room.width() && size.height() <= room.height()) return;
    // A layout's minimum may still be larger; a window whose pages scroll can shrink to fit.
    window.resize(size.boundedTo(room).expandedTo(window.minimumSizeHint()));
}

void PlaceOverMainWindowOnScreen(QWidget& window, const QWidget& mainWindow) {
    // Before its first showing a window still has Qt's default size; it is placed with the size
    // its layout gives it, which showing would give it only afterwards.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    FitOnAvailableScreen(window, &mainWindow);
    // Kept on the screen with the frame it will have, not the none it has before its first
    // showing.
    const QSize frame = FrameSizeOver(window, mainWindow);
    const QPoint topLeft = PlaceOverMainWindow(mainWindow.frameGeometry(), frame);
    window.move(KeepOnAvailableScreen(QRect(topLeft, frame), AvailableAreas()).topLeft());
}

}  // namespace chronivo
