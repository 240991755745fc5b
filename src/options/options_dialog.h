#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/world.h"
#include "ui/message_boxes.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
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
    void BuildEntriesPage(QTabWidget* tabs);
    void BuildFormatPage(QTabWidget* tabs);
    void BuildHistoricPage(QTabWidget* tabs);
    void BuildFontsPage(QTabWidget* tabs);
    void BuildNamesPage(QTabWidget* tabs);
    void BuildGeneralPage(QTabWidget* tabs);
    void Load();
    void ShowPreview(int format);
    void OnFormatEdited(int format, const QString& text);
    void OnHourButton(const char* button);
    void OnYearEdited(QLineEdit* box, const char* which);
    void ChooseRowFont(bool city);
    void ChooseRowColour(bool city, bool background);
    void ShowFontsAndColours();
    void OnOwnNameClicked(int entry);
    void SetFirstDay(bool monday);
    void Save();
    void Cancel();
    void Restore();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QComboBox* FormatList(int format) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs a handler's work inside the error boundary under the handler's name.
    void Handle(const char* name, const std::function<void()>& work);
    // `slot` as a handler for connect() that runs inside the error boundary. It takes the
    // signal's arguments that `slot` takes.
    template <typename Slot>
    auto Guarded(const char* name, Slot slot) {
        return [this, name, slot](auto&&... args) -> decltype(slot(args...), void()) {
            Handle(name, [&] { slot(args...); });
        };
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
    std::array<QCheckBox*, kEntryCount> chkEntries_{};
    std::array<QLineEdit*, kEntryCount + 1> txtOwn_{};  // by entry; entry 2 has none
    QComboBox* cmbCurrentFormat_ = nullptr;
    QComboBox* cmbGMTUTC_ = nullptr;
    QComboBox* cmbTimezoneFormat_ = nullptr;
    QLabel* lblShowTime_ = nullptr;
    QLabel* lblGMTshowFormat_ = nullptr;
    QLabel* lblTZshowFormat_ = nullptr;
    QRadioButton* optAMPM_ = nullptr;
    QRadioButton* optampmx_ = nullptr;
    QRadioButton* optAP_ = nullptr;
    QRadioButton* opt24hr_ = nullptr;
    QLineEdit* txtFromYear_ = nullptr;
    QLineEdit* txtToYear_ = nullptr;
    QLabel* picCityBack_ = nullptr;
    QLabel* picCityFore_ = nullptr;
    QLabel* picTimeBack_ = nullptr;
    QLabel* picTimeFore_ = nullptr;
    QLineEdit* txtCitySample_ = nullptr;
    QLineEdit* txtTimeSample_ = nullptr;
    QRadioButton* optSunday_ = nullptr;
    QRadioButton* optMonday_ = nullptr;
    QCheckBox* chkUseAutomaticDownload_ = nullptr;
    QCheckBox* chkFollowSystemTzdata_ = nullptr;
    QRadioButton* optShowCountryFlag_ = nullptr;
    QRadioButton* optShowStateFlag_ = nullptr;
    QSpinBox* spnChangeNoticeDays_ = nullptr;
    LanguagesWindow* languages_ = nullptr;
};

}  // namespace chronivo
