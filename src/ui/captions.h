#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace chronivo {

// The bold blue caption above an input field of the calculator and planner windows, named
// `name` (none when empty).
QLabel* BlueCaption(const QString& text, QWidget* parent, const char* name = "");

}  // namespace chronivo
