#include "shell/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimeZone>
#include <QUrl>

#include "base/offset_text.h"
#include "data/server_file.h"
#include "engine/present_time.h"
#include "engine/system_check.h"
#include "engine/time_format.h"
#include "engine/zone_places.h"
#include "net/table_updater.h"
#include "platform/flag_archive.h"
#include "settings/settings_file.h"
#include "shell/clock_time_label.h"
#include "shell/help_window.h"
#include "shell/system_tzdata.h"
#include "ui/accessible_names.h"
#include "ui/app_info.h"
#include "ui/engine_texts.h"
#include "ui/file_dialogs.h"
#include "ui/mark_colours.h"
#include "ui/row_style.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

namespace chronivo {
namespace {

// The program's icon from the pictures built into it, for the window and the tray icon. The
// program ships its own icon, so the desktop's icon theme is not searched for one (a search that
// costs a noticeable part of the start). A small and a large picture, so that every size at
// every screen scale is drawn down from a sharp one, never blown up; each is read when a size
// drawn from it is first asked for.
QIcon BuiltInIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/chronivo-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/icons/chronivo-256.png"), QSize(256, 256));
    return icon;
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
    services.TrayStillShown = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    services.SystemZoneId = QTimeZone::systemTimeZoneId().toStdString();
    services.FirstStartCheck = true;
    services.SystemZoneinfo = SystemZoneinfoFolder();
    return services;
}

qint64 MillisecondsToNextTick(qint64 nowMs, bool hidden) {
    // The timer runs on the monotonic clock and the seconds are the system clock's: a few
    // milliseconds past the boundary keep the tick on the right side of it.
    constexpr qint64 kPastTheBoundaryMs = 3;
    const qint64 period = hidden ? 60'000 : 1'000;
    const qint64 into = ((nowMs % period) + period) % period;
    return period - into + kPastTheBoundaryMs;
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
      errors_(state_, *services_.Boxes, services_.EndAtOnce),
      clockRows_(world_) {
    setObjectName("frmTimeZone");
    clockRows_.SetChangeWords(TranslatedChangeWords());
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(BuiltInIcon());
    // A fixed-size clock: no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // F1 and Escape in every window of the program.
    qApp->installEventFilter(
        new WindowKeys([this](const QString& topic) { ShowHelp(topic); }, this));
    BuildMenu();
    BuildControls();
    setFixedSize(windowWidth_, TwipsRect(0, 0, 0, state_.BestHeight).height());

    // The time engine's one message: the system's DST could not be read near a change.
    world_.ShowMessage = [this](const std::string& message) {
        services_.Boxes->Inform(this, EngineText(message));
    };

    clockTimer_.setSingleShot(true);
    connect(&clockTimer_, &QTimer::timeout, this, &MainWindow::OnClockTimer);
    // Each tick arms the next one just past the coming whole second. A coarse timer may fire up
    // to a twentieth of its interval early, which here would show the second that is ending; a
    // precise one fires on time and costs no more for the one timer a second.
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setTimerType(Qt::PreciseTimer);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        if (state_.ErrorSeen || state_.ClocksStopped) return;
        if (Handle("Clock Timer", [this] { RefreshClocks(); })) ArmClockTick();
    });
}

MainWindow::~MainWindow() {
    // The import works on files only; it is let finish so that no table is left half written.
    if (tzdataImport_) {
        tzdataImport_->wait();
        delete tzdataImport_;
    }
    if (waitCursorShown_) QGuiApplication::restoreOverrideCursor();
}

bool MainWindow::Start() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursorShown_ = true;
    StartupSequence startup(world_, state_, *this, *services_.Boxes, this, services_.SystemZoneId);
    if (!Handle("Main window Form_Load", [&] { startup.Run(); })) return false;
    // Start-up is done: the window comes up at the event loop's first turn, without waiting.
    clockTimer_.start(0);
    return true;
}

void MainWindow::FollowSavedSettings() {
    AssignEntryRows(world_);
    SetCheckBoxesFromSettings();
    clockRows_.SetRowsChanged();
    FillTimeZoneForm();
    PaintMainWindow();
}

void MainWindow::SetToolWindowOpen(ToolWindowId which, QWidget* window) {
    toolWindows_[static_cast<std::size_t>(which)] = window;
    state_.Open.SetOpen(which, window != nullptr);
}

void MainWindow::SetUseAllCities(bool useAll) {
    chkUseAllCities_->setChecked(useAll);
}

// ---- Menu and controls ----

void MainWindow::OpenTool(ToolWindows::Tool tool) {
    if (tools_) tools_->Open(tool);
}

QAction* MainWindow::AddMenuAction(QMenu* menu, const char* name, const char* caption,
                                   bool available) {
    QAction* action = menu ? menu->addAction(tr(caption)) : menuBar()->addAction(tr(caption));
    action->setObjectName(name);
    // A tool whose window is not part of the program yet stays greyed out.
    action->setEnabled(available);
    return action;
}

