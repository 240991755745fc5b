#include "ui/row_style.h"

#include <QString>

#include "ui/mark_colours.h"

namespace chronivo {

QColor ColourFromWindowsNumber(std::int32_t number) {
    const auto bits = static_cast<std::uint32_t>(number);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

std::int32_t WindowsNumberFromColour(const QColor& colour) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                     static_cast<std::uint32_t>(colour.green()) << 8 |
                                     static_cast<std::uint32_t>(colour.blue()) << 16);
}

std::optional<RowColours> DarkPaletteRowColours(const QPalette& palette) {
    if (!IsDarkPalette(palette)) return std::nullopt;
    RowColours c;
    // The city rows keep their blue, lightened to read on the dark ground; the time rows take the
    // palette's text on its alternate ground, so the two kinds of row stay apart.
    c.CityForeground = WindowsNumberFromColour(MarkColour(Qt::blue, palette));
    c.CityBackground = WindowsNumberFromColour(palette.color(QPalette::Base));
    c.TimeForeground = WindowsNumberFromColour(palette.color(QPalette::Text));
    c.TimeBackground = WindowsNumberFromColour(palette.color(QPalette::AlternateBase));
    return c;
}

QFont RowFont(const std::string& family, double pointSize, bool bold, bool italic) {
    QFont font(QString::fromStdString(family));
    // Qt refuses sizes of 0 and below with a warning; such a font keeps the default size.
    if (pointSize > 0) font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace chronivo
