#include "ui/row_style.h"

#include <QString>

namespace chronivo {

QColor ColourFromWindowsNumber(std::int32_t number) {
    const auto bits = static_cast<std::uint32_t>(number);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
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