void MainWindow::BuildMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("mnuFile");
    file->menuAction()->setObjectName("mnuFile");
    connect(AddMenuAction(file, "mnuTimeCalculator", QT_TR_NOOP("T&ime Calculator"), true),
            &QAction::triggered, this, [this] { OpenTool(ToolWindows::Tool::Calculator); });
    connect(AddMenuAction(file, "mnuSaveAs", QT_TR_NOOP("&Save Report As..."), true),
            &QAction::triggered, this, Guarded("mnuSaveAs_Click", [this] {
                if (tools_) tools_->SaveReportAs(this);
            }));
    connect(AddMenuAction(file, "mnuCalendar", QT_TR_NOOP("C&alendar"), true), &QAction::triggered,
            this, [this] { OpenTool(ToolWindows::Tool::Calendar); });
    connect(AddMenuAction(file, "mnuPlacesPlanner", QT_TR_NOOP("&Planner for Many Places"), true),
            &QAction::triggered, this, [this] { OpenTool(ToolWindows::Tool::PlacesPlanner); });

    connect(AddMenuAction(nullptr, "mnuSearch", QT_TR_NOOP("S&earch"), true), &QAction::triggered,
            this, [this] { OpenTool(ToolWindows::Tool::Search); });

    QMenu* info = menuBar()->addMenu(tr("T&imezone Info"));
    info->setObjectName("mnuTimezoneInfo");
    info->menuAction()->setObjectName("mnuTimezoneInfo");
    connect(AddMenuAction(info, "mnuWorldMap", QT_TR_NOOP("&World Map"), true), &QAction::triggered,
            this, [this] { OpenTool(ToolWindows::Tool::WorldMap); });
    connect(AddMenuAction(info, "mnuCalcMapColors", QT_TR_NOOP("&Calculate map colors"), true),
            &QAction::triggered, this, [this] { OpenTool(ToolWindows::Tool::MapColors); });
    connect(AddMenuAction(info, "mnuDownload", QT_TR_NOOP("D&ownload Time Zone Changes"), true),
            &QAction::triggered, this, Guarded("ReadServerVersion", [this] {
                if (!OfferSystemTzdata() && tools_) tools_->CheckServer();
            }));
    connect(
        AddMenuAction(info, "mnuCheckWindowsSettings", QT_TR_NOOP("Check &System Time Zone"), true),
        &QAction::triggered, this,
        Guarded("CheckWindowsSettings", [this] { CheckSystemSettings(); }));
    connect(AddMenuAction(info, "mnuTimeSync", QT_TR_NOOP("&Time Synchronization"), true),
            &QAction::triggered, this, [this] { OpenTool(ToolWindows::Tool::TimeSync); });
    connect(AddMenuAction(info, "mnuHomePage", QT_TR_NOOP("&Home page"), true), &QAction::triggered,
            this, &MainWindow::OpenHomePage);
    connect(AddMenuAction(info, "mnuAbout", QT_TR_NOOP("&About"), true), &QAction::triggered, this,
            Guarded("mnuAbout_Click", [this] { ShowAbout(); }));

    connect(AddMenuAction(nullptr, "mnuOptions", QT_TR_NOOP("O&ptions"), true), &QAction::triggered,
            this, Guarded("mnuOptions_Click", [this] { OpenTool(ToolWindows::Tool::Options); }));
    QAction* help = AddMenuAction(nullptr, "mnuHelp", QT_TR_NOOP("&Help"), true);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, [this] { ShowHelp(); });
    connect(AddMenuAction(nullptr, "mnuExit", QT_TR_NOOP("E&xit"), true), &QAction::triggered, this,
            &MainWindow::Shutdown);
}

// A rectangle given in twips, in pixels.
QRect MainWindow::TwipsRect(int x, int y, int width, int height) {
    const auto px = [](int twips) { return qRound(twips / double(kTwipsPerPixel)); };
    return {px(x), px(y), px(width), px(height)};
}

void MainWindow::BuildControls() {
    // The clock window has a fixed size and every row a fixed place: the window's height cuts
    // off the rows not in use, and the line of controls follows the last row in use.
    auto* central = new QWidget(this);
    BuildRows(central);
    BuildBottomControls(central);
    setCentralWidget(central);
    BuildTzdataNotice();
}

void MainWindow::BuildTzdataNotice() {
    tzdataBar_ = new QStatusBar(this);
    tzdataBar_->setObjectName("sbTzdataNotice");
    tzdataBar_->setSizeGripEnabled(false);
    lblTzdataNotice_ = new QLabel(tzdataBar_);
    lblTzdataNotice_->setObjectName("lblTzdataNotice");
    lblTzdataNotice_->setTextFormat(Qt::PlainText);
    lblTzdataNotice_->setWordWrap(true);
    tzdataBar_->addWidget(lblTzdataNotice_, 1);
    cmdTzdataChanges_ = new QPushButton(tr("Changes..."), tzdataBar_);
    cmdTzdataChanges_->setObjectName("cmdTzdataChanges");
    cmdTzdataChanges_->setToolTip(tr("Which places' clocks change, and how"));
    tzdataBar_->addPermanentWidget(cmdTzdataChanges_);
    connect(cmdTzdataChanges_, &QPushButton::clicked, this,
            Guarded("cmdTzdataChanges_Click", [this] {
                if (tools_) tools_->PublishReport(TzImportReport(lastTzdataImport_), this);
            }));
    auto* close = new QPushButton(tr("Hide"), tzdataBar_);
    close->setObjectName("cmdTzdataNoticeHide");
    close->setToolTip(tr("Hide this line"));
    tzdataBar_->addPermanentWidget(close);
    connect(close, &QPushButton::clicked, this,
            Guarded("cmdTzdataNoticeHide_Click", [this] { HideTzdataNotice(); }));
    setStatusBar(tzdataBar_);
    tzdataBar_->hide();
}

