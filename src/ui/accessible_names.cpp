#include "ui/accessible_names.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace chronivo {

QString SpokenCaption(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a literal ampersand; a single "&" marks the mnemonic.
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') text += u'&';
            ++i;
            if (i < caption.size() && caption[i] != u'&') text += caption[i];
            continue;
        }
        text += caption[i];
    }
    text = text.trimmed();
    while (text.endsWith(u':')) text.chop(1);
    return text.trimmed();
}

namespace {

// An editable combo box takes the keyboard in its line edit, which a screen reader then names.
void SetName(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

}  // namespace

void LabelControl(QLabel* label, QWidget* control) {
    if (label == nullptr || control == nullptr) return;
    label->setBuddy(control);
    if (control->accessibleName().isEmpty()) SetName(control, SpokenCaption(label->text()));
}

void NameControl(QWidget* control, const QString& name, const QString& description) {
    if (control == nullptr) return;
    SetName(control, name);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

}  // namespace chronivo
