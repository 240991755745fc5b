#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace chronivo {

// Moves a rectangle onto the screen without changing its size: first right and down so that
// its left and top edges are on the screen, then left and up so that its right and bottom edges
// are. A rectangle larger than the screen thus ends aligned with the right or bottom edge.
QRect KeepOnScreen(QRect box, const QRect& screen);

// Where a message box of `boxSize` goes: centred over `target` (integer halves, truncated), then
// kept on `screen`.
QRect PlaceBoxOverWindow(const QRect& target, QSize boxSize, const QRect& screen);

// The screen rectangle a box over `window` must stay on: the screen under the window's centre.
QRect ScreenRectFor(const QWidget& window);

}  // namespace chronivo