void MainWindow::BuildRows(QWidget* central) {
    auto* heading = new QLabel(tr("Daylight Saving active:"), central);
    heading->setObjectName("lblDaylightSaving");
    heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->setGeometry(TwipsRect(3600, 0, 3400, 240));

    // Shown while the own place's offset differs from the system zone's: the clocks are still
    // right, but offsets from the own place and the tools' defaults follow entry 1.
    lblZoneMismatch_ = new QLabel(tr("Entry 1 differs from the system time zone"), central);
    lblZoneMismatch_->setObjectName("lblZoneMismatch");
    lblZoneMismatch_->setGeometry(TwipsRect(240, 0, 4200, 240));
    QPalette warning = lblZoneMismatch_->palette();
    warning.setColor(QPalette::WindowText, MarkColour(Qt::red, warning));
    lblZoneMismatch_->setPalette(warning);
    lblZoneMismatch_->hide();

    const auto named = [](QWidget* widget, const char* name, int k) {
        widget->setObjectName(QString("%1_%2").arg(name).arg(k));
        return widget;
    };
    for (int k = 0; k < kClockRowCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int y = 240 + 600 * k;

        lblNum_[i] = new QLabel(QString::number(k + 1), central);
        named(lblNum_[i], "lblNum", k)->setGeometry(TwipsRect(0, y, 135, 255));

        lblCity_[i] = new QLabel(central);
        named(lblCity_[i], "lblCity", k)->setGeometry(TwipsRect(240, y, 5415, 273));
        lblCity_[i]->setToolTip(tr("Click to select from list"));

        lblTime_[i] = new ClockTimeLabel(central);
        named(lblTime_[i], "lblTime", k)->setGeometry(TwipsRect(240, y + 265, 5415, 274));

        picFlag_[i] = new QLabel(central);
        named(picFlag_[i], "picFlag", k)->setGeometry(TwipsRect(5640, y, 810, 547));
        picFlag_[i]->setToolTip(tr("Flag of country/state"));
        picFlag_[i]->setAlignment(Qt::AlignCenter);
        // A row shows a flag once its place has one.
        picFlag_[i]->hide();

        chkDST_[i] = new QCheckBox(central);
        named(chkDST_[i], "chkDST", k)->setGeometry(TwipsRect(6600, y, 255, 255));
        chkDST_[i]->setToolTip(tr("Show if city is on DST (readonly)"));
        // Only the clock sets the box. Disabled, it would be drawn greyed out and the mark
        // would hardly show, so the disabled look is that of an enabled box.
        chkDST_[i]->setEnabled(false);
        QPalette dstColours = chkDST_[i]->palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            dstColours.setColor(QPalette::Disabled, r, dstColours.color(QPalette::Active, r));
        }
        chkDST_[i]->setPalette(dstColours);

        lblChange_[i] = new QLabel(central);
        named(lblChange_[i], "lblChange", k)->setGeometry(TwipsRect(6600, y + 280, 255, 255));
        lblChange_[i]->setAlignment(Qt::AlignCenter);
        lblChange_[i]->setTextFormat(Qt::PlainText);
        lblChange_[i]->hide();

        for (QLabel* label : {lblCity_[i], static_cast<QLabel*>(lblTime_[i])})
            label->setTextFormat(Qt::PlainText);
        for (QLabel* clickable :
             {lblNum_[i], lblCity_[i], static_cast<QLabel*>(lblTime_[i]), picFlag_[i]})
            clickable->installEventFilter(this);
        // Tab reaches each row's place, and Enter or Space there does what a click does.
        lblCity_[i]->setFocusPolicy(Qt::StrongFocus);
    }
}

