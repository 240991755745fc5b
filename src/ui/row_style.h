#pragma once

// Fonts and colours of the main window's rows, built from the settings.

#include <QColor>
#include <QFont>
#include <cstdint>
#include <string>

namespace chronivo {

// A colour kept as a Windows colour number: red in the lowest byte, then green, then blue.
QColor ColourFromWindowsNumber(std::int32_t number);

// The font of the city or time rows: family, size in points (a fraction is allowed), bold and
// italic as the settings give them.
QFont RowFont(const std::string& family, double pointSize, bool bold, bool italic);

}  // namespace chronivo
