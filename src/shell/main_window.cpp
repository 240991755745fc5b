#include "shell/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimeZone>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/app_info.h"
#include "engine/time_format.h"
#include "shell/msg_box_over_window.h"
#include "shell/settings_file.h"

namespace chronivo {
namespace {

// A plain clock face, for the window and the tray icon.
QIcon ClockIcon() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 40, 90), 5));
    painter.setBrush(QColor(240, 245, 255));
    painter.drawEllipse(QRectF(4, 4, 56, 56));
    painter.drawLine(QPointF(32, 32), QPointF(32, 14));
    painter.drawLine(QPointF(32, 32), QPointF(46, 38));
    return QIcon(picture);
}

}  // namespace

ShellServices ShellServices::ForDesktop(MessageBoxes& boxes) {
    ShellServices services;
    services.Boxes = &boxes;
    services.EndAtOnce = [](int exitCode) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    };
    services.Quit = [] { QCoreApplication::quit(); };
    services.TrayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    services.SystemZoneId = QTimeZone::systemTimeZoneId().toStdString();
    return services;
}

QPoint CentredMainWindowPosition(QSize window, const QRect& screen) {
    const int left = (screen.width() - window.width()) / 2;
    int top = (screen.height() - window.height()) / 2;
    if (top * kTwipsPerPixel < 200) top = 0;
    return screen.topLeft() + QPoint(left, top);
}

MainWindow::MainWindow(World& world, ShellServices services, QWidget* parent)
    : QMainWindow(parent),
      world_(world),
      services_(std::move(services)),
      errors_(state_, *services_.Boxes, services_.EndAtOnce) {
    setObjectName("frmTimeZone");
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(ClockIcon());
    // A fixed-size clock: no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildMenu();
    BuildControls();
    setFixedSize(7080 / kTwipsPerPixel, state_.BestHeight / kTwipsPerPixel);

    // The time engine's one message: the system's DST could not be read near a change.
    world_.ShowMessage = [this](const std::string& message) {
        QString title;
        MsgBoxOverWindow(*services_.Boxes, QString::fromStdString(message), MsgButtons::Ok,
                         MsgIcon::None, title, this);
    };

    clockTimer_.setSingleShot(true);
    connect(&clockTimer_, &QTimer::timeout, this, &MainWindow::OnClockTimer);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        if (state_.ErrorSeen || state_.ClocksStopped) return;
        Handle("Clock Timer", [this] { RefreshClocks(); });
    });
}

MainWindow::~MainWindow() {
    if (waitCursorShown_) QGuiApplication::restoreOverrideCursor();
}

bool MainWindow::Start() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursorShown_ = true;
    StartupSequence startup(world_, state_, *this, *services_.Boxes, this,
                            services_.SystemZoneId);
    if (!Handle("Main window Form_Load", [&] { startup.Run(); })) return false;
    clockTimer_.start(200);
    return true;
}

void MainWindow::SetToolWindowOpen(ToolWindow which, QWidget* window) {
    toolWindows_[static_cast<std::size_t>(which)] = window;
    state_.Open.SetOpen(which, window != nullptr);
}

// ---- Menu and controls ----

QAction* MainWindow::AddMenuAction(QMenu* menu, const char* name, const char* caption,
                                   bool available) {
    QAction* action = menu ? menu->addAction(tr(caption)) : menuBar()->addAction(tr(caption));
    action->setObjectName(name);
    // A tool whose window is not part of the program yet stays greyed out.
    action->setEnabled(available);
    return action;
}

void MainWindow::BuildMenu() {
    QMenu* file = menuBar()->addMenu(tr("Fi&le"));
    file->setObjectName("mnuFile");
    file->menuAction()->setObjectName("mnuFile");
    AddMenuAction(file, "mnuTimeCalculator", "T&ime Calculator", false);
    AddMenuAction(file, "mnuSaveAs", "S&ave Report As...", false);
    AddMenuAction(file, "mnuCalendar", "C&alendar", false);

    AddMenuAction(nullptr, "mnuSearch", "S&earch", false);

    QMenu* info = menuBar()->addMenu(tr("T&imezone Info"));
    info->setObjectName("mnuTimezoneInfo");
    info->menuAction()->setObjectName("mnuTimezoneInfo");
    AddMenuAction(info, "mnuWorldMap", "&World Map", false);
    AddMenuAction(info, "mnuCalcMapColors", "&Calculate map colors", false);
    AddMenuAction(info, "mnuDownload", "D&ownload Time Zone Changes", false);
    AddMenuAction(info, "mnuCheckWindowsSettings", "C&heck Windows Settings", false);
    AddMenuAction(info, "mnuTimeSync", "&Time Synchronization", false);
    connect(AddMenuAction(info, "mnuHomePage", "&Home page", true), &QAction::triggered, this,
            &MainWindow::OpenHomePage);
    connect(AddMenuAction(info, "mnuAbout", "&About", true), &QAction::triggered, this,
            [this] { Handle("mnuAbout_Click", [this] { ShowAbout(); }); });

    AddMenuAction(nullptr, "mnuOptions", "O&ptions", false);
    // The help pages are not written yet.
    AddMenuAction(nullptr, "mnuHelp", "&Help", false);
    connect(AddMenuAction(nullptr, "mnuExit", "E&xit", true), &QAction::triggered, this,
            &MainWindow::Shutdown);
}