void MainWindow::BuildBottomControls(QWidget* central) {
    constexpr int y = 5760;
    chkUseAMPM_ = new QCheckBox(central);
    chkUseAMPM_->setObjectName("chkUseAMPM");
    chkUseAMPM_->setToolTip(tr("Check to show am/pm"));
    chkUseAMPM_->setGeometry(TwipsRect(120, y, 270, 360));
    lblUseAMPM_ = new QLabel(tr("Use AM/PM"), central);
    lblUseAMPM_->setObjectName("lblUseAMPM");
    lblUseAMPM_->setToolTip(chkUseAMPM_->toolTip());
    lblUseAMPM_->setGeometry(TwipsRect(390, y, 1080, 360));

    chkUseAllCities_ = new QCheckBox(central);
    chkUseAllCities_->setObjectName("chkUseAllCities");
    chkUseAllCities_->setToolTip(tr("Uncheck for distinct cities only"));
    chkUseAllCities_->setGeometry(TwipsRect(1560, y, 270, 360));
    lblUseAllCities_ = new QLabel(tr("Use all cities"), central);
    lblUseAllCities_->setObjectName("lblUseAllCities");
    lblUseAllCities_->setToolTip(chkUseAllCities_->toolTip());
    lblUseAllCities_->setGeometry(TwipsRect(1830, y, 1290, 360));

    // The boxes start from the defaults, so that start-up runs their click handling only when
    // the settings change them.
    chkUseAMPM_->setChecked(world_.Formats.UseAMPM);
    chkUseAllCities_->setChecked(world_.Config.UseAllCities);

    // A click on a label toggles the box beside it, as a check box's own text would.
    lblUseAMPM_->installEventFilter(this);
    lblUseAllCities_->installEventFilter(this);
    LabelControl(lblUseAMPM_, chkUseAMPM_);
    LabelControl(lblUseAllCities_, chkUseAllCities_);
    connect(chkUseAMPM_, &QCheckBox::toggled, this, &MainWindow::OnUseAmPmToggled);
    connect(chkUseAllCities_, &QCheckBox::toggled, this, &MainWindow::OnUseAllCitiesToggled);

    auto* runClock = new QPushButton(tr("R&un clocks"), central);
    runClock->setObjectName("cmdRunClock");
    runClock->setGeometry(TwipsRect(3180, y, 1320, 360));
    connect(runClock, &QPushButton::clicked, this, &MainWindow::RunClocks);
    auto* stopClocks = new QPushButton(tr("St&op Clocks"), central);
    stopClocks->setObjectName("cmdStopClocks");
    stopClocks->setGeometry(TwipsRect(4560, y, 1380, 360));
    connect(stopClocks, &QPushButton::clicked, this, &MainWindow::StopClocks);
    auto* help = new QPushButton(tr("?"), central);
    help->setObjectName("cmdHelp");
    help->setToolTip(tr("Show help"));
    help->setGeometry(TwipsRect(6000, y, 480, 360));
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(); });
    bottomControls_ = {chkUseAMPM_, lblUseAMPM_, chkUseAllCities_, lblUseAllCities_, runClock,
                       stopClocks,  help};
    FitBottomControls();
}

namespace {

// The width a label or button needs to show its caption whole (a button's frame and margins
// included), not the width its style would like: the controls under the rows are narrower.
int CaptionWidth(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 2;
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        return button->fontMetrics().horizontalAdvance(text) + 16;
    }
    return control->width();
}

}  // namespace

void MainWindow::FitBottomControls() {
    // The controls keep their places unless a caption needs more room than they give it (a
    // desktop font larger than the one they were drawn for): then the control takes its
    // caption's width, the ones after it move right, and the window widens if the line needs it.
    int right = 0;
    bool afterBox = false;
    for (QWidget* control : bottomControls_) {
        QRect place = control->geometry();
        const bool box = qobject_cast<QCheckBox*>(control) != nullptr;
        if (!box) place.setWidth(std::max(place.width(), CaptionWidth(control)));
        const int start = right + (afterBox || right == 0 ? 0 : 6);
        if (place.x() < start) place.moveLeft(start);
        control->setGeometry(place);
        right = place.x() + place.width();
        afterBox = box;
    }
    windowWidth_ = std::max(TwipsRect(0, 0, 7080, 0).width(), right + 8);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (const int k = RowOfControl(watched); k >= 0 && choose) {
            OnRowClicked(k);
            return true;
        }
    }
    // A row's place shows a frame while the user has moved the keyboard to it, not when the
    // window hands it the focus at start.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        if (auto* label = qobject_cast<QLabel*>(watched); label && RowOfControl(watched) >= 0) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool byKeyboard =
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            label->setFrameStyle(event->type() == QEvent::FocusIn && byKeyboard
                                     ? QFrame::Box | QFrame::Plain
                                     : QFrame::NoFrame);
        }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblUseAMPM_) chkUseAMPM_->toggle();
        if (watched == lblUseAllCities_) chkUseAllCities_->toggle();
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (const int k = RowOfControl(watched); k >= 0 && mouse->button() == Qt::LeftButton) {
            OnRowClicked(k);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

int MainWindow::RowOfControl(const QObject* widget) const {
    for (int k = 0; k < kClockRowCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (widget == lblNum_[i] || widget == lblCity_[i] || widget == lblTime_[i] ||
            widget == picFlag_[i])
            return k;
    }
    return -1;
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
        if (tools_) tools_->PlacesChanged();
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
    // A saved position (twips) is used as far as it keeps the window on a present screen; none
    // (both 0) centres the window.
    if (world_.Config.MainTop != 0 || world_.Config.MainLeft != 0) {
        MoveOnScreen(*this, QPoint(world_.Config.MainLeft / kTwipsPerPixel,
                                   world_.Config.MainTop / kTwipsPerPixel));
        return;
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) move(CentredMainWindowPosition(size(), screen->geometry()));
}

void MainWindow::PaintMainWindow() {
    try {
        const Settings& s = world_.Config;
        const auto paint = [](QLabel* label, const QFont& font, std::int32_t foreground,
                              std::int32_t background) {
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, ColourFromWindowsNumber(foreground));
            palette.setColor(QPalette::Window, ColourFromWindowsNumber(background));
            label->setPalette(palette);
            label->setAutoFillBackground(true);
        };
        const QFont cityFont =
            RowFont(s.CityFontName, s.CityFontSize, s.CityFontBold, s.CityFontItalic);
        const QFont timeFont =
            RowFont(s.TimeFontName, s.TimeFontSize, s.TimeFontBold, s.TimeFontItalic);
        for (std::size_t i = 0; i < kClockRowCount; ++i) {
            paint(lblCity_[i], cityFont, s.CityForeground, s.CityBackground);
            paint(lblTime_[i], timeFont, s.TimeForeground, s.TimeBackground);
            // Another font fits another part of a long name.
            ShowCityName(static_cast<int>(i));
        }
    } catch (const std::exception& e) {
        throw FatalError("PaintMainWindow", e.what());
    }
}

