/*
 * Builds the options window as a tab widget of six pages. All the pages share the world, the
 * services and this dialog's ready_ flag. Open loads every page and only then shows the window,
 * and Load keeps a snapshot of the settings, entries and formats the pages change live. Save
 * commits the deferred settings and drops the snapshot. Cancel, Escape and any other close go
 * through Restore, which puts the snapshot back. Because Save empties the snapshot first, the
 * Restore that closeEvent runs after Save does nothing.
 */
#include "options/options_dialog.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "options/languages_window.h"
#include "ui/accessible_names.h"
#include "ui/error_boundary.h"
#include "ui/scroll_page.h"
#include "ui/window_placement.h"

namespace chronivo {

OptionsDialog::OptionsDialog(World& world, OptionsServices services, QWidget* parent)
    : QWidget(parent, Qt::Window), world_(world), services_(std::move(services)) {
    setObjectName("frmOptions");
    setWindowTitle(tr("Options"));
    // The default choosers are filled in before any page is built, so every page's services
    // already hold them.
    if (!services_.ChooseFont)
        services_.ChooseFont = [](const QFont& font, QWidget* over) -> std::optional<QFont> {
            bool ok = false;
            const QFont chosen = QFontDialog::getFont(&ok, font, over);
            return ok ? std::optional<QFont>(chosen) : std::nullopt;
        };
    if (!services_.ChooseColour)
        services_.ChooseColour = [](const QColor& colour, QWidget* over) -> std::optional<QColor> {
            const QColor chosen = QColorDialog::getColor(colour, over);
            return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
        };

    auto* layout = new QVBoxLayout(this);
    optionsTab_ = new QTabWidget(this);
    optionsTab_->setObjectName("optionsTab");
    NameControl(optionsTab_, tr("Options pages"));
    layout->addWidget(optionsTab_);
    // Each page gets ready_ by reference, so the flag this dialog lowers during Load and Save
    // silences every page's handlers at once.
    entries_ = new EntriesPage(world_, services_, ready_, optionsTab_);
    optionsTab_->addTab(new ScrollPage(entries_), tr("Entries"));
    // A new clock pattern or hour format shows in the historic report's previews too.
    format_ = new FormatPage(
        world_, services_, ready_, [this] { historic_->ShowPreviews(); }, optionsTab_);
    optionsTab_->addTab(new ScrollPage(format_), tr("Time format"));
    historic_ = new HistoricPage(world_, services_, ready_, optionsTab_);
    optionsTab_->addTab(new ScrollPage(historic_), tr("Historic report"));
    fonts_ = new FontsPage(world_, services_, ready_, optionsTab_);
    optionsTab_->addTab(new ScrollPage(fonts_), tr("Fonts and colours"));
    names_ = new NamesPage(
        world_, services_, ready_,
        [this] { languages_->Open(services_.MainWindow ? *services_.MainWindow : *this); },
        optionsTab_);
    optionsTab_->addTab(new ScrollPage(names_), tr("Names"));
    general_ = new GeneralPage(world_, services_, ready_, optionsTab_);
    optionsTab_->addTab(new ScrollPage(general_), tr("General"));
    connect(optionsTab_, &QTabWidget::currentChanged, this,
            Guarded("optionsTab_Click", [this](int page) {
                // Tab indices above 2 are Fonts and colours, Names and General. Moving to any of
                // them refreshes the clock preview on the Time format page.
                if (page > 2) format_->ShowPreview();
            }));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* save = new QPushButton(tr("&Save"), this);
    save->setObjectName("cmdSave");
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("cmdCancel");
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, Guarded("cmdSave_Click", [this] { Save(); }));
    connect(cancel, &QPushButton::clicked, this, Guarded("cmdCancel_Click", [this] { Cancel(); }));

    // Built last, after the names page's lambda that opens it; that lambda reads languages_ only
    // when clicked.
    languages_ = new LanguagesWindow(*this, world_.Names, this);
}

// ---- Load ----

void OptionsDialog::Open() {
    // The controls are filled while the window is still hidden, so it never shows stale values.
    Load();
    if (services_.MainWindow) PlaceOverMainWindowOnScreen(*this, *services_.MainWindow);
    show();
    raise();
    activateWindow();
}

void OptionsDialog::Load() {
    // Load sets the controls, which emits their change signals. The pages' handlers test ready_
    // and return, so loading writes nothing back.
    ready_ = false;
    // Opened again while open: Cancel still goes back to where the dialog first started.
    if (!atLoad_) atLoad_.emplace(AtLoad{world_.Config, world_.Entries, world_.Formats});
    entries_->Load();
    format_->Load();
    historic_->Load();
    fonts_->Load();
    names_->Load();
    general_->Load();
    ready_ = true;
}

