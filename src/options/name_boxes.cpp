/*
 * Maps the 38 name boxes of a dialog, 7 long and 7 short weekdays plus 12 long and 12 short
 * months, to the entries of NameTables. One walk, ForEachBox, serves both directions, so
 * FillNameFields and ReadNameFields always pair a box with the same entry. Boxes are found by
 * object name among the dialog's children.
 */
#include "options/name_boxes.h"

#include <QLineEdit>
#include <QWidget>

namespace chronivo {
namespace {

constexpr const char* kShortDays[] = {"txtMon", "txtTue", "txtWed", "txtThu",
                                      "txtFri", "txtSat", "txtSun"};
constexpr const char* kLongDays[] = {"txtMonday", "txtTuesday",  "txtWednesday", "txtThursday",
                                     "txtFriday", "txtSaturday", "txtSunday"};
constexpr const char* kShortMonths[] = {"txtJan", "txtFeb", "txtMar", "txtApr", "txtMay", "txtJun",
                                        "txtJul", "txtAug", "txtSep", "txtOct", "txtNov", "txtDec"};
constexpr const char* kLongMonths[] = {"txtJanuary",   "txtFebruary", "txtMarch",    "txtApril",
                                       "txtMay1",      "txtJune",     "txtJuly",     "txtAugust",
                                       "txtSeptember", "txtOctober",  "txtNovember", "txtDecember"};

// Calls `visit` with each box and the table entry it stands for.
template <typename Dialog, typename Tables, typename Visit>
void ForEachBox(Dialog& dialog, Tables& names, Visit visit) {
    // The templates let the same walk take a const NameTables for filling and a mutable one for
    // reading.
    const auto table = [&](const auto& boxNames, auto& entries) {
        // Entries are indexed from 1: the first box of each table, Monday or January, goes to
        // index 1, and txtSun lands on index 7. Index 0 is never touched.
        int i = 1;
        for (const char* name : boxNames) {
            if (auto* box = dialog.template findChild<QLineEdit*>(name)) visit(*box, entries[i]);
            // The index advances even when a box is missing, so the boxes after it keep their own
            // entries.
            ++i;
        }
    };
    table(kLongDays, names.LongDayNames);
    table(kShortDays, names.ShortDayNames);
    table(kLongMonths, names.LongMonthNames);
    table(kShortMonths, names.ShortMonthNames);
}

}  // namespace

void FillNameFields(QWidget& dialog, const NameTables& names) {
    ForEachBox(dialog, names, [](QLineEdit& box, const std::string& name) {
        box.setText(QString::fromStdString(name));
    });
}

NameTables ReadNameFields(const QWidget& dialog) {
    // Entries whose box is not found keep their default values.
    NameTables names;
    ForEachBox(dialog, names,
               [](const QLineEdit& box, std::string& name) { name = box.text().toStdString(); });
    return names;
}

}  // namespace chronivo