// ---- The clock rows ----

void MainWindow::AdjustBestHeight() {
    const int rows = std::min(world_.Config.RowCount, kClockRowCount);
    state_.BestHeight = BestHeightForRows(rows, state_.BestHeight);
    // The heights count the window's caption and frame, which the desktop adds around ours.
    constexpr int kCaptionAndFrameTwips = 390;
    QSize wanted(windowWidth_,
                 TwipsRect(0, 0, 0, state_.BestHeight - kCaptionAndFrameTwips).height());
    // The notice line comes below the rows, which keep their room.
    if (tzdataBar_ && tzdataBar_->isVisibleTo(this)) {
        const int buttons =
            cmdTzdataChanges_->isVisibleTo(this) ? cmdTzdataChanges_->sizeHint().width() : 0;
        const int text = lblTzdataNotice_->heightForWidth(wanted.width() - buttons - 80);
        wanted.rheight() += std::max(tzdataBar_->sizeHint().height(), text + 6);
    }
    if (size() != wanted || minimumSize() != wanted || maximumSize() != wanted)
        setFixedSize(wanted);
    // The controls under the rows sit just below the last row in use, whatever the number.
    const int controlsY = TwipsRect(0, BottomControlsTwips(rows), 0, 0).y();
    for (QWidget* control : bottomControls_)
        if (control->y() != controlsY) control->move(control->x(), controlsY);
    // Rows past the ones in use stay out of sight even where the height leaves a sliver.
    for (int k = 0; k < kClockRowCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool used = k < rows;
        for (QWidget* w : {static_cast<QWidget*>(lblNum_[i]), static_cast<QWidget*>(lblCity_[i]),
                           static_cast<QWidget*>(lblTime_[i]), static_cast<QWidget*>(chkDST_[i])})
            if (w && w->isVisibleTo(this) != used) w->setVisible(used);
        if (!used && picFlag_[i]) picFlag_[i]->hide();
        if (!used && lblChange_[i]) lblChange_[i]->hide();
    }
}

void MainWindow::FillTimeZoneForm() {
    // A minimised window is not seen, so it costs no computation.
    if (isMinimized()) return;
    try {
        AdjustBestHeight();
        const ClockRowsRefresh& refresh = clockRows_.Refresh();
        SetFirstNumberMarked(refresh.OwnPlaceFirst);
        ShowZoneMismatch(refresh.ZoneMismatch);
        for (int k = 0; k < refresh.ShownRows; ++k) {
            const auto i = static_cast<std::size_t>(k);
            ShowRow(k, refresh.Rows[i], refresh.Updates[i]);
        }
    } catch (const FatalError&) {
        throw;
    } catch (const AbortError&) {
        throw;
    } catch (const std::exception& e) {
        throw FatalError("FillTimeZoneForm", e.what());
    }
}

void MainWindow::ShowZoneMismatch(const std::string& mismatch) {
    // Asked every second; with the clocks agreeing and the note already hidden and cleared,
    // nothing is left to do.
    if (mismatch.empty() && !lblZoneMismatch_->isVisibleTo(this) &&
        lblZoneMismatch_->toolTip().isEmpty())
        return;
    // The tables may be behind the computer's tz database on the very place of the system's
    // zone: then they are what differs, not the user's choice of entry 1.
    bool tablesBehind = false;
    if (!mismatch.empty() && !newerSystemRelease_.empty() && systemZonePlace_ > 0) {
        const int own = world_.Entries[kOwnEntry].EntryCity;
        tablesBehind = own > 0 && world_.Cities.CityLine(own).substr(0, 59) ==
                                      world_.Cities.CityLine(systemZonePlace_).substr(0, 59);
    }
    const QString release = QString::fromStdString(newerSystemRelease_);
    const QString text = tablesBehind
                             ? tr("Entry 1: tables older than this computer's %1").arg(release)
                             : tr("Entry 1 differs from the system time zone");
    if (lblZoneMismatch_->text() != text) lblZoneMismatch_->setText(text);
    QString tip = EngineText(mismatch);
    if (tablesBehind)
        tip += tr("\nEntry 1 is in the system's zone, but the time-zone tables (%1) are older "
                  "than this computer's time-zone database (%2).")
                   .arg(QString::fromStdString(tablesRelease_), release);
    if (lblZoneMismatch_->toolTip() != tip) lblZoneMismatch_->setToolTip(tip);
    if (lblZoneMismatch_->isVisibleTo(this) == mismatch.empty())
        lblZoneMismatch_->setVisible(!mismatch.empty());
}

void MainWindow::SetFirstNumberMarked(bool marked) {
    if (marked == firstNumberMarked_) return;
    firstNumberMarked_ = marked;
    QLabel* number = lblNum_[0];
    QPalette palette = number->palette();
    palette.setColor(QPalette::WindowText, marked ? MarkColour(Qt::red, QApplication::palette())
                                                  : PlainTextColour(QApplication::palette()));
    number->setPalette(palette);
    QFont font = number->font();
    font.setBold(marked);
    number->setFont(font);
}

