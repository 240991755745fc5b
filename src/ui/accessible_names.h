#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace chronivo {

// What a screen reader says for a caption: without its mnemonic marks and trailing colon
// ("&Hour:" reads "Hour").
QString SpokenCaption(const QString& caption);

// Ties a control to the label shown beside it: the label becomes its buddy (a mnemonic in the
// label moves the focus to it) and, unless it has one, the control takes the label's caption as
// its accessible name, as a sighted user reads it. Check boxes and buttons whose caption is a
// separate label need the name; line edits and lists read it from the buddy too.
void LabelControl(QLabel* label, QWidget* control);

// Names a control that shows no caption at all (an arrow button, a map) for screen readers.
void NameControl(QWidget* control, const QString& name, const QString& description = {});

}  // namespace chronivo
