#pragma once

// Fonts and colours of the main window's rows, built from the settings.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>
#include <optional>
#include <string>

namespace chronivo {

// A colour kept as a Windows colour number: red in the lowest byte, then green, then blue.
QColor ColourFromWindowsNumber(std::int32_t number);
std::int32_t WindowsNumberFromColour(const QColor& colour);

struct RowColours {
    std::int32_t CityForeground = 0, CityBackground = 0, TimeForeground = 0, TimeBackground = 0;
};

// The rows' colours for a first start on a dark desktop: the palette's own dark backgrounds with
// light text, where the built-in greens would stand out as two glaring bands. Nothing on a light
// desktop, whose first start keeps the built-in colours.
std::optional<RowColours> DarkPaletteRowColours(const QPalette& palette);

// The font of the city or time rows: family, size in points (a fraction is allowed), bold and
// italic as the settings give them.
QFont RowFont(const std::string& family, double pointSize, bool bold, bool italic);

}  // namespace chronivo