void MainWindow::ShowRow(int k, const ClockRow& row, const RowUpdate& update) {
    const auto i = static_cast<std::size_t>(k);
    if (update.WriteName) {
        cityNames_[i] = QString::fromStdString(row.NameText);
        ShowCityName(k);
    }
    if (update.WriteTime)
        lblTime_[i]->ShowTime(row.TimeText == kUnknownEntryText
                                  ? tr("***  Unknown entry, please reselect  ***")
                                  : QString::fromStdString(row.TimeText));
    switch (update.Flag) {
        case FlagChange::Keep:
            break;
        case FlagChange::Show:
            ShowRowFlag(k, QString::fromStdString(update.FlagPicture));
            break;
        case FlagChange::Hide:
            picFlag_[i]->hide();
            break;
    }
    chkDST_[i]->setChecked(row.DstChecked);
    // The row's place takes the keyboard; a screen reader reads the whole row from it.
    const QString spoken = cityNames_[i] + ", " + lblTime_[i]->text() + ", " +
                           (row.DstChecked ? tr("daylight saving time") : tr("standard time"));
    if (lblCity_[i]->accessibleName() != spoken) lblCity_[i]->setAccessibleName(spoken);

    QLabel* change = lblChange_[i];
    const QString mark = QString::fromStdString(row.ChangeMark);
    if (change->text() != mark) change->setText(mark);
    // The same mark may come with another sentence (the own place changed).
    const QString tip = QString::fromStdString(row.ChangeTip);
    if (change->toolTip() != tip) change->setToolTip(tip);
    if (change->isVisibleTo(this) == mark.isEmpty()) change->setVisible(!mark.isEmpty());
}

void MainWindow::ShowCityName(int k) {
    const auto i = static_cast<std::size_t>(k);
    QLabel* label = lblCity_[i];
    const QString& name = cityNames_[i];
    const QString shown =
        label->fontMetrics().elidedText(name, Qt::ElideRight, label->contentsRect().width());
    if (label->text() != shown) label->setText(shown);
    const QString clickTip = tr("Click to select from list");
    label->setToolTip(shown == name ? clickTip : name + "\n" + clickTip);
}

FlagArchive& MainWindow::Flags() {
    if (!flagArchive_)
        flagArchive_ = std::make_unique<FlagArchive>(world_.TableFile("FLAG.ZIP").parent_path());
    return *flagArchive_;
}

void MainWindow::ShowRowFlag(int k, const QString& picture) {
    // A picture that cannot be taken out of the archive is reported over the main window; the
    // row keeps the picture it had.
    const FlagPicture extracted = Flags().ExtractZIPfile(picture);
    if (!extracted.Picture) {
        services_.Boxes->Inform(this, extracted.Failure);
        return;
    }
    const std::optional<QPixmap>& flag = extracted.Picture;
    QLabel* box = picFlag_[static_cast<std::size_t>(k)];
    const QSize room = box->size();
    box->setPixmap(flag->width() > room.width() || flag->height() > room.height()
                       ? flag->scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       : *flag);
    box->show();
}

void MainWindow::OnRowClicked(int k) {
    const int row = k + 1;
    bool isUtcRow = false;
    const bool handled = Handle("lblCity_Click", [&] {
        isUtcRow = world_.Config.RowEntry[static_cast<std::size_t>(row)] == kUtcEntry;
        if (!isUtcRow) return;
        services_.Boxes->Inform(this, tr("Sorry, you can't change the GMT/UTC time entry"));
    });
    if (handled && !isUtcRow) ChooseRowCity(row);
}

void MainWindow::ReplaceRowCity(int row, int city) {
    ReplaceRow(row, city);
}

void MainWindow::ChooseRowCity(int row) {
    ReplaceRow(row, std::nullopt);
}

void MainWindow::ReplaceRow(int row, std::optional<int> pick) {
    Handle("ReplaceRowCity", [&] {
        if (row < 1 || row > kClockRowCount) return;
        const int a = world_.Config.RowEntry[static_cast<std::size_t>(row)];
        if (a < 1 || a > kEntryCount) return;
        Entry& entry = world_.Entries[static_cast<std::size_t>(a)];

        // The own place's rules turn the PC clock into UTC, so a wrong place moves every clock.
        // The first-run check of the system's zone changes it without asking.
        if (a == kOwnEntry && !world_.Config.FirstTime) {
            QWidget* search = toolWindows_[static_cast<std::size_t>(ToolWindowId::Search)];
            QWidget* over = state_.Open.IsOpen(ToolWindowId::Search) && search ? search : this;
            if (!services_.Boxes->AskYesNo(
                    over, tr("Entry 1 is your own location. If you change it to something wrong, "
                             " all times in the program might change. Make sure your PC's time "
                             "corresponds to this entry. Are you sure that you want to do that?")))
                return;
        }

        // Without a place picked elsewhere the selection list asks for one.
        if (!pick) {
            pick = entry.EntryCity;
            if (chooser_) {
                const QString title = tr("Select City instead of '%1 %2'")
                                          .arg(row)
                                          .arg(QString::fromStdString(entry.EntryCityName));
                pick = chooser_->ChooseCity(title, entry.EntryCity);
            }
        }

        const int picked = *pick;
        if (picked > 0 && picked != entry.EntryCity) {
            // The entry's own name, if it has one, stays on the row.
            entry.EntryCity = picked;
            entry.EntryCityName = std::string(world_.Cities.Name(picked));
            const std::string offset = world_.Cities.CityLine(picked).substr(0, 7);
            const char separator = world_.DecimalSeparator;
            entry.EntryStdOffset =
                LocaleTextToNumber(ToLocaleDecimal(offset, separator), separator);
            clockRows_.SetRowsChanged();
        }
        FillTimeZoneForm();
    });
}

