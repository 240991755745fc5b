#pragma once

// Colours that mark something (the own place's number, a warning, today in the calendar) on a
// window of the desktop's palette: readable in a light theme and in a dark one.

#include <QColor>
#include <QPalette>

namespace chronivo {

// Whether the palette's windows are dark (a dark desktop theme).
bool IsDarkPalette(const QPalette& palette);

// `colour` itself on a light palette; on a dark one a light shade of it (half-way to white),
// as pure red or blue on a dark grey can hardly be read.
QColor MarkColour(const QColor& colour, const QPalette& palette);

// The palette's own text colour, for text that is not marked.
QColor PlainTextColour(const QPalette& palette);

}  // namespace chronivo
