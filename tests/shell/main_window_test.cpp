/*
 * Drives the main window through its public methods, its named child widgets and Qt events. It
 * checks the shared World, the ShellState flags and the scripted message boxes against what each
 * action leaves behind. Each fixture test builds a MainWindow from a World pointed at a fresh copy
 * of the shell fixture folder. Its ShellServices ways out only record calls, so a test can tell
 * the fatal end (endCodes) from the normal shutdown (quits). Timing checks run the Qt event loop
 * with WaitUntil and HandleEventsFor, and two plain tests check the free helpers for the window
 * position and the tray order.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <vector>

#include "platform/termination_signal.h"
#include "shell/main_window.h"
#include "shell_test_support.h"

namespace chronivo {
namespace {

using test::HandleEventsFor;
using test::WaitUntil;

// The clock starts here and moves on one second per reading; the first reading, taken by Start,
// becomes world.StartupDate, as the first test checks.
const SerialDate kFirstNow = SerialDate::Compose(2024, 3, 31, 1, 59, 0);

// A main window on the fixture program folder, with a PC clock that moves on one second at every
// reading, scripted message boxes, and ways out that only count.
class ShellMainWindow : public ::testing::Test {
protected:
    ShellMainWindow() {
        // The program writes into its folder (settings, the historic table's error list), so
        // it works on a copy of the fixture.
        const std::filesystem::path fixture = CHRONIVO_FIXTURES "/shell";
        // The temporary folder starts empty and is unique to each test, so no copy meets an
        // existing target; a failed copy throws and fails the test before its body runs.
        for (const auto& file : std::filesystem::directory_iterator(fixture))
            std::filesystem::copy(file.path(), folder.path().toStdString() / file.path().filename());
        // Start reads the city list and settings from this folder, so it must be set before a
        // window is built; the missing-list test points it elsewhere before constructing.
        world.ProgramFolder = folder.path().toStdString();
        // Post-increment makes the first call return kFirstNow, the second kFirstNow plus one
        // second, and leaves clockReadings equal to the number of calls made.
        world.Now = [this] { return kFirstNow.AddSeconds(clockReadings++); };
    }

    // The lambdas capture this, so every window built from these services must not outlive the
    // fixture; the tests keep each window local.
    ShellServices Services(bool trayAvailable = false) {
        ShellServices services;
        services.Boxes = &boxes;
        // The fatal way out only records its code, so the window and the test keep running after
        // it is asked to end, and later calls add more codes.
        services.EndAtOnce = [this](int code) { endCodes.push_back(code); };
        // The normal shutdown ends in Quit; counting it lets a test prove the shutdown ran exactly
        // once.
        services.Quit = [this] { ++quits; };
        // Without a tray the window does not hide on minimising, as the minimising test checks for
        // both values.
        services.TrayAvailable = trayAvailable;
        return services;
    }

    // The last time the PC clock was read.
    SerialDate LastNow() const { return kFirstNow.AddSeconds(clockReadings - 1); }

    // Declared before world, so it exists when the constructor copies into it; QTemporaryDir
    // removes the folder and its contents when the fixture ends.
    QTemporaryDir folder;
    World world;
    ScriptedMessageBoxes boxes;
    std::vector<int> endCodes;
    int quits = 0;
    // LastNow subtracts one from this count, so it only means something after at least one
    // reading.
    int clockReadings = 0;
};

TEST_F(ShellMainWindow, StartsHiddenWithTheCityListReadAndTheTrayIconUp) {
    MainWindow window(world, Services());
    // On failure the last prompt shown names the cause, which the message prints.
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();

    EXPECT_EQ(window.objectName(), "frmTimeZone");
    EXPECT_EQ(window.windowTitle(), "Chronivo");
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(world.StartupDate, kFirstNow);
    EXPECT_EQ(world.Cities.CityCount(), 4);
    EXPECT_GT(world.Cities.GetCountryBinary("GMT (UTC)"), 0);
    EXPECT_GT(world.Cities.GetCountryBinary("Norway, Bergen"), 0);

    const ShellState& state = window.State();
    EXPECT_FALSE(state.StartupInProgress);
    EXPECT_FALSE(state.ErrorSeen);
    EXPECT_TRUE(state.FirstTrayRestore);
    EXPECT_EQ(world.Config.ServerAddress, "https://chronivo.example/");
    EXPECT_GT(world.Historic.HistoricLineCount(), 0);
    // The first seven columns of a city line hold the offset padded with spaces, the layout
    // CityColumns writes.
    EXPECT_EQ(world.Cities.CityLine(world.Cities.GetCountryBinary("Norway, Bergen")).substr(0, 7), "+1     ");
    EXPECT_EQ(world.Entries[kUtcEntry].EntryCity, world.Cities.GetCountryBinary("GMT (UTC)"));
    EXPECT_TRUE(window.TrayIcon()->isVisible());
    EXPECT_EQ(window.TrayIcon()->toolTip(), "Chronivo");
    EXPECT_TRUE(window.findChild<QCheckBox*>("chkUseAllCities")->isChecked());
    EXPECT_FALSE(window.findChild<QCheckBox*>("chkUseAMPM")->isChecked());
    EXPECT_EQ(window.pos(),
              CentredMainWindowPosition(window.size(), window.screen()->geometry()));
    EXPECT_FALSE(window.isVisible()) << "the first clock tick shows the window";
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ShellMainWindow, MenuHasEveryItemAndOnlyWorkingOnesAreEnabled) {
    MainWindow window(world, Services());
    struct Item {
        const char* name;
        const char* caption;
        bool enabled;
    };
    const Item items[] = {
        {"mnuFile", "Fi&le", true},
        {"mnuTimeCalculator", "T&ime Calculator", false},
        {"mnuSaveAs", "S&ave Report As...", false},
        {"mnuCalendar", "C&alendar", false},
        {"mnuSearch", "S&earch", false},
        {"mnuTimezoneInfo", "T&imezone Info", true},
        {"mnuWorldMap", "&World Map", false},
        {"mnuCalcMapColors", "&Calculate map colors", false},
        {"mnuDownload", "D&ownload Time Zone Changes", false},
        {"mnuCheckWindowsSettings", "C&heck Windows Settings", false},
        {"mnuTimeSync", "&Time Synchronization", false},
        {"mnuHomePage", "&Home page", true},
        {"mnuAbout", "&About", true},
        {"mnuOptions", "O&ptions", false},
        {"mnuHelp", "&Help", false},
        {"mnuExit", "E&xit", true},
    };
    for (const auto& item : items) {
        // Lookup is by object name; a missing action fails the ASSERT, which ends the whole test
        // there.
        auto* action = window.findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.caption) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
    }

    // Collects the object names of a menu's actions in menu order, so the comparisons below check
    // both membership and order.
    auto names = [](const QMenu* menu) {
        QStringList list;
        for (const QAction* a : menu->actions()) list << a->objectName();
        return list;
    };
    // mnuFile and mnuTimezoneInfo are found both as a QAction, checked above, and as a QMenu of
    // the same name.
    EXPECT_EQ(names(window.findChild<QMenu*>("mnuFile")),
              QStringList({"mnuTimeCalculator", "mnuSaveAs", "mnuCalendar"}));
    EXPECT_EQ(names(window.findChild<QMenu*>("mnuTimezoneInfo")),
              QStringList({"mnuWorldMap", "mnuCalcMapColors", "mnuDownload",
                           "mnuCheckWindowsSettings", "mnuTimeSync", "mnuHomePage", "mnuAbout"}));
}

TEST_F(ShellMainWindow, ControlsCarryTheirCaptionsAndTips) {
    MainWindow window(world, Services());
    auto* help = window.findChild<QPushButton*>("cmdHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->toolTip(), "Show help");
    EXPECT_FALSE(help->isEnabled());
    EXPECT_EQ(window.findChild<QPushButton*>("cmdRunClock")->text(), "R&un clocks");
    EXPECT_EQ(window.findChild<QPushButton*>("cmdStopClocks")->text(), "St&op Clocks");
    EXPECT_EQ(window.findChild<QLabel*>("lblUseAMPM")->text(), "Use AM/PM");
    EXPECT_EQ(window.findChild<QCheckBox*>("chkUseAMPM")->toolTip(), "Check to show am/pm");
    EXPECT_EQ(window.findChild<QLabel*>("lblUseAllCities")->text(), "Use all cities");
    EXPECT_EQ(window.findChild<QCheckBox*>("chkUseAllCities")->toolTip(),
              "Uncheck for distinct cities only");
}

TEST_F(ShellMainWindow, CheckBoxesAndTheirLabelsSetTheFlags) {
    MainWindow window(world, Services());
    ASSERT_TRUE(window.Start());
    ASSERT_FALSE(window.State().UseAllChanged);

    // The marker goes right after the seconds and before the space: with "a/p", "hh:mm:ss TZO"
    // becomes "hh:mm:ssa/p TZO", and the second click takes it out again.
    world.Config.TimeFormat = "hh:mm:ss TZO";
    world.Formats.LastAMPMtype = "a/p";
    window.findChild<QCheckBox*>("chkUseAMPM")->click();
    EXPECT_TRUE(world.Formats.UseAMPM);
    EXPECT_EQ(world.Config.TimeFormat, "hh:mm:ssa/p TZO");
    window.findChild<QCheckBox*>("chkUseAMPM")->click();
    EXPECT_FALSE(world.Formats.UseAMPM);
    EXPECT_EQ(world.Config.TimeFormat, "hh:mm:ss TZO");

    // A click on the label toggles its box.
    QLabel* label = window.findChild<QLabel*>("lblUseAllCities");
    // The release is sent straight to the label at a point inside it; a release alone is enough to
    // toggle the box, as the checks below show.
    const QPointF inside(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, label->mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &release);
    EXPECT_FALSE(window.findChild<QCheckBox*>("chkUseAllCities")->isChecked());
    EXPECT_FALSE(world.Config.UseAllCities);
    // The flag starts false after Start, as asserted before the clicks, so it is this toggle that
    // sets it.
    EXPECT_TRUE(window.State().UseAllChanged);
}

TEST_F(ShellMainWindow, AboutShowsTheVersionOverTheMainWindow) {
    MainWindow window(world, Services());
    ASSERT_TRUE(window.Start());
    window.findChild<QAction*>("mnuAbout")->trigger();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const MessageBoxRequest& box = boxes.Shown()[0];
    // Only the first of the three lines, with the program and table versions, is checked word for
    // word.
    const QStringList lines = box.prompt.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "This is version 2.0 of Chronivo. Timezone table version 2006a1.");
    EXPECT_EQ(box.title, "Chronivo");
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    // The box is owned by the main window rather than shown with no parent.
    EXPECT_EQ(box.window, &window);
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, ClocksTickOnceASecondAndStopAndRunOnTheButtons) {
    MainWindow window(world, Services());
    ASSERT_TRUE(window.Start());
    // Start has already set the own entry's time once, before any clock tick.
    const SerialDate atStartup = world.Entries[kOwnEntry].EntryTime;

    // The 200 ms clock timer starts the clocks, and the first refresh shows the window.
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 1000));
    const SerialDate first = world.Entries[kOwnEntry].EntryTime;
    EXPECT_GT(first, atStartup);
    // Each refresh reads the clock, so the entry holds the latest reading.
    EXPECT_EQ(first, LastNow());

    // The extra half second over the one-second period leaves room for a slow event loop.
    ASSERT_TRUE(WaitUntil([&] { return world.Entries[kOwnEntry].EntryTime != first; }, 1500))
        << "a second refresh within a second";
    EXPECT_EQ(world.Entries[kOwnEntry].EntryTime, LastNow());

    window.findChild<QPushButton*>("cmdStopClocks")->click();
    EXPECT_TRUE(window.State().ClocksStopped);
    const SerialDate frozen = world.Entries[kOwnEntry].EntryTime;
    // 1300 ms spans more than one period, so a tick that still ran would have changed the time.
    HandleEventsFor(1300);
    EXPECT_EQ(world.Entries[kOwnEntry].EntryTime, frozen);

    window.findChild<QPushButton*>("cmdRunClock")->click();
    EXPECT_FALSE(window.State().ClocksStopped);
    EXPECT_GT(world.Entries[kOwnEntry].EntryTime, frozen) << "Run refreshes at once";
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, ExitCloseAndSigtermEachRunTheShutdownOnce) {
    struct Way {
        const char* what;
        std::function<void(MainWindow&)> leave;
    };
    // Each way gets its own window and TerminationSignal inside the loop, so one way's shutdown
    // cannot carry over to the next.
    const Way ways[] = {
        {"Exit", [](MainWindow& w) { w.findChild<QAction*>("mnuExit")->trigger(); }},
        {"closing the window", [](MainWindow& w) { w.close(); }},
        {"SIGTERM", [](MainWindow&) { std::raise(SIGTERM); }},
    };
    for (const auto& way : ways) {
        // The fixture is shared by the whole loop, so the count is reset for each way.
        quits = 0;
        MainWindow window(world, Services());
        TerminationSignal termination;
        // The SIGTERM way reaches the window only through this connection to Shutdown.
        QObject::connect(&termination, &TerminationSignal::Received, &window,
                         &MainWindow::Shutdown);
        ASSERT_TRUE(window.Start()) << way.what;
        ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 1000)) << way.what;

        way.leave(window);
        // The test waits for Quit instead of checking at once, so a shutdown that finishes on a
        // later event still passes.
        EXPECT_TRUE(WaitUntil([&] { return quits > 0; }, 1000)) << way.what;
        EXPECT_FALSE(window.TrayIcon()->isVisible()) << way.what;

        // The other ways out after the first one change nothing.
        window.close();
        window.Shutdown();
        HandleEventsFor(50);
        EXPECT_EQ(quits, 1) << way.what;
        EXPECT_TRUE(endCodes.empty()) << way.what;
        EXPECT_TRUE(boxes.Shown().empty()) << way.what;
    }
}

TEST_F(ShellMainWindow, MissingCityListIsFatalAndSkipsTheShutdown) {
    // The fresh folder holds no city list, so reading it during Start fails.
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    world.ProgramFolder = emptyFolder.path().toStdString();
    MainWindow window(world, Services());

    EXPECT_FALSE(window.Start());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.LastPrompt().startsWith("Error in ReadCountryList : ")) << boxes.LastPrompt().toStdString();
    EXPECT_EQ(boxes.Shown()[0].title, "Chronivo");
    EXPECT_TRUE(window.State().ErrorSeen);
    // The fatal path ends through EndAtOnce with a nonzero code, never through Quit.
    ASSERT_EQ(endCodes.size(), 1u);
    EXPECT_NE(endCodes[0], 0);

    // No clock starts; closing the window and a tray click both end the program at once,
    // without the shutdown handling.
    HandleEventsFor(400);
    EXPECT_FALSE(window.isVisible());
    window.close();
    // Because EndAtOnce only records, the window stays alive and each later way out records one
    // more code.
    EXPECT_EQ(endCodes.size(), 2u);
    window.HandleTrayActivation(QSystemTrayIcon::Trigger);
    EXPECT_EQ(endCodes.size(), 3u);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(window.TrayIcon()->isVisible()) << "the fatal way out leaves the tray icon alone";
}

TEST_F(ShellMainWindow, TrayClickBringsTheFirstOpenToolInTrayOrder) {
    MainWindow window(world, Services(true));
    ASSERT_TRUE(window.Start());
    // Plain top-level widgets stand for tool windows and stay hidden until the tray click shows
    // one.
    QWidget calendar;
    QWidget map;
    window.SetToolWindowOpen(ToolWindow::Calendar, &calendar);
    window.SetToolWindowOpen(ToolWindow::Map, &map);

    window.HandleTrayActivation(QSystemTrayIcon::Context);
    EXPECT_FALSE(map.isVisible()) << "the right button does nothing";

    // Map is shown and Calendar is not, although Calendar was opened first, so Map comes before
    // Calendar in the tray order.
    window.HandleTrayActivation(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(map.isVisible());
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.State().FirstTrayRestore) << "the main window itself was not asked for";
    EXPECT_FALSE(window.State().TrayBusy);
}

TEST_F(ShellMainWindow, FirstTrayClickHidesAndShowsTheMainWindowOnce) {
    MainWindow window(world, Services(true));
    ASSERT_TRUE(window.Start());
    int hides = 0;
    // Counts Hide events on the window; returning false lets the window handle each event as
    // usual.
    struct HideCounter : QObject {
        int& count;
        explicit HideCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) ++count;
            return false;
        }
    } counter(hides);
    window.installEventFilter(&counter);

    // The first Trigger hides the window once and shows it again, then clears FirstTrayRestore.
    window.HandleTrayActivation(QSystemTrayIcon::Trigger);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.State().FirstTrayRestore);
    EXPECT_FALSE(window.State().LeftEdgeHide);

    // With FirstTrayRestore cleared, a later activation, here a double click, shows the window
    // without another hide.
    window.HandleTrayActivation(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(window.isVisible());
    // The filter is detached while the counter it refers to is still in scope.
    window.removeEventFilter(&counter);
}

TEST_F(ShellMainWindow, MinimisingHidesTheWindowOnlyWhenThereIsATray) {
    for (const bool tray : {true, false}) {
        MainWindow window(world, Services(tray));
        ASSERT_TRUE(window.Start());
        ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 1000));
        // Minimising goes through the window's state change: with a tray the window hides itself,
        // without one it stays visible though minimised.
        window.showMinimized();
        HandleEventsFor(100);
        EXPECT_EQ(window.isVisible(), !tray) << "tray available: " << tray;
    }
}

TEST(ShellWindowPosition, CentredOnTheScreenButAtTheTopWhenCloseToIt) {
    struct Case {
        QSize window;
        QRect screen;
        QPoint expected;
    };
    // Each point is the screen origin plus half the free space: (800-472)/2 = 164 and (600-468)/2
    // = 66. A gap of (496-468)/2 = 14 px stays, while (494-468)/2 = 13 px goes to 0. On the small
    // screen x is (400-472)/2 = -36, and the negative y goes to 0. The last screen starts at x
    // 800, giving 964.
    const Case cases[] = {
        {{472, 468}, {0, 0, 800, 600}, {164, 66}},
        {{472, 468}, {0, 0, 800, 496}, {164, 14}},  // 14 px = 210 twips: stays
        {{472, 468}, {0, 0, 800, 494}, {164, 0}},   // 13 px = 195 twips: to the top
        {{472, 468}, {0, 0, 400, 300}, {-36, 0}},   // taller than the screen
        {{472, 468}, {800, 0, 800, 600}, {964, 66}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentredMainWindowPosition(c.window, c.screen), c.expected)
            << c.screen.width() << "x" << c.screen.height();
}

TEST(ShellTrayOrder, FirstOpenToolWindowFollowsTheTrayOrder) {
    ToolWindowFlags flags;
    // With nothing open there is no tool to bring up; each later window checked ranks above the
    // earlier ones, so the order is CityInfo, Search, then Calendar.
    EXPECT_FALSE(FirstOpenToolWindow(flags).has_value());
    flags.SetOpen(ToolWindow::Calendar, true);
    EXPECT_EQ(FirstOpenToolWindow(flags), ToolWindow::Calendar);
    flags.SetOpen(ToolWindow::Search, true);
    EXPECT_EQ(FirstOpenToolWindow(flags), ToolWindow::Search);
    flags.SetOpen(ToolWindow::CityInfo, true);
    EXPECT_EQ(FirstOpenToolWindow(flags), ToolWindow::CityInfo);
}

}  // namespace
}  // namespace chronivo
