#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/world.h"
#include "import/tz_import.h"
#include "net/http_fetch.h"
#include "net/system_clock.h"
#include "net/time_exchange.h"
#include "shell/clock_rows.h"
#include "shell/startup_sequence.h"
#include "shell/tool_windows.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/shell_state.h"
#include "ui/window_hub.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QThread;

namespace chronivo {

class ClockTimeLabel;
class FlagArchive;
class HelpWindow;
class EditorLauncher;
class FileDialogs;

// What the main window needs from the world outside it. Tests replace the ways out so that the
// test process lives on, and answer the message boxes in advance.
struct ShellServices {
    MessageBoxes* Boxes = nullptr;
    // The fatal-error way out: ends the program at once.
    EndProgramAtOnce EndAtOnce;
    // The orderly way out, after the shutdown handling: leaves the event loop.
    std::function<void()> Quit;
    // Whether the desktop has a system tray. Without one the main window is not hidden when
    // minimised, since nothing could bring it back.
    bool TrayAvailable = false;
    // Whether a tray still shows the icon now: a tray host can leave while the program runs
    // (a desktop shell restarting). Empty: as TrayAvailable says.
    std::function<bool()> TrayStillShown;
    // Whether the first tick of a first start runs the check of the system zone, which waits for
    // the user to pick entry 1. Only the desktop program sets it: a window made without it
    // starts its clocks without waiting for anyone.
    bool FirstStartCheck = false;
    // The desktop's IANA time zone id, for a first start without settings.
    std::string SystemZoneId;
    // The reports' editor and the file dialogs; null: the desktop's own.
    EditorLauncher* Editor = nullptr;
    FileDialogs* Files = nullptr;
    // The limits of the table downloads and the time server's time-out.
    FetchLimits DownloadLimits;
    int TimeSyncTimeoutMs = kTimeExchangeTimeoutMs;
    // The clock the time synchronisation sets; null for the computer's own.
    SystemClock* Clock = nullptr;
    // The help's start page; empty: help/index.html of the program folder (the shipped files).
    QString HelpFile;
    // The computer's compiled tz database, taken at start when it is a newer release than the
    // tables (and the settings allow it); empty: none is looked at.
    std::filesystem::path SystemZoneinfo;

