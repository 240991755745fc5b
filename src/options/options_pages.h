#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <functional>

#include "engine/world.h"
#include "ui/error_boundary.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace chronivo {

struct OptionsServices;

// A page of the options dialog: it builds its controls, shows the settings in them (Load),
// handles them and, where Save takes values over, writes them back (Save). The pages' texts are
// the dialog's, so each page translates under the dialog's name.
class OptionsPage : public QWidget {
protected:
    // `ready` is the dialog's: false while the dialog sets its own controls, so that their
    // change handling stays quiet.
    OptionsPage(World& world, const OptionsServices& services, bool& ready, QWidget* parent);

    template <typename Slot>
    auto Guarded(const char* name, Slot slot) {
        return chronivo::Guarded(errors_, name, slot);
    }

    World& world_;
    const OptionsServices& services_;
    bool& ready_;
    // The services' error boundary, kept here because OptionsServices is only declared here.
    ErrorBoundary* const errors_;
};

// "Entries": which entries the main window shows, and their own names (a click opens the
// favorite editor). Save takes over the ticked entries.
class EntriesPage : public OptionsPage {
    Q_DECLARE_TR_FUNCTIONS(chronivo::OptionsDialog)
public:
    EntriesPage(World& world, const OptionsServices& services, bool& ready, QWidget* parent);
    void Load();
    void Save();

private:
    void OnOwnNameClicked(int entry);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<QCheckBox*, kEntryCount> chkEntries_{};
    std::array<QLineEdit*, kEntryCount + 1> txtOwn_{};  // by entry; entry 2 has none
};

// "Time format": the clocks' pattern with its preview and the hour format. A pattern typed is
// taken at once.
class FormatPage : public OptionsPage {
    Q_DECLARE_TR_FUNCTIONS(chronivo::OptionsDialog)
public:
    // `clocksChanged` runs when a new pattern is taken: the other previews follow it.
    FormatPage(World& world, const OptionsServices& services, bool& ready,
               std::function<void()> clocksChanged, QWidget* parent);
    void Load();
    void Save();
    void ShowPreview();

private:
    void OnFormatEdited(const QString& text);
    void OnHourButton(const char* button);

    std::function<void()> clocksChanged_;
    QComboBox* cmbCurrentFormat_ = nullptr;
    QLabel* lblShowTime_ = nullptr;
    QRadioButton* optAMPM_ = nullptr;
    QRadioButton* optampmx_ = nullptr;
    QRadioButton* optAP_ = nullptr;
    QRadioButton* opt24hr_ = nullptr;
};

// "Historic report": the report's two patterns with their previews and its years.
class HistoricPage : public OptionsPage {
    Q_DECLARE_TR_FUNCTIONS(chronivo::OptionsDialog)
public:
    HistoricPage(World& world, const OptionsServices& services, bool& ready, QWidget* parent);
    void Load();
    void Save();
    void ShowPreviews();

private:
    void OnFormatEdited(int format, const QString& text);
    void OnYearEdited(QLineEdit* box, const char* which);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QComboBox* cmbGMTUTC_ = nullptr;
    QComboBox* cmbTimezoneFormat_ = nullptr;
    QLabel* lblGMTshowFormat_ = nullptr;
    QLabel* lblTZshowFormat_ = nullptr;
    QLineEdit* txtFromYear_ = nullptr;
    QLineEdit* txtToYear_ = nullptr;
};

// "Fonts and colours": the main window's row fonts and colours, changed at once.
class FontsPage : public OptionsPage {
    Q_DECLARE_TR_FUNCTIONS(chronivo::OptionsDialog)
public:
    FontsPage(World& world, const OptionsServices& services, bool& ready, QWidget* parent);
    void Load() { ShowFontsAndColours(); }

private:
    void ChooseRowFont(bool city);
    void ChooseRowColour(bool city, bool background);
    void ShowFontsAndColours();

    QLabel* picCityBack_ = nullptr;
    QLabel* picCityFore_ = nullptr;
    QLabel* picTimeBack_ = nullptr;
    QLabel* picTimeFore_ = nullptr;
    QLineEdit* txtCitySample_ = nullptr;
    QLineEdit* txtTimeSample_ = nullptr;
};

// "Names": the 38 weekday and month names (see name_boxes.h), which Save takes over, and the
// first day of the week, changed at once.
class NamesPage : public OptionsPage {
    Q_DECLARE_TR_FUNCTIONS(chronivo::OptionsDialog)
public:
    // `getLiterals` opens the languages window.
    NamesPage(World& world, const OptionsServices& services, bool& ready,
              std::function<void()> getLiterals, QWidget* parent);
    void Load();
    void Save();

private:
    void SetFirstDay(bool monday);

    std::function<void()> getLiterals_;
    QRadioButton* optSunday_ = nullptr;
    QRadioButton* optMonday_ = nullptr;
};

// "General": the download, time-zone database and flag choices and the days of notice of clock
// changes, all changed at once.
class GeneralPage : public OptionsPage {
    Q_DECLARE_TR_FUNCTIONS(chronivo::OptionsDialog)
public:
    GeneralPage(World& world, const OptionsServices& services, bool& ready, QWidget* parent);
    void Load();

private:
    QCheckBox* chkUseAutomaticDownload_ = nullptr;
    QCheckBox* chkFollowSystemTzdata_ = nullptr;
    QRadioButton* optShowCountryFlag_ = nullptr;
    QRadioButton* optShowStateFlag_ = nullptr;
    QSpinBox* spnChangeNoticeDays_ = nullptr;
};

}  // namespace chronivo