void MainWindow::BuildControls() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // The clock rows of the entries take the space above the controls.
    layout->addStretch(1);

    auto* controls = new QHBoxLayout;
    chkUseAMPM_ = new QCheckBox(central);
    chkUseAMPM_->setObjectName("chkUseAMPM");
    chkUseAMPM_->setToolTip(tr("Check to show am/pm"));
    lblUseAMPM_ = new QLabel(tr("Use AM/PM"), central);
    lblUseAMPM_->setObjectName("lblUseAMPM");
    lblUseAMPM_->setToolTip(chkUseAMPM_->toolTip());

    chkUseAllCities_ = new QCheckBox(central);
    chkUseAllCities_->setObjectName("chkUseAllCities");
    chkUseAllCities_->setToolTip(tr("Uncheck for distinct cities only"));
    lblUseAllCities_ = new QLabel(tr("Use all cities"), central);
    lblUseAllCities_->setObjectName("lblUseAllCities");
    lblUseAllCities_->setToolTip(chkUseAllCities_->toolTip());

    // The boxes start from the defaults, so that start-up runs their click handling only when
    // the settings change them.
    chkUseAMPM_->setChecked(world_.Formats.UseAMPM);
    chkUseAllCities_->setChecked(world_.Config.UseAllCities);

    // A click on a label toggles the box beside it, as a check box's own text would.
    lblUseAMPM_->installEventFilter(this);
    lblUseAllCities_->installEventFilter(this);
    connect(chkUseAMPM_, &QCheckBox::toggled, this, &MainWindow::OnUseAmPmToggled);
    connect(chkUseAllCities_, &QCheckBox::toggled, this, &MainWindow::OnUseAllCitiesToggled);

    auto* runClock = new QPushButton(tr("R&un clocks"), central);
    runClock->setObjectName("cmdRunClock");
    connect(runClock, &QPushButton::clicked, this, &MainWindow::RunClocks);
    auto* stopClocks = new QPushButton(tr("St&op Clocks"), central);
    stopClocks->setObjectName("cmdStopClocks");
    connect(stopClocks, &QPushButton::clicked, this, &MainWindow::StopClocks);
    auto* help = new QPushButton(tr("?"), central);
    help->setObjectName("cmdHelp");
    help->setToolTip(tr("Show help"));
    help->setFixedWidth(32);
    help->setEnabled(false);  // like "&Help": the help pages are not written yet

    controls->addWidget(chkUseAMPM_);
    controls->addWidget(lblUseAMPM_);
    controls->addSpacing(12);
    controls->addWidget(chkUseAllCities_);
    controls->addWidget(lblUseAllCities_);
    controls->addStretch(1);
    controls->addWidget(runClock);
    controls->addWidget(stopClocks);
    controls->addWidget(help);
    layout->addLayout(controls);
    setCentralWidget(central);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblUseAMPM_) chkUseAMPM_->toggle();
        if (watched == lblUseAllCities_) chkUseAllCities_->toggle();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OnUseAmPmToggled(bool checked) {
    Handle("chkUseAMPM_Click", [&] {
        // The 12-hour clock shows its marker in the clocks' format; the 24-hour clock drops it.
        TimeFormats& formats = world_.Formats;
        std::string& pattern = world_.Config.TimeFormat;
        const bool hasMarker = HasFormatToken(pattern, formats.LastAMPMtype);
        if (checked && !hasMarker) {
            pattern = InsertAmPm(pattern, formats.LastAMPMtype);
            formats.ParseTimeFormat(pattern, 1);
        } else if (!checked && hasMarker) {
            pattern = RemoveAmPm(pattern, formats.LastAMPMtype);
            formats.ParseTimeFormat(pattern, 1);
        }
        formats.UseAMPM = checked;
    });
}

void MainWindow::OnUseAllCitiesToggled(bool checked) {
    Handle("chkUseAllCities_Click", [&] {
        world_.Config.UseAllCities = checked;
        state_.UseAllChanged = true;
    });
}

// ---- Start-up steps that touch the window ----

void MainWindow::AddTrayIcon() {
    if (!trayIcon_) {
        trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
        trayIcon_->setToolTip(QString::fromUtf8(kAppTitle));
        connect(trayIcon_, &QSystemTrayIcon::activated, this, &MainWindow::HandleTrayActivation);
    }
    trayIcon_->show();
}

void MainWindow::SetCheckBoxesFromSettings() {
    chkUseAMPM_->setChecked(world_.Formats.UseAMPM);
    chkUseAllCities_->setChecked(world_.Config.UseAllCities);
}

