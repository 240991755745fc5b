#pragma once

#include "engine/name_tables.h"

class QWidget;

namespace chronivo {

// The options dialog's 38 name boxes (txtMon..txtSun, txtMonday..txtSunday, txtJan..txtDec with
// txtMay, txtJanuary..txtDecember with txtMay1), found by name among `dialog`'s children.

// FillNameFields: the boxes show `names`.
void FillNameFields(QWidget& dialog, const NameTables& names);
// The names the boxes hold.
NameTables ReadNameFields(const QWidget& dialog);

}  // namespace chronivo