// ---- The clock ----

void MainWindow::OnClockTimer() {
    RunClocks();
    QTimer::singleShot(0, this, [this] {
        if (!state_.ErrorSeen && !shutdownDone_)
            Handle("StartTzdataImport", [this] { StartTzdataImport(); });
    });
    // The automatic server check waits until the window is up, so a slow server never holds
    // the start; the first start's check of the system zone follows it.
    QTimer::singleShot(0, this, [this] {
        Handle("Clock Timer", [this] {
            if (!tools_ || !tools_->CheckServerAtStart()) return;
            world_.Entries[kOwnEntry].EntryTime = world_.Now();
            FillTimeZoneForm();
        });
        if (!services_.FirstStartCheck || state_.ErrorSeen || shutdownDone_ ||
            !world_.Config.FirstTime)
            return;
        Handle("CheckWindowsSettings", [this] { CheckSystemSettings(); });
        world_.Config.FirstTime = false;
    });
}

void MainWindow::CheckSystemSettings() {
    const SerialDate utc = RefreshPresentTime(world_);
    const SystemZoneCheck check =
        chronivo::CheckSystemSettings(world_, world_.SystemTimeZone.get(), utc);
    if (!world_.Config.FirstTime) {
        services_.Boxes->Inform(this, EngineText(JoinLines(check.Lines, "\n")));
        return;
    }
    services_.Boxes->Inform(this, EngineText(JoinLines(FirstRunLines(check), "\n")));
    if (shutdownDone_) return;  // the program ended while the message was up
    ChooseRowCity(1);
    // A place whose zone is not the system's would show wrong times until the user notices;
    // the matching place takes its row.
    const int match = check.EquivalentCity;
    Entry& own = world_.Entries[kOwnEntry];
    if (match == 0) return;
    const std::string matchZone = world_.Cities.CityLine(match).substr(0, 59);
    if (own.EntryCity > 0 && world_.Cities.CityLine(own.EntryCity).substr(0, 59) == matchZone)
        return;
    own.EntryCity = match;
    own.EntryCityName = std::string(world_.Cities.Name(match));
    own.EntryStdOffset = LocaleTextToNumber(matchZone.substr(0, 7), world_.DecimalSeparator);
    clockRows_.SetRowsChanged();
    FillTimeZoneForm();
}

void MainWindow::RebuildTables() {
    world_.LoadTables();
    ResolveEntries(world_);
    clockRows_.SetRowsChanged();
    FillTimeZoneForm();
}

bool MainWindow::OfferSystemTzdata() {
    if (tzdataImport_ || services_.SystemZoneinfo.empty()) return false;
    const std::filesystem::path tables = world_.TableFile("Historic.txt").parent_path();
    const std::string newer = NewerSystemRelease(services_.SystemZoneinfo, tables);
    if (newer.empty()) return false;
    const YesNoCancel answer = services_.Boxes->AskYesNoCancel(
        this,
        tr("This computer's time-zone database (%1) is newer than the time zone tables (%2).\n\n"
           "Yes: take the tables from this computer's database.\n"
           "No: check the home site instead.")
            .arg(QString::fromStdString(newer), QString::fromStdString(TablesTzRelease(tables))));
    if (answer == YesNoCancel::No) return false;
    if (answer == YesNoCancel::Yes) StartTzdataImport(true);
    return true;
}

void MainWindow::StartTzdataImport(bool asked) {
    if (tzdataImport_ || services_.SystemZoneinfo.empty()) return;
    const std::filesystem::path tables = world_.TableFile("Historic.txt").parent_path();
    newerSystemRelease_ = NewerSystemRelease(services_.SystemZoneinfo, tables);
    if (newerSystemRelease_.empty()) return;
    // Known even when the tables stay, for the notice of a mismatch on entry 1.
    tablesRelease_ = TablesTzRelease(tables);
    systemZonePlace_ = PlaceOfZoneId(world_, services_.SystemZoneId);
    FillTimeZoneForm();
    if (!asked && !world_.Config.FollowSystemTzdata) return;
    const SerialDate now = RefreshPresentTime(world_);
    auto result = std::make_shared<TzImport>();
    tzdataImport_ = QThread::create([result, zoneinfo = services_.SystemZoneinfo, tables,
                                     writeFolder = world_.WriteFolder(), now] {
        try {
            *result = ImportSystemTzdata(zoneinfo, tables, writeFolder, now);
        } catch (const std::exception& e) {
            result->Result = TzImport::Outcome::Refused;
            result->Reason = e.what();
        }
    });
    connect(tzdataImport_, &QThread::finished, this, [this, result] {
        tzdataImport_->deleteLater();
        tzdataImport_ = nullptr;
        Handle("FinishTzdataImport", [&] { FinishTzdataImport(*result); });
    });
    tzdataImport_->start(QThread::LowPriority);
}