// ---- Save and Cancel ----

void OptionsDialog::Save() {
    // ready_ is left false; the window closes next, and the following Open's Load raises it again.
    ready_ = false;
    // The wait cursor covers only the three pages whose Save reparses format patterns or name
    // tables.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    names_->Save();
    format_->Save();
    historic_->Save();
    QGuiApplication::restoreOverrideCursor();
    // This must run before atLoad_.reset(), since it compares the flag against the snapshot. The
    // rows are told of a change only when the state-flag choice differs from the one found at
    // load.
    if (atLoad_ && world_.Config.ShowStateFlag != atLoad_->Config.ShowStateFlag &&
        services_.RowsChanged)
        services_.RowsChanged();
    // Emptying the snapshot here makes the Restore in closeEvent, reached through close() below, a
    // no-op, so the saved values stay.
    atLoad_.reset();
    // Runs after the snapshot is gone. Any message boxes it raises about entries left out cannot
    // lead to a restore.
    entries_->Save();
    if (services_.Rebuild) services_.Rebuild();
    close();
}

void OptionsDialog::Cancel() {
    // Restore empties the snapshot, so the closeEvent that close() triggers restores nothing a
    // second time.
    Restore();
    close();
}

void OptionsDialog::Restore() {
    // With no snapshot (already saved or already restored) there is nothing to put back, and no
    // refresh is requested.
    if (!atLoad_) return;
    // Every page changes its settings live so that the main window shows the change at once:
    // putting back what the dialog found undoes fonts, colours, flags, entries and formats alike.
    // Only the settings the dialog changes go back; other windows may have changed others
    // meanwhile.
    Settings& s = world_.Config;
    const Settings& was = atLoad_->Config;
    s.TimeFormat = was.TimeFormat;
    s.UTCTimeFormat = was.UTCTimeFormat;
    s.TZTimeFormat = was.TZTimeFormat;
    s.CityFontName = was.CityFontName;
    s.CityFontSize = was.CityFontSize;
    s.CityFontBold = was.CityFontBold;
    s.CityFontItalic = was.CityFontItalic;
    s.TimeFontName = was.TimeFontName;
    s.TimeFontSize = was.TimeFontSize;
    s.TimeFontBold = was.TimeFontBold;
    s.TimeFontItalic = was.TimeFontItalic;
    s.CityBackground = was.CityBackground;
    s.CityForeground = was.CityForeground;
    s.TimeBackground = was.TimeBackground;
    s.TimeForeground = was.TimeForeground;
    s.FirstDayOfWeek = was.FirstDayOfWeek;
    s.FirstWeekday = was.FirstWeekday;
    s.LastWeekday = was.LastWeekday;
    s.UseAutomaticDownload = was.UseAutomaticDownload;
    s.ShowStateFlag = was.ShowStateFlag;
    s.FollowSystemTzdata = was.FollowSystemTzdata;
    s.ChangeNoticeDays = was.ChangeNoticeDays;
    // Entries are numbered from 1, as on the entries page, so slot 0 is not touched. EntrySelected
    // is not restored, because only Save changes it.
    for (std::size_t e = 1; e < world_.Entries.size(); ++e) {
        Entry& entry = world_.Entries[e];
        const Entry& before = atLoad_->Entries[e];
        entry.EntryCity = before.EntryCity;
        entry.EntryCityName = before.EntryCityName;
        entry.EntryStdOffset = before.EntryStdOffset;
        entry.EntryOwnName = before.EntryOwnName;
    }
    // The parsed formats go back whole, matching the three patterns restored in the settings
    // above.
    world_.Formats = atLoad_->Formats;
    atLoad_.reset();
    // Restore always tells the rows and then rebuilds the main window. It falls back to a repaint
    // only when no rebuild is supplied.
    if (services_.RowsChanged) services_.RowsChanged();
    if (services_.Rebuild)
        services_.Rebuild();
    else if (services_.Repaint)
        services_.Repaint();
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    // Closing the window any other way than by Save is a Cancel.
    RunGuarded(services_.Errors, "Form_Unload", [this] { Restore(); });
    // The base handler still runs, so the close itself is never refused.
    QWidget::closeEvent(event);
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape cancels; Escape with any modifier goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        RunGuarded(services_.Errors, "cmdCancel_Click", [this] { Cancel(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace chronivo