void MainWindow::PositionWindow() {
    // A saved position (twips) is used as it is; none (both 0) centres the window.
    if (world_.Config.MainTop != 0 || world_.Config.MainLeft != 0) {
        move(world_.Config.MainLeft / kTwipsPerPixel, world_.Config.MainTop / kTwipsPerPixel);
        return;
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) move(CentredMainWindowPosition(size(), screen->geometry()));
}

void MainWindow::FillTimeZoneForm() {
    // The rows of the shown entries are computed and drawn here; they arrive with the main
    // window's entries.
}

// ---- The clock ----

void MainWindow::OnClockTimer() {
    // The automatic server check and the check of the system's time-zone settings run here,
    // before the clocks start, once those parts of the program exist.
    RunClocks();
}

void MainWindow::RunClocks() {
    Handle("Clock Timer", [this] {
        state_.ClocksStopped = false;
        RefreshClocks();
        refreshTimer_.start(1000);
    });
}

void MainWindow::StopClocks() {
    state_.ClocksStopped = true;
    refreshTimer_.stop();
}

void MainWindow::RefreshClocks() {
    world_.Entries[kOwnEntry].EntryTime = world_.Now();
    FillTimeZoneForm();
    if (!state_.StartupInProgress) {
        if (!isMinimized()) show();
        if (waitCursorShown_) {
            QGuiApplication::restoreOverrideCursor();
            waitCursorShown_ = false;
        }
    }
}

// ---- Tray icon and window state ----

void MainWindow::HandleTrayActivation(QSystemTrayIcon::ActivationReason reason) {
    if (state_.ErrorSeen) {
        errors_.EndAtOnce();
        return;
    }
    if (state_.TrayBusy) return;
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick) return;
    state_.TrayBusy = true;
    if (const auto tool = FirstOpenToolWindow(state_.Open)) {
        ForceForegroundWindow(toolWindows_[static_cast<std::size_t>(*tool)]);
    } else {
        ForceForegroundWindow(this);
        if (!state_.StartupInProgress && state_.FirstTrayRestore) {
            hide();
            state_.FirstTrayRestore = false;
            state_.LeftEdgeHide = false;
        }
    }
    showNormal();
    state_.TrayBusy = false;
}

void MainWindow::ForceForegroundWindow(QWidget* window) {
    if (!window) return;
    Handle("ForceForegroundWindow", [window] {
        if (window->isMinimized())
            window->showNormal();
        else
            window->show();
        window->raise();
        window->activateWindow();
    });
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimised, the clock lives in the tray only; without a tray it stays on the taskbar.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && services_.TrayAvailable)
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
}

// ---- Menu commands ----

QString MainWindow::AboutText() const {
    QString version = QString("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
    if (kVersionRevision != 0) version += QString(".%1").arg(kVersionRevision);
    const QString recorded = QString::fromStdString(world_.Config.ProgramVersion);
    if (version != recorded) version += QString(" (but INI file shows it is version %1)").arg(recorded);
    const QString server = QString::fromStdString(world_.Config.ServerAddress);
    return QString("This is version %1 of Chronivo. Timezone table version %2.")
               .arg(version, QString::fromStdString(world_.Config.TimezonetableVersion)) +
           "\n" + tr("Chronivo is written by the Chronivo developers; new versions and tables are at %1").arg(server) +
           "\n" + tr("Questions and problems: %1support.html").arg(server);
}

void MainWindow::ShowAbout() {
    QString title;
    MsgBoxOverWindow(*services_.Boxes, AboutText(), MsgButtons::Ok, MsgIcon::None, title, this);
}

void MainWindow::OpenHomePage() {
    // Opening the home page is a convenience: its failures are reported or ignored, never fatal.
    try {
        const QUrl url(QString::fromStdString(world_.Config.ServerAddress) + "index.html");
        if (!QDesktopServices::openUrl(url)) {
            QString title;
            MsgBoxOverWindow(*services_.Boxes, tr("Web page not opened, URL failed"),
                             MsgButtons::Ok, MsgIcon::None, title, this);
        }
    } catch (...) {
    }
}

// ---- Shutdown ----

void MainWindow::WriteIniFile() {
    SaveSettings(world_, pos().y() * kTwipsPerPixel, pos().x() * kTwipsPerPixel);
}

void MainWindow::Shutdown() {
    // After a fatal error, a request to end (SIGTERM or closing the window while the error box
    // is up) ends the program at once, without this handling.
    if (state_.ErrorSeen) {
        errors_.EndAtOnce();
        return;
    }
    // It runs only once however many ways out are taken (Exit, then the window's close...).
    if (shutdownDone_) return;
    shutdownDone_ = true;
    if (!Handle("Main window Form_QueryUnload", [this] { WriteIniFile(); })) return;
    clockTimer_.stop();
    refreshTimer_.stop();
    if (trayIcon_) trayIcon_->hide();
    services_.Quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Shutdown();
    event->accept();
}

}  // namespace chronivo
