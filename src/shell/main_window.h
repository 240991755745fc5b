#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <array>
#include <functional>

#include "engine/world.h"
#include "shell/error_boundary.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"
#include "shell/startup_sequence.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace chronivo {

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
    // The desktop's IANA time zone id, for a first start without settings.
    std::string SystemZoneId;

    static ShellServices ForDesktop(MessageBoxes& boxes);
};

// Where the main window goes at start: centred on the screen, but at the very top when the
// centred top would be less than 200 twips from it.
QPoint CentredMainWindowPosition(QSize window, const QRect& screen);

// frmTimeZone: the clock window. Its start-up reads the tables, its timer refreshes the clocks
// once a second, its menu opens the tools, its tray icon brings it (or the tool in use) back,
// and closing it ends the program.
class MainWindow : public QMainWindow, private StartupWindow {
    Q_OBJECT
public:
    MainWindow(World& world, ShellServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the start-up sequence and arms the 200 ms clock timer, whose first tick shows the
    // window. False after a fatal error.
    bool Start();

    ShellState& State() { return state_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }

    // A tool window reports that it opened (with itself) or closed (with null).
    void SetToolWindowOpen(ToolWindow which, QWidget* window);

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
    void FillTimeZoneForm() override;

    void BuildMenu();
    void BuildControls();
    QAction* AddMenuAction(QMenu* menu, const char* name, const char* caption, bool available);
    // Runs a handler's work through the error boundary under its procedure name.
    template <typename Work>
    bool Handle(const char* name, Work&& work) {
        return errors_.Run(name, std::forward<Work>(work));
    }

    void OnClockTimer();
    void RefreshClocks();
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

    QTimer clockTimer_;    // ClockTimer: one shot, 200 ms after start-up
    QTimer refreshTimer_;  // the one-second clock refresh
    QSystemTrayIcon* trayIcon_ = nullptr;
    QCheckBox* chkUseAMPM_ = nullptr;
    QCheckBox* chkUseAllCities_ = nullptr;
    QLabel* lblUseAMPM_ = nullptr;
    QLabel* lblUseAllCities_ = nullptr;
    std::array<QPointer<QWidget>, kToolWindowCount> toolWindows_{};
    bool waitCursorShown_ = false;
    bool shutdownDone_ = false;
};

}  // namespace chronivo
