#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "engine/world.h"
#include "options/options_pages.h"
#include "ui/message_boxes.h"

class QTabWidget;

namespace chronivo {

class ErrorBoundary;
class LanguagesWindow;

// What the options dialog needs from the program around it.
struct OptionsServices {
    MessageBoxes* Boxes = nullptr;
    // Where every handler of the dialog runs, so that a failure shows its message and ends the
    // program in order. Null: handlers run bare (tests of the dialog alone).
    ErrorBoundary* Errors = nullptr;
    QWidget* MainWindow = nullptr;
    // The main window's rows show new names or flags at the next refresh.
    std::function<void()> RowsChanged;
    // The main window takes the fonts and colours of the settings.
    std::function<void()> Repaint;
    // After Save: the main window's rows, its "Use AM/PM" box and its clocks follow the settings.
    std::function<void()> Rebuild;
    // The favorite editor in its edit mode for an entry: its place and own name in, the place
    // and name the user leaves it with out; empty when the user cancels. Without one the own
    // names cannot be edited.
    std::function<std::optional<std::pair<int, std::string>>(int city, const std::string& name)>
        EditEntry;
    // The platform's font and colour choosers; empty when the user cancels. Null: Qt's dialogs.
    std::function<std::optional<QFont>(const QFont&, QWidget*)> ChooseFont;
    std::function<std::optional<QColor>(const QColor&, QWidget*)> ChooseColour;
};

// frmOptions, "Options": the user's settings on the pages of optionsTab. Fonts, colours, the
// hour format, the first day of the week, the download and flag choices and the entries' places
// change at once; Save takes over the names, the formats, the years and the entry selection;
// Cancel, Escape and closing the window put back everything as the dialog found it.
class OptionsDialog : public QWidget {
    Q_OBJECT
public:
    OptionsDialog(World& world, OptionsServices services, QWidget* parent = nullptr);

    // Loads the settings into the controls and shows the dialog over the main window.
    void Open();

    LanguagesWindow* Languages() const { return languages_; }

private:
    void Load();
    void Save();
    void Cancel();
    void Restore();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    template <typename Slot>
    auto Guarded(const char* name, Slot slot) {
        return chronivo::Guarded(services_.Errors, name, slot);
    }

    World& world_;
    OptionsServices services_;
    // False while the dialog sets its own controls, so that their change handling stays quiet.
    bool ready_ = false;
    // What the dialog changes live, as it was when the dialog opened; empty once saved or undone.
    struct AtLoad {
        Settings Config;
        EntryArray Entries;
        TimeFormats Formats;
    };
    std::optional<AtLoad> atLoad_;

    QTabWidget* optionsTab_ = nullptr;
    EntriesPage* entries_ = nullptr;
    FormatPage* format_ = nullptr;
    HistoricPage* historic_ = nullptr;
    FontsPage* fonts_ = nullptr;
    NamesPage* names_ = nullptr;
    GeneralPage* general_ = nullptr;
    LanguagesWindow* languages_ = nullptr;
};

}  // namespace chronivo
