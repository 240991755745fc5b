/*
 * Lets the user pick one of the system's installed locales and paste its weekday and month names
 * into the name boxes of another dialog. The list is filled once, at the first Open. Paste maps
 * the chosen item's text to a locale id and fills the boxes with FillNameFields. Cancel refills
 * the boxes from the names in force and closes. Save only closes and leaves whatever is in the
 * boxes for the other dialog to store.
 */
#include "options/languages_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "options/name_boxes.h"
#include "platform/locale_names.h"
#include "ui/window_placement.h"

namespace chronivo {

LanguagesWindow::LanguagesWindow(QWidget& nameDialog, const NameTables& tables, QWidget* parent)
    : QWidget(parent, Qt::Window), nameDialog_(nameDialog), tables_(tables) {
    setObjectName("frmLanguages");
    setWindowTitle(tr("Choose Language for Weekday/Month"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Installed Languages to choose from:"), this);
    layout->addWidget(label);
    lstLanguages_ = new QListWidget(this);
    lstLanguages_->setObjectName("lstLanguages");
    // Sorting reorders the rows, so Paste identifies the locale by the item's text, never by its
    // row.
    lstLanguages_->setSortingEnabled(true);
    label->setBuddy(lstLanguages_);
    layout->addWidget(lstLanguages_);
    auto* buttons = new QHBoxLayout;
    // Captures buttons by reference, so it is only usable while the constructor runs; tr here
    // translates the captions marked with QT_TR_NOOP.
    const auto button = [&](const char* name, const char* caption, auto act) {
        auto* b = new QPushButton(tr(caption), this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, act);
        buttons->addWidget(b);
    };
    button("cmdPaste", QT_TR_NOOP("&Paste"), [this] { Paste(); });
    // The pasted names stay in the boxes; the options dialog's Save takes them over.
    button("cmdSave", QT_TR_NOOP("&Save"), [this] { close(); });
    button("cmdCancel", QT_TR_NOOP("&Cancel"), [this] { Cancel(); });
    layout->addLayout(buttons);
    resize(360, 420);
}

void LanguagesWindow::Open(const QWidget& mainWindow) {
    // Later openings reuse the list built the first time instead of reading the locale data again.
    if (lstLanguages_->count() == 0) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        for (const LocaleItem& item : InstalledLocales()) lstLanguages_->addItem(item.Text);
        QGuiApplication::restoreOverrideCursor();
    }
    PlaceOverMainWindowOnScreen(*this, mainWindow);
    show();
    raise();
    activateWindow();
}

void LanguagesWindow::Paste() {
    const QListWidgetItem* item = lstLanguages_->currentItem();
    // No selection, or text that maps to no locale id, leaves the boxes as they are.
    if (!item) return;
    const int id = LocaleIdOfItem(item->text());
    if (id < 0) return;
    FillNameFields(nameDialog_, LocaleNames(id));
}

void LanguagesWindow::Cancel() {
    // Overwrites every box with the names in force, which also drops edits made by hand in the
    // name dialog.
    FillNameFields(nameDialog_, tables_);
    close();
}

}  // namespace chronivo
