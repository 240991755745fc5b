/*
 * Picks text colours that stay readable: on a dark palette, marks are lightened half-way to white.
 */
#include "ui/mark_colours.h"

namespace chronivo {

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor MarkColour(const QColor& colour, const QPalette& palette) {
    if (!IsDarkPalette(palette)) return colour;
    // Integer half-way: pure red 255,0,0 becomes 255,127,127.
    const auto halfway = [](int c) { return c + (255 - c) / 2; };
    return QColor(halfway(colour.red()), halfway(colour.green()), halfway(colour.blue()));
}

QColor PlainTextColour(const QPalette& palette) {
    return palette.color(QPalette::WindowText);
}

}  // namespace chronivo
