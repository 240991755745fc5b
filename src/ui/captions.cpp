/*
 * Creates a caption label owned by `parent`, gives it the object name `name`, and makes its text
 * bold and blue through edited copies of its own font and palette.
 */
#include "ui/captions.h"

#include <QLabel>

namespace chronivo {

QLabel* BlueCaption(const QString& text, QWidget* parent, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    return label;
}

}  // namespace chronivo