    static ShellServices ForDesktop(MessageBoxes& boxes);
};

// How long the clocks wait from the system clock's `nowMs` (milliseconds since 1970) for their
// next tick: until just past the next whole second, or the next whole minute while the window is
// `hidden` (minimised to the tray), when only the tray's tip shows anything and a minute is soon
// enough for its list of coming clock changes.
qint64 MillisecondsToNextTick(qint64 nowMs, bool hidden);

// Where the main window goes at start: centred on the screen, but at the very top when the
// centred top would be less than 200 twips from it.
QPoint CentredMainWindowPosition(QSize window, const QRect& screen);

// frmTimeZone: the clock window. Its start-up reads the tables, its timer refreshes the clocks
// once a second, its menu opens the tools (through the ToolWindows it is given), its tray icon
// brings it (or the tool in use) back, and closing it ends the program.
//
// Nine clock rows show the selected entries. The controls of row k (0..8) are named with the
// row's index after an underscore: lblNum_k, lblCity_k, lblTime_k, picFlag_k, chkDST_k,
// lblChange_k (shown while a clock change of the row's place is near). A click
// on a row's number, name, time or flag lets the user choose another place for it.
class MainWindow : public QMainWindow, private StartupWindow {
    Q_OBJECT
public:
    MainWindow(World& world, ShellServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the start-up sequence and arms the clock timer, whose first tick (at the event loop's
    // first turn) shows the window. False after a fatal error.
    bool Start();

    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }

    // The windows the menu opens and the reports and server checks it asks for; not owned.
    void SetToolWindows(ToolWindows* tools) { tools_ = tools; }
    const ShellServices& Services() const { return services_; }
    // The boundary every handler of the program's windows runs in.
    ErrorBoundary& Errors() { return errors_; }

    // The selection list that ReplaceRowCity opens for a row: frmSelectZone unless a test puts
    // another here; not owned. Without one a row click leaves the row as it is.
    void SetRowCityChooser(RowCityChooser* chooser) { chooser_ = chooser; }

    // frmHelp once "&Help" or "?" has opened it; null before.
    HelpWindow* Help() const { return help_; }
    // "&Help" and "?": the help pages in frmHelp, at `anchor` when one is given; a message over
    // the main window when the help file is missing.
    void ShowHelp(const QString& anchor = {});

    // What the other windows reach the main window for (through the program's WindowHub).
    QWidget* MainWindowWidget() { return this; }
    ShellState& State() { return state_; }
    // A tool window reports that it opened (with itself) or closed (with null).
    void SetToolWindowOpen(ToolWindowId which, QWidget* window);
    // Sets chkUseAllCities; a change runs its click handling.
    void SetUseAllCities(bool useAll);
    // Gives the entry of `row` (1..9) the place `city` the user picked in another window:
    // entry 1 only after a yes to the warning (not asked during the first-run check). The
    // entry's own name stays. Refreshes the rows.
    void ReplaceRowCity(int row, int city);
    // The same with the place chosen from the selection list, which opens with the row's place.
    void ChooseRowCity(int row);
    // FLAG.ZIP, opened at the first flag shown.
    FlagArchive& Flags();
    // Reads the city list and the historic table again as start-up does, after an update.
    void RebuildTables();
    // After the options were saved: the rows, the "Use AM/PM" box and the clocks follow the
    // settings.
    void FollowSavedSettings();

    // Recomputes every shown entry and writes the rows' changed texts, flags and DST boxes;
    // does nothing while the window is minimised. Called every second by the clocks.
    void FillTimeZoneForm() override;
    // Applies the fonts and colours of the settings to all nine rows.
    void PaintMainWindow() override;
    // Sets BestHeight from the rows in use and the window's height from it.
    void AdjustBestHeight();
    // The import of the computer's tz database started after the window came up, while it runs.
    bool TzdataImportRunning() const { return tzdataImport_ != nullptr; }

    // Makes the next refresh redraw every row's name and flag (after the places or the flag
    // setting changed elsewhere, such as in the options).
    void SetRowsChanged() { clockRows_.SetRowsChanged(); }

public slots:
    // The one shutdown handling of Exit, closing the window and SIGTERM; runs once.
    void Shutdown();
    // "R&un clocks": refreshes now and then once a second.
    void RunClocks();
    // "St&op Clocks".
    void StopClocks();
    void HandleTrayActivation(QSystemTrayIcon::ActivationReason reason);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // StartupWindow
    void AddTrayIcon() override;
    void SetCheckBoxesFromSettings() override;
    void PositionWindow() override;

    static QRect TwipsRect(int x, int y, int width, int height);
    // Replaces the row's place with `pick`, or with the selection list's choice without one.
    void ReplaceRow(int row, std::optional<int> pick);
    void BuildMenu();
    // Opens a menu's window through the ToolWindows; nothing without them.
    void OpenTool(ToolWindows::Tool tool);
    void BuildControls();
    void BuildRows(QWidget* central);
    void BuildBottomControls(QWidget* central);
    void FitBottomControls();
    void BuildTzdataNotice();
    // Writes one row's changed name, time and flag and its DST box.
    void ShowRow(int k, const ClockRow& row, const RowUpdate& update);
    void ShowRowFlag(int k, const QString& picture);
    // Shows row k's name, cut with "…" where it is wider than the row; the tip then holds it
    // whole.
    void ShowCityName(int k);
    void SetFirstNumberMarked(bool marked);
    // Shows the notice that entry 1 is not in the system's zone, with the details in its tip;
    // hides it when `mismatch` is empty.
    void ShowZoneMismatch(const std::string& mismatch);
    // A click on row k's number, name, time or flag.
    void OnRowClicked(int k);
    // The row (0..8) whose control `widget` is, or -1.
    int RowOfControl(const QObject* widget) const;
    QAction* AddMenuAction(QMenu* menu, const char* name, const char* caption, bool available);
    // Runs a handler's work through the error boundary under its procedure name.
    template <typename Work>
    bool Handle(const char* name, Work&& work) {
        return errors_.Run(name, std::forward<Work>(work));
    }
    // `slot` as a handler for connect() that runs inside the error boundary.
    template <typename Slot>
    auto Guarded(const char* name, Slot slot) {
        return chronivo::Guarded(&errors_, name, slot);
    }

    void OnClockTimer();
    // CheckWindowsSettings: shows how the system's time zone and entry 1 compare. At the first
    // start it greets the user instead, lets them pick entry 1, and puts the place that matches
    // the system's zone there when the pick does not.
    void CheckSystemSettings();
    // When the computer's tz database is a newer release than the tables, converts it on a
    // worker thread (the clocks tick on) and installs it: after the window is up when the
    // settings allow it, or at once when the user `asked` for it.
    void StartTzdataImport(bool asked = false);
    // "Download Time Zone Changes" when the computer's database is newer than the tables: asks
    // whether to take it (Yes, imported), check the home site (No) or neither (Cancel). False
    // when the home site is to be checked.
    bool OfferSystemTzdata();
    // Back on the window's thread: reloads the tables after an update and says how it went.
    void FinishTzdataImport(const TzImport& import);
    void ShowTzdataNotice(const QString& text, bool withChanges);
    void HideTzdataNotice();
    void RefreshClocks();
    // Starts the one-shot clock timer for the next tick (MillisecondsToNextTick).
    void ArmClockTick();
    // The tray icon's tip: the program's name and the clock changes coming within the days of
    // notice.
    void ShowComingChangesInTray();
    void OnUseAmPmToggled(bool checked);
    void OnUseAllCitiesToggled(bool checked);
    void ShowAbout();
    void OpenHomePage();
    void ForceForegroundWindow(QWidget* window);
    QString AboutText() const;
    // WriteIniFile: the settings file is written here once it exists.
    void WriteIniFile();

    World& world_;
    ShellServices services_;
    ShellState state_;
    ErrorBoundary errors_;

    QTimer clockTimer_;    // ClockTimer: one shot, when the event loop first runs
    QTimer refreshTimer_;  // the clock refresh, armed anew at every tick for the next second
    QSystemTrayIcon* trayIcon_ = nullptr;
    QCheckBox* chkUseAMPM_ = nullptr;
    QCheckBox* chkUseAllCities_ = nullptr;
    QLabel* lblUseAMPM_ = nullptr;
    QLabel* lblUseAllCities_ = nullptr;
    QLabel* lblZoneMismatch_ = nullptr;
    // The controls under the rows, which move up and down with the number of rows in use.
    std::vector<QWidget*> bottomControls_;
    // The line under the rows that says how taking the computer's tz database went.
    QStatusBar* tzdataBar_ = nullptr;
    QLabel* lblTzdataNotice_ = nullptr;
    QPushButton* cmdTzdataChanges_ = nullptr;
    QThread* tzdataImport_ = nullptr;
    TzImport lastTzdataImport_;
    // The computer's release while it is newer than the tables, and the place of the system's
    // zone in the tables: a mismatch of entry 1 on that place comes from the older tables.
    std::string newerSystemRelease_, tablesRelease_;
    int systemZonePlace_ = 0;

    // The row control sets, index k = row - 1.
    std::array<QLabel*, kClockRowCount> lblNum_{};
    std::array<QLabel*, kClockRowCount> lblCity_{};
    std::array<ClockTimeLabel*, kClockRowCount> lblTime_{};
    std::array<QLabel*, kClockRowCount> picFlag_{};
    std::array<QCheckBox*, kClockRowCount> chkDST_{};
    // Under the DST box: the mark of a clock change coming soon, its tip the change in words.
    std::array<QLabel*, kClockRowCount> lblChange_{};
    // The whole name of each row, of which the label may show only the start.
    std::array<QString, kClockRowCount> cityNames_{};
    ClockRows clockRows_;
    bool firstNumberMarked_ = false;
    // FLAG.ZIP, opened at the first flag shown.
    std::unique_ptr<FlagArchive> flagArchive_;
    ToolWindows* tools_ = nullptr;
    RowCityChooser* chooser_ = nullptr;
    HelpWindow* help_ = nullptr;  // child window, owned by Qt; made at first use
    std::array<QPointer<QWidget>, kToolWindowCount> toolWindows_{};
    bool waitCursorShown_ = false;
    // The window's width: 7080 twips, or more where the controls under the rows need it.
    int windowWidth_ = 0;
    bool shutdownDone_ = false;
};

}  // namespace chronivo