void MainWindow::FinishTzdataImport(const TzImport& import) {
    lastTzdataImport_ = import;
    const bool updated = import.Result == TzImport::Outcome::Updated;
    if (updated) {
        RebuildTables();
        world_.Config.TimezonetableVersion = import.VersionAfter;
        newerSystemRelease_.clear();
    }
    const std::string notice = TzImportNotice(import);
    if (!notice.empty()) ShowTzdataNotice(QString::fromStdString(notice), updated);
}

void MainWindow::ShowTzdataNotice(const QString& text, bool withChanges) {
    lblTzdataNotice_->setText(text);
    lblTzdataNotice_->setToolTip(text);
    cmdTzdataChanges_->setVisible(withChanges);
    tzdataBar_->show();
    AdjustBestHeight();
}

void MainWindow::HideTzdataNotice() {
    tzdataBar_->hide();
    AdjustBestHeight();
}

void MainWindow::RunClocks() {
    Handle("Clock Timer", [this] {
        state_.ClocksStopped = false;
        RefreshClocks();
        ArmClockTick();
    });
}

void MainWindow::ArmClockTick() {
    // The world's clock may be shifted by whole seconds (a demonstration day), never by less, so
    // the computer's clock tells where its seconds turn.
    refreshTimer_.start(static_cast<int>(
        MillisecondsToNextTick(QDateTime::currentMSecsSinceEpoch(), isMinimized())));
}

void MainWindow::StopClocks() {
    state_.ClocksStopped = true;
    refreshTimer_.stop();
}

void MainWindow::RefreshClocks() {
    FillTimeZoneForm();
    ShowComingChangesInTray();
    if (!state_.StartupInProgress) {
        if (!isMinimized()) show();
        if (waitCursorShown_) {
            QGuiApplication::restoreOverrideCursor();
            waitCursorShown_ = false;
        }
    }
}

void MainWindow::ShowComingChangesInTray() {
    if (!trayIcon_) return;
    // A window on screen has just read the present UTC; a minimised one reads it here, as its
    // tip is all that shows.
    const SerialDate utc =
        isMinimized() ? RefreshPresentTime(world_) : world_.Entries[kUtcEntry].EntryTime;
    const std::string& coming = clockRows_.ComingChanges(utc);
    QString tip = QString::fromUtf8(kAppTitle);
    if (!coming.empty()) tip += "\n" + QString::fromStdString(coming);
    if (trayIcon_->toolTip() != tip) trayIcon_->setToolTip(tip);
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
    // Minimised, the clocks tick once a minute for the tray's tip; restored, they go back to
    // every second.
    if (event->type() == QEvent::WindowStateChange && refreshTimer_.isActive()) ArmClockTick();
    // Minimised, the clock lives in the tray only; without a tray (none at start, or its host
    // gone since) it stays on the taskbar.
    const bool trayShown =
        services_.TrayAvailable && (!services_.TrayStillShown || services_.TrayStillShown());
    // The hide waits for the event loop, and a tray click may restore the window before it
    // runs: it hides only a window that is still minimised then.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && trayShown)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isMinimized()) hide();
            },
            Qt::QueuedConnection);
}

// ---- Menu commands ----

QString MainWindow::AboutText() const {
    QString version = QString("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
    if (kVersionRevision != 0) version += QString(".%1").arg(kVersionRevision);
    const QString recorded = QString::fromStdString(world_.Config.ProgramVersion);
    if (version != recorded) version += tr(" (but INI file shows it is version %1)").arg(recorded);
    const QString server = QString::fromStdString(world_.Config.ServerAddress);
    return tr("This is version %1 of Chronivo. Timezone table version %2.")
               .arg(version, QString::fromStdString(world_.Config.TimezonetableVersion)) +
           "\n" +
           tr("Chronivo is written by the Chronivo developers; new versions and tables are at %1")
               .arg(server) +
           "\n" + tr("Questions and problems: %1support.html").arg(server);
}

void MainWindow::ShowAbout() {
    services_.Boxes->Inform(this, AboutText());
}

void MainWindow::OpenHomePage() {
    // Opening the home page is a convenience: its failures are reported or ignored, never fatal.
    try {
        const std::string& address = world_.Config.ServerAddress;
        QString message;
        if (!IsHomeSiteSet(address))
            message = NoHomeSiteMessage(address);
        else if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(HomePageAddress(address)))))
            message = tr("Web page not opened, URL failed");
        if (message.isEmpty()) return;
        services_.Boxes->Inform(this, message);
    } catch (...) {
    }
}

void MainWindow::ShowHelp(const QString& anchor) {
    Handle("mnuHelp_Click", [&] {
        if (!help_) {
            help_ = new HelpWindow(this);
            PlaceOverMainWindowOnScreen(*help_, *this);
        }
        const QString file =
            !services_.HelpFile.isEmpty()
                ? services_.HelpFile
                : QString::fromStdString((world_.ProgramFolder / "help" / "index.html").string());
        if (help_->ShowPage(HelpWindow::PageInUsersLanguage(file), anchor)) return;
        services_.Boxes->Warn(this, tr("The help file %1 was not found.").arg(file));
    });
}

// ---- Shutdown ----

void MainWindow::WriteIniFile() {
    // Where positions are not known, the one read at start stays for the next start.
    if (!WindowPositionsKnown())
        SaveSettings(world_, world_.Config.MainTop, world_.Config.MainLeft);
    else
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
