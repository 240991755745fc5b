#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace chronivo {

// Where a tool window's frame goes over the main window's frame: centred on it, but 50 twips
// below the main window's top when the centred top would lie above it.
QPoint PlaceOverMainWindow(const QRect& mainFrame, QSize ownFrame);

// The outer size of `window` with its frame, which a window shown for the first time takes
// from the main window's frame.
QSize FrameSizeOver(const QWidget& window, const QWidget& mainWindow);

// Moves a window's frame into the usable area of the screen it is on: the screen that holds
// its centre, else the one it overlaps most, else the first one (a position on a monitor that
// is gone). `areas` are the screens' areas without panels, the primary screen first. A frame
// larger than the area keeps its size and is aligned with the area's left or top edge.
QRect KeepOnAvailableScreen(QRect frame, const std::vector<QRect>& areas);

// Moves a top-level window so that its frame's top left is at `topLeft`, or as near as keeps it
// wholly on a present screen.
void MoveOnScreen(QWidget& window, QPoint topLeft);

// Whether the windowing system tells a program where its windows are. A Wayland compositor
// places windows itself and reports every top-level window at 0, 0 (less its frame), so a
// position read back there is no position to save.
bool WindowPositionsKnown();

// Shrinks a window larger than the usable area of the screen it is on (or that `near` is on)
// to fit that area, as far as its minimum size allows: at a large scale a window made for a
// smaller one would open with its buttons off the screen.
void FitOnAvailableScreen(QWidget& window, const QWidget* near = nullptr);

// Places a tool window over the main window (centred on it, 50 twips below its top when it
// would stick out above it) and keeps it on the screen, shrunk to fit it when larger.
void PlaceOverMainWindowOnScreen(QWidget& window, const QWidget& mainWindow);

}  // namespace chronivo
