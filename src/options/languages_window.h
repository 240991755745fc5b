#pragma once

#include <QWidget>

#include "engine/name_tables.h"

class QListWidget;

namespace chronivo {

// frmLanguages, "Choose Language for Weekday/Month": lists the languages of the system's locale
// data; Paste fills the options dialog's 38 name boxes with the chosen language's names, Save
// leaves them there for the dialog's own Save, Cancel puts the tables' names back.
class LanguagesWindow : public QWidget {
    Q_OBJECT
public:
    // `nameDialog` holds the name boxes; `tables` are the names in force, for Cancel. Both
    // must outlive the window.
    LanguagesWindow(QWidget& nameDialog, const NameTables& tables, QWidget* parent = nullptr);

    // Shows the window over `mainWindow`, filling the list at its first showing.
    void Open(const QWidget& mainWindow);

private:
    void Paste();
    void Cancel();

    QWidget& nameDialog_;
    const NameTables& tables_;
    QListWidget* lstLanguages_ = nullptr;
};

}  // namespace chronivo
