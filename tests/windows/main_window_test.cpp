/*
 * Drives the clock window through gtest against a temporary copy of the shipped program folder,
 * checking its menus, controls, clock rows, settings handling, tray behaviour and ways out. The
 * ShellMainWindow fixture gives each test a World with a scripted PC clock, a FLAG.ZIP of
 * one-colour pictures, and CountedWaysOut services. Those services script the message boxes and
 * only count quits and end codes, so a test can inspect them instead of the process ending. Most
 * tests build AppWindows on that World, call Start, drive widgets by object name, and then read
 * back both the widgets and the World's state. A few plain tests check the free functions for tick
 * timing, window placement and tray order.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "app/app_windows.h"
#include "engine/present_time.h"
#include "options/options_dialog.h"
#include "places/map_window.h"
#include "places/select_zone_window.h"
#include "platform/termination_signal.h"
#include "program_folder.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "support/flag_zip.h"
#include "support/gui_test_base.h"
#include "support/temp_files.h"
#include "ui/row_style.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

using test::HandleEventsFor;
using test::WaitUntil;

// First reading of the fixture's PC clock. The start-up test expects StartupDate to equal it, so
// the date taken at start is this first reading; each later reading adds one more second.
const SerialDate kFirstNow = SerialDate::Compose(2024, 3, 31, 1, 59, 0);

// The colours of the fixture's flag pictures, one per flag.
const QColor kBritishFlag(200, 16, 46);
const QColor kNorwegianFlag(186, 12, 47);
const QColor kIcelandicFlag(2, 82, 156);

// Replaces FLAG.ZIP in `folder` with flags of one colour each.
void WriteFlagZip(const std::filesystem::path& folder,
                  const std::map<std::string, QColor>& members) {
    // Builds one 48 by 36 picture per member name before handing the whole map over. A name left
    // out of `members` is missing from the archive, which the flags test relies on for its unzip
    // errors.
    std::map<std::string, QByteArray> pictures;
    for (const auto& [name, colour] : members) pictures[name] = test::OneColourPng(48, 36, colour);
    test::WriteFlagZip(folder, pictures);
}

// A main window on the fixture program folder, with a PC clock that moves on one second at every
// reading, scripted message boxes, and ways out that only count.
class ShellMainWindow : public ::testing::Test, protected test::CountedWaysOut {
protected:
    // Copies the shell fixture folder into the temporary directory first and then points the World
    // at it, so settings files, error lists and archives a test writes land in the copy. The flag
    // archive is rewritten last, giving each flag a colour the tests can sample.
    ShellMainWindow() {
        test::CopyShellProgramFolder(folder.path().toStdString());
        world.ProgramFolder = folder.path().toStdString();
        // The lambda captures this and post-increments clockReadings, so reading n (counting from
        // 0) returns kFirstNow plus n seconds; LastNow undoes the increment to name the latest
        // reading. Tests that need a fixed or stepped time replace Now.
        world.Now = [this] { return kFirstNow.AddSeconds(clockReadings++); };
        WriteFlagZip(
            world.ProgramFolder,
            {{"gb.gif", kBritishFlag}, {"no.gif", kNorwegianFlag}, {"is.gif", kIcelandicFlag}});
    }

    // Writes timezone.ini into the program folder; the window reads it at start.
    void WriteSettings(const std::string& text) {
        // Truncates any existing file. The stream is a temporary, so it is flushed and closed at
        // the end of this statement, before a later Start reads the file.
        std::ofstream(world.ProgramFolder / "timezone.ini") << text;
    }

    // The counted ways out with the tray flag set. With the default of false, minimising leaves
    // the window on screen, as the minimising test shows.
    ShellServices Services(bool trayAvailable = false) {
        ShellServices services = CountedWaysOut::Services();
        services.TrayAvailable = trayAvailable;
        return services;
    }

    // The last time the PC clock was read.
    SerialDate LastNow() const { return kFirstNow.AddSeconds(clockReadings - 1); }

    // Removed with its contents when the fixture ends, so each test starts on a fresh program
    // folder.
    QTemporaryDir folder;
    // Shared by every window a test builds. Tests that build several AppWindows in turn see the
    // settings and entries the previous window left, unless they reset Config themselves.
    World world;
    // Counts PC clock readings; only the fixture's default Now increments it, so tests that
    // replace Now leave it unchanged.
    int clockReadings = 0;
};

TEST_F(ShellMainWindow, WorldMapOpensFromTheMenuAndIsLoadedAnewAfterClosing) {
    // The fixture folder has no map pictures, so they are copied in before the window is built.
    std::filesystem::copy(std::filesystem::path(CHRONIVO_TABLES) / "WorldMap",
                          world.ProgramFolder / "WorldMap");
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    window.findChild<QAction*>("mnuWorldMap")->trigger();
    MapWindow* first = windows.WorldMap();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // The colour calculation closes the map and shows it again before the closed one is gone:
    // the map shown is a new one, which reads the new colours.
    windows.CloseWorldMap();
    windows.OpenWorldMap({});
    // The pointer comparison shows that a new map window was built, rather than the closed one
    // being shown again.
    EXPECT_NE(windows.WorldMap(), first);
    EXPECT_TRUE(windows.WorldMap()->isVisible());
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, StartsHiddenWithTheCityListReadAndTheTrayIconUp) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    // Start returns false on a fatal error. The last box's prompt is streamed into the failure so
    // that it names its cause.
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();

    EXPECT_EQ(window.objectName(), "frmTimeZone");
    EXPECT_EQ(window.windowTitle(), "Chronivo");
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The fixture clock's first reading becomes the start-up date.
    EXPECT_EQ(world.StartupDate, kFirstNow);
    // The fixture's city list holds four places; the next checks expect GetCountryBinary to find
    // two of them by full name.
    EXPECT_EQ(world.Cities.CityCount(), 4);
    EXPECT_GT(world.Cities.GetCountryBinary("GMT (UTC)"), 0);
    EXPECT_GT(world.Cities.GetCountryBinary("Norway, Bergen"), 0);

    const ShellState& state = window.State();
    EXPECT_FALSE(state.StartupInProgress);
    EXPECT_FALSE(state.ErrorSeen);
    EXPECT_TRUE(state.FirstTrayRestore);
    EXPECT_EQ(world.Config.ServerAddress, "https://chronivo.example/");
    EXPECT_GT(world.Historic.HistoricLineCount(), 0);
    EXPECT_EQ(world.Cities.CityLine(world.Cities.GetCountryBinary("Norway, Bergen")).substr(0, 7),
              "+1     ");
    // Without any settings the UTC entry is bound to the GMT (UTC) city during Start.
    EXPECT_EQ(world.Entries[kUtcEntry].EntryCity, world.Cities.GetCountryBinary("GMT (UTC)"));
    EXPECT_TRUE(window.TrayIcon()->isVisible());
    EXPECT_EQ(window.TrayIcon()->toolTip(), "Chronivo");
    EXPECT_TRUE(window.findChild<QCheckBox*>("chkUseAllCities")->isChecked());
    EXPECT_FALSE(window.findChild<QCheckBox*>("chkUseAMPM")->isChecked());
    // The window is placed at its start-up height, before the rows set its height.
    EXPECT_EQ(window.pos(),
              CentredMainWindowPosition(QSize(472, 468), window.screen()->geometry()));
    // Start leaves the window hidden; the first clock tick shows it, which is what the tick tests
    // wait for.
    EXPECT_FALSE(window.isVisible()) << "the first clock tick shows the window";
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ShellMainWindow, MenuHasEveryItemAndOnlyWorkingOnesAreEnabled) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    struct Item {
        const char* name;
        const char* caption;
        bool enabled;
    };
    // Each entry's object name, its caption with the & before its access letter, and whether it is
    // enabled.
    const Item items[] = {
        {"mnuFile", "&File", true},
        {"mnuTimeCalculator", "T&ime Calculator", true},
        {"mnuSaveAs", "&Save Report As...", true},
        {"mnuCalendar", "C&alendar", true},
        {"mnuSearch", "S&earch", true},
        {"mnuTimezoneInfo", "T&imezone Info", true},
        {"mnuWorldMap", "&World Map", true},
        {"mnuCalcMapColors", "&Calculate map colors", true},
        {"mnuDownload", "D&ownload Time Zone Changes", true},
        {"mnuCheckWindowsSettings", "Check &System Time Zone", true},
        {"mnuTimeSync", "&Time Synchronization", true},
        {"mnuHomePage", "&Home page", true},
        {"mnuAbout", "&About", true},
        {"mnuOptions", "O&ptions", true},
        {"mnuHelp", "&Help", true},
        {"mnuExit", "E&xit", true},
    };
    for (const auto& item : items) {
        auto* action = window.findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.caption) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
    }

    // Within the menu bar and each menu, every entry has a letter of its own.
    const auto letters = [](const QList<QAction*>& actions) {
        // Letters are compared lower-cased, so an upper and a lower letter clash. Captions with no
        // & are skipped, and only the character after the first & counts.
        QStringList seen;
        for (const QAction* a : actions) {
            const int amp = a->text().indexOf('&');
            if (amp < 0) continue;
            const QString letter = a->text().mid(amp + 1, 1).toLower();
            EXPECT_FALSE(seen.contains(letter)) << a->text().toStdString();
            seen << letter;
        }
    };
    // The menu bar's own entries form one group and each drop-down menu is checked as a group of
    // its own, so a letter may repeat between groups.
    letters(window.menuBar()->actions());
    for (const char* menu : {"mnuFile", "mnuTimezoneInfo"})
        letters(window.findChild<QMenu*>(menu)->actions());

    // Lists a menu's object names in order, so the comparisons below check the order of the
    // entries as well as their presence.
    auto names = [](const QMenu* menu) {
        QStringList list;
        for (const QAction* a : menu->actions()) list << a->objectName();
        return list;
    };
    EXPECT_EQ(names(window.findChild<QMenu*>("mnuFile")),
              QStringList({"mnuTimeCalculator", "mnuSaveAs", "mnuCalendar", "mnuPlacesPlanner"}));
    EXPECT_EQ(names(window.findChild<QMenu*>("mnuTimezoneInfo")),
              QStringList({"mnuWorldMap", "mnuCalcMapColors", "mnuDownload",
                           "mnuCheckWindowsSettings", "mnuTimeSync", "mnuHomePage", "mnuAbout"}));
}

TEST_F(ShellMainWindow, ControlsCarryTheirCaptionsAndTips) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    auto* help = window.findChild<QPushButton*>("cmdHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->toolTip(), "Show help");
    EXPECT_TRUE(help->isEnabled());
    // The & marks each access letter: R for Run and O for Stop.
    EXPECT_EQ(window.findChild<QPushButton*>("cmdRunClock")->text(), "R&un clocks");
    EXPECT_EQ(window.findChild<QPushButton*>("cmdStopClocks")->text(), "St&op Clocks");
    EXPECT_EQ(window.findChild<QLabel*>("lblUseAMPM")->text(), "Use AM/PM");
    EXPECT_EQ(window.findChild<QCheckBox*>("chkUseAMPM")->toolTip(), "Check to show am/pm");
    EXPECT_EQ(window.findChild<QLabel*>("lblUseAllCities")->text(), "Use all cities");
    EXPECT_EQ(window.findChild<QCheckBox*>("chkUseAllCities")->toolTip(),
              "Uncheck for distinct cities only");
}

TEST_F(ShellMainWindow, CheckBoxesAndTheirLabelsSetTheFlags) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    const SelectZoneWindow& list = windows.SelectList();
    // The selection list is fresh after Start, so the stale flag checked at the end can only come
    // from the label click.
    ASSERT_FALSE(list.ListStale());

    // With a stored marker type of "a/p", checking the box inserts the marker straight after the
    // seconds, with no space, ahead of " TZO". Unchecking takes it out again, so the format
    // returns to what it was.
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
    // The click goes to the label, not the box. The box's check state and UseAllCities both
    // change, and the selection list is marked for rebuilding.
    test::ReleaseClick(label);
    EXPECT_FALSE(window.findChild<QCheckBox*>("chkUseAllCities")->isChecked());
    EXPECT_FALSE(world.Config.UseAllCities);
    EXPECT_TRUE(list.ListStale());
}

TEST_F(ShellMainWindow, AboutShowsTheVersionOverTheMainWindow) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    window.findChild<QAction*>("mnuAbout")->trigger();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const MessageBoxRequest& box = boxes.Shown()[0];
    // The prompt holds three lines; only the first, with the program and table versions, is
    // checked word for word.
    const QStringList lines = box.prompt.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "This is version 2.0 of Chronivo. Timezone table version 2006a1.");
    EXPECT_EQ(box.title, "Chronivo");
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    // The box belongs to the main window rather than standing free.
    EXPECT_EQ(box.window, &window);
    EXPECT_TRUE(endCodes.empty());
}

// "&Help" and "?" open the shipped help pages in one help window; its links lead within them.
TEST_F(ShellMainWindow, HelpMenuAndButtonOpenTheHelpPages) {
    // Points the help at the shipped pages. Without this the window looks in the program folder,
    // which the missing-help test covers.
    ShellServices services = Services();
    services.HelpFile = CHRONIVO_TABLES "/help/index.html";
    AppWindows windows(world, std::move(services));
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // No help window exists before the first request.
    EXPECT_EQ(window.findChild<HelpWindow*>("frmHelp"), nullptr);

    window.findChild<QAction*>("mnuHelp")->trigger();
    auto* help = window.findChild<HelpWindow*>("frmHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* browser = help->findChild<QTextBrowser*>("txtHelp");
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    // Each topic the shipped pages must mention; a missing one names itself in the failure.
    for (const char* topic :
         {"The main window", "Time Calculator", "Meeting Planner", "World Map", "city.txt",
          "Historic.txt", "timezone.ini", "server.inf", "Favorites lists", "chronivo-cli"})
        EXPECT_TRUE(text.contains(topic)) << topic;
    EXPECT_TRUE(boxes.Shown().empty());

    // A link to a section stays in the window and can be gone back from.
    browser->setSource(QUrl("#ini"));
    // A fragment-only URL stays within the loaded page and adds a history step that Back can
    // return over.
    EXPECT_EQ(browser->source().fragment(), "ini");
    EXPECT_TRUE(browser->isBackwardAvailable());

    // Closing only hides the help window. The button shows the same one again, and the count below
    // proves no second window was built.
    help->close();
    window.findChild<QPushButton*>("cmdHelp")->click();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(window.findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(endCodes.empty());
}

// A start builds the clock window only; each menu entry builds its window at its first use and
// shows it.
TEST_F(ShellMainWindow, StartBuildsNoToolWindowAndEachMenuEntryOpensItsWindow) {
    // The map needs its pictures copied in, as in the map test, or its menu entry could not open a
    // window.
    std::filesystem::copy(std::filesystem::path(CHRONIVO_TABLES) / "WorldMap",
                          world.ProgramFolder / "WorldMap");
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // Lets the first clock tick show the main window before the menus are used.
    HandleEventsFor(100);
    ASSERT_TRUE(window.isVisible());
    const struct {
        const char* action;
        const char* window;
    } cases[] = {
        {"mnuTimeCalculator", "frmEnterMyTime"},
        {"mnuCalendar", "frmCalendar"},
        {"mnuPlacesPlanner", "frmPlacesPlanner"},
        {"mnuSearch", "frmSearch"},
        {"mnuWorldMap", "frmMap"},
        {"mnuCalcMapColors", "frmMapColor"},
        {"mnuTimeSync", "frmTimeSync"},
        {"mnuOptions", "frmOptions"},
    };
    // Top-level widgets whose names start with "frm", other than the main window, are the windows
    // built so far. The list is checked before any menu is used and again afterwards.
    const QWidget* const mainWindow = &window;
    const auto built = [&] {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != mainWindow && w->objectName().startsWith("frm")) names << w->objectName();
        return names;
    };
    EXPECT_EQ(built(), QStringList()) << "built at start";
    // The text boxes' first one fills Qt's font database, the main cost of a start.
    EXPECT_TRUE(window.findChildren<QLineEdit*>().isEmpty());
    for (const auto& c : cases) {
        // Names the window in any failure inside this pass of the loop.
        SCOPED_TRACE(c.window);
        window.findChild<QAction*>(c.action)->trigger();
        QWidget* tool = test::TopLevel(c.window);
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->isVisible());
        // Each window is closed before the next entry, so the visibility check concerns only the
        // window just opened.
        tool->close();
    }
    // Closing a tool window keeps it built, so the search window is still among the top-level
    // widgets.
    EXPECT_TRUE(built().contains("frmSearch"));
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, EscapeClosesTheToolWindowsAndF1OpensEachWindowsHelpTopic) {
    ShellServices services = Services();
    services.HelpFile = CHRONIVO_TABLES "/help/index.html";
    AppWindows windows(world, std::move(services));
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // Sends the key straight to the target, so the test depends neither on focus nor on which
    // window is active.
    const auto press = [](QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    const struct {
        const char* action;
        const char* window;
        const char* topic;
    } cases[] = {
        {"mnuCalendar", "frmCalendar", "calendar"},
        {"mnuTimeCalculator", "frmEnterMyTime", "calculator"},
        {"mnuOptions", "frmOptions", "options"},
        {"mnuTimeSync", "frmTimeSync", "timesync"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        window.findChild<QAction*>(c.action)->trigger();
        QWidget* tool = test::TopLevel(c.window);
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->isVisible());
        // The keys work from a control inside the window as well as from the window.
        QWidget* inside = tool->findChildren<QWidget*>().value(0, tool);
        // The first child, or the window itself when it has none, receives F1. That must open the
        // help window at this window's topic, so the key works from inside as well as on the
        // window.
        press(inside, Qt::Key_F1);
        auto* help = window.findChild<HelpWindow*>("frmHelp");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        // The topic is the fragment of the help page's URL.
        EXPECT_EQ(help->findChild<QTextBrowser*>("txtHelp")->source().fragment(), c.topic);
        // Escape in the help window hides it, and Escape in the tool window then hides that window
        // too.
        press(help, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
        press(tool, Qt::Key_Escape);
        EXPECT_FALSE(tool->isVisible());
    }
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();
    EXPECT_TRUE(endCodes.empty());
}

// Without a help file of its own, the window looks in the program folder's help/.
TEST_F(ShellMainWindow, MissingHelpFileIsNamedInAMessageOverTheMainWindow) {
    // No HelpFile is set, so the window looks for help/index.html in the temporary program folder,
    // and the prompt names that full path.
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    window.findChild<QPushButton*>("cmdHelp")->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].prompt,
              "The help file " + folder.filePath("help/index.html") + " was not found.");
    EXPECT_EQ(boxes.Shown()[0].window, &window);
    // The help window is built even though the file could not be found, but it stays hidden.
    EXPECT_FALSE(window.findChild<HelpWindow*>("frmHelp")->isVisible());
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, ClocksTickOnceASecondAndStopAndRunOnTheButtons) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // The own entry's time after Start and before any tick.
    const SerialDate atStartup = world.Entries[kOwnEntry].EntryTime;

    // The 200 ms clock timer starts the clocks, and the first refresh shows the window.
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 1000));
    const SerialDate first = world.Entries[kOwnEntry].EntryTime;
    EXPECT_GT(first, atStartup);
    // Each refresh reads the PC clock, which moves a second at every reading, so the time shown
    // equals the last reading.
    EXPECT_EQ(first, LastNow());

    // Waits up to 1.5 seconds for a refresh with a new time, allowing for timer jitter around the
    // one-second period.
    ASSERT_TRUE(WaitUntil([&] { return world.Entries[kOwnEntry].EntryTime != first; }, 1500))
        << "a second refresh within a second";
    EXPECT_EQ(world.Entries[kOwnEntry].EntryTime, LastNow());

    window.findChild<QPushButton*>("cmdStopClocks")->click();
    EXPECT_TRUE(window.State().ClocksStopped);
    const SerialDate frozen = world.Entries[kOwnEntry].EntryTime;
    // Handles events for 1.3 seconds, longer than a tick's period, with the clocks stopped; no
    // tick may change the time.
    HandleEventsFor(1300);
    EXPECT_EQ(world.Entries[kOwnEntry].EntryTime, frozen);

    window.findChild<QPushButton*>("cmdRunClock")->click();
    EXPECT_FALSE(window.State().ClocksStopped);
    // The run button refreshes at once instead of waiting for the next tick.
    EXPECT_GT(world.Entries[kOwnEntry].EntryTime, frozen) << "Run refreshes at once";
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, ExitCloseAndSigtermEachRunTheShutdownOnce) {
    struct Way {
        const char* what;
        std::function<void(MainWindow&)> leave;
    };
    // Five ways out, each tried on a fresh window. The three signals reach Shutdown only through
    // the TerminationSignal connection made in the loop.
    const Way ways[] = {
        {"Exit", [](MainWindow& w) { w.findChild<QAction*>("mnuExit")->trigger(); }},
        {"closing the window", [](MainWindow& w) { w.close(); }},
        {"SIGTERM", [](MainWindow&) { std::raise(SIGTERM); }},
        {"SIGINT", [](MainWindow&) { std::raise(SIGINT); }},
        {"SIGHUP", [](MainWindow&) { std::raise(SIGHUP); }},
    };
    for (const auto& way : ways) {
        // Reset for each way, so the final check counts only this window's quits.
        quits = 0;
        // The settings file is deleted first, so its presence afterwards proves that the shutdown
        // saved the settings.
        std::filesystem::remove(world.ProgramFolder / "timezone.ini");
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        // A raised signal reaches the window as Received, which runs Shutdown; the object lives
        // only for this pass of the loop.
        TerminationSignal termination;
        QObject::connect(&termination, &TerminationSignal::Received, &window,
                         &MainWindow::Shutdown);
        ASSERT_TRUE(window.Start()) << way.what;
        ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 1000)) << way.what;

        way.leave(window);
        // The signal ways deliver through the event loop, so the test waits rather than checking
        // at once.
        EXPECT_TRUE(WaitUntil([&] { return quits > 0; }, 1000)) << way.what;
        // The shutdown hides the tray icon.
        EXPECT_FALSE(window.TrayIcon()->isVisible()) << way.what;
        EXPECT_TRUE(std::filesystem::exists(world.ProgramFolder / "timezone.ini")) << way.what;

        // The other ways out after the first one change nothing.
        window.close();
        // A close and a Shutdown after the first shutdown must not quit again, so quits stays at
        // one.
        window.Shutdown();
        HandleEventsFor(50);
        EXPECT_EQ(quits, 1) << way.what;
        EXPECT_TRUE(endCodes.empty()) << way.what;
        EXPECT_TRUE(boxes.Shown().empty()) << way.what;
    }
}

TEST_F(ShellMainWindow, MissingCityListIsFatalAndSkipsTheShutdown) {
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    // An empty temporary folder has no city list, so reading it fails.
    world.ProgramFolder = emptyFolder.path().toStdString();
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();

    // Start returns false, shows one error box and asks once for the program to end with a
    // non-zero code.
    EXPECT_FALSE(window.Start());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.LastPrompt().startsWith("Error in ReadCountryList : "))
        << boxes.LastPrompt().toStdString();
    EXPECT_EQ(boxes.Shown()[0].title, "Chronivo");
    EXPECT_TRUE(window.State().ErrorSeen);
    ASSERT_EQ(endCodes.size(), 1u);
    EXPECT_NE(endCodes[0], 0);

    // No clock starts; closing the window and a tray click both end the program at once,
    // without the shutdown handling.
    HandleEventsFor(400);
    // No clock was started, so 400 ms of events leave the window hidden.
    EXPECT_FALSE(window.isVisible());
    window.close();
    // Each later close or tray click asks for the end again, adding an end code, but none reaches
    // the counted quit.
    EXPECT_EQ(endCodes.size(), 2u);
    window.HandleTrayActivation(QSystemTrayIcon::Trigger);
    EXPECT_EQ(endCodes.size(), 3u);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(window.TrayIcon()->isVisible()) << "the fatal way out leaves the tray icon alone";
}

TEST_F(ShellMainWindow, TrayClickBringsTheFirstOpenToolInTrayOrder) {
    AppWindows windows(world, Services(true));
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // Two plain widgets are registered as the open calendar and map windows; neither is shown yet.
    QWidget calendar;
    QWidget map;
    window.SetToolWindowOpen(ToolWindowId::Calendar, &calendar);
    window.SetToolWindowOpen(ToolWindowId::Map, &map);

    // Context is the right-button activation.
    window.HandleTrayActivation(QSystemTrayIcon::Context);
    EXPECT_FALSE(map.isVisible()) << "the right button does nothing";

    // A left click shows the map but not the calendar. Map comes ahead of Calendar in tray order,
    // only the first open tool is raised, and the main window is shown with it.
    window.HandleTrayActivation(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(map.isVisible());
    EXPECT_FALSE(calendar.isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.State().FirstTrayRestore) << "the main window itself was not asked for";
    // TrayBusy is cleared again once the click has been handled.
    EXPECT_FALSE(window.State().TrayBusy);
}

TEST_F(ShellMainWindow, FirstTrayClickHidesAndShowsTheMainWindowOnce) {
    AppWindows windows(world, Services(true));
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    int hides = 0;
    // Counts Hide events on the main window without consuming them.
    struct HideCounter : QObject {
        int& count;
        explicit HideCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) ++count;
            return false;
        }
    } counter(hides);
    window.installEventFilter(&counter);

    // The first tray click hides the window once and shows it again. It clears FirstTrayRestore so
    // that later clicks do not repeat the hide.
    window.HandleTrayActivation(QSystemTrayIcon::Trigger);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.State().FirstTrayRestore);
    EXPECT_FALSE(window.State().LeftEdgeHide);

    // A double click after that shows the window with no further hide.
    window.HandleTrayActivation(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(window.isVisible());
    window.removeEventFilter(&counter);
}

TEST_F(ShellMainWindow, MinimisingHidesTheWindowOnlyWhenThereIsATray) {
    // With a tray, minimising hides the window; without one the minimised window stays visible.
    for (const bool tray : {true, false}) {
        AppWindows windows(world, Services(tray));
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start());
        ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 1000));
        window.showMinimized();
        HandleEventsFor(100);
        EXPECT_EQ(window.isVisible(), !tray) << "tray available: " << tray;
    }
}

// A tray click that comes before the minimised window has been hidden (the two events in one
// turn of the event loop) leaves the window shown, even with the clocks stopped, whose tick
// would otherwise show it again a second later.
TEST_F(ShellMainWindow, TrayClickJustAfterMinimisingLeavesTheWindowShown) {
    // A bare MainWindow, built without AppWindows, is enough here.
    MainWindow window(world, Services(true));
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 1000));
    // Stopping the clocks removes the tick that would otherwise show the window again a second
    // later.
    window.StopClocks();
    window.HandleTrayActivation(QSystemTrayIcon::Trigger);  // the first restore's hide-and-show
    HandleEventsFor(50);
    // The minimise and the tray click happen before any events are handled, so the click arrives
    // before the hide that the minimise leads to.
    window.showMinimized();
    window.HandleTrayActivation(QSystemTrayIcon::Trigger);
    HandleEventsFor(100);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ShellMainWindow, ControlsUnderTheRowsShowTheirWholeCaptionsWithALargerDesktopFont) {
    // Keeps the application font to restore at the end, since the font is process-wide and later
    // tests expect the normal one.
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(normal.pointSizeF() * 1.6);
    // The window is built after the font grows, so its layout sees the larger font.
    QApplication::setFont(large);
    {
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start());
        ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 1000));
        // Right edge of the previous control. Each control must start at or after it, so the
        // controls run left to right without overlapping.
        int right = 0;
        for (const char* name : {"chkUseAMPM", "lblUseAMPM", "chkUseAllCities", "lblUseAllCities",
                                 "cmdRunClock", "cmdStopClocks", "cmdHelp"}) {
            auto* control = window.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name;
            // Every listed control has a text property. The & of an access letter is removed
            // before measuring, since it is not drawn.
            QString caption = control->property("text").toString();
            caption.remove('&');
            // The control must be strictly wider than its caption measured in the control's own
            // font.
            EXPECT_GT(control->width(), control->fontMetrics().horizontalAdvance(caption)) << name;
            EXPECT_GE(control->x(), right) << name << " overlaps the control before it";
            right = control->x() + control->width();
        }
        // The last control's right edge must lie inside the central widget.
        EXPECT_LE(right, window.centralWidget()->width());
    }
    QApplication::setFont(normal);
}

// ---- The clock rows ----

const SerialDate kOsloSummer = SerialDate::Compose(2024, 7, 1, 14, 0, 0);
// Tests that let Now give the own place's time read these as Oslo's wall clock: at +2 in summer
// and +1 in winter, the UTC row shows 12:00:00 and 08:30:00.
const SerialDate kOsloWinter = SerialDate::Compose(2024, 1, 15, 9, 30, 0);

// Settings with Oslo as the own place, Iceland as entry 3 and Bergen as entry 4, times shown as
// "hh:mm:ss TZO", and the rows of `selected`.
std::string RowSettings(const std::string& selected, const std::string& more = "") {
    // Places are named by their full names and SelectedEntries lists the entries to show. `more`
    // is appended last, and a key repeated there wins, as the tests that pass MyLocal or Local1 in
    // it rely on.
    return "MyLocal=Norway, Oslo\nLocal1=Iceland\nLocal2=Norway, Bergen\n"
           "TimeFormat=hh:mm:ss TZO\nFirstTime=0\nSelectedEntries=" +
           selected + "\n" + more;
}

// Finds a row's control by the base name and the 0-based row index joined by an underscore:
// ("lblCity", 2) looks up "lblCity_2", the third row.
template <typename W>
W* Control(const QWidget& window, const char* name, int k) {
    return test::Find<W>(window, QString("%1_%2").arg(name).arg(k));
}

// Text of a row's label; the label is expected to exist.
QString RowText(const QWidget& window, const char* name, int k) {
    return Control<QLabel>(window, name, k)->text();
}

// The colour in the middle of a row's flag picture; invalid when the row shows none.
QColor FlagColour(const QWidget& window, int k) {
    // isVisibleTo is judged relative to the window, so it holds for a row in use even while the
    // window itself is still hidden.
    const QLabel* flag = Control<QLabel>(window, "picFlag", k);
    if (!flag->isVisibleTo(&window) || flag->pixmap().isNull()) return {};
    const QImage image = flag->pixmap().toImage();
    // Each fixture flag is of one colour, so its centre pixel names the flag.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The selection list: answers with a place and records how it was asked.
struct FakeChooser : RowCityChooser {
    // Place index that ChooseCity returns; an answer of 0 leaves the row alone, as a cancelled
    // list does.
    int answer = 0;
    QStringList titles;
    std::vector<int> currentCities;
    // Records each call's title and current place before answering, so tests can check what the
    // window asked as well as what it did.
    int ChooseCity(const QString& title, int currentCity) override {
        titles << title;
        currentCities.push_back(currentCity);
        return answer;
    }
};

TEST_F(ShellMainWindow, OwnPlaceAndUtcRowsInATwoRowWindow) {
    WriteSettings(RowSettings("1,2"));
    // A fixed clock, so every reading gives 14:00 in Oslo's summer.
    world.Now = [] { return kOsloSummer; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();

    // Two rows give 2820 twips and the four-row test gives 4020, so each row adds 600 twips, the
    // row spacing.
    EXPECT_EQ(window.State().BestHeight, 2820);
    // At 15 twips per pixel, 2820 twips is 188 px; the client height of 162 px is that less 26 px
    // of caption and frame.
    EXPECT_EQ(window.size(), QSize(472, 162)) << "2820 twips less the caption and frame";
    // Row index 2 is the third row, hidden because only entries 1 and 2 are selected.
    EXPECT_FALSE(Control<QLabel>(window, "lblCity", 2)->isVisibleTo(&window))
        << "row 3 is not in use";
    // Row 1 holds entry 1, the own place, whose number is set apart in bold red. When UTC is in
    // the first row, its number stays plain black.
    const QLabel* number = Control<QLabel>(window, "lblNum", 0);
    EXPECT_EQ(number->text(), "1");
    EXPECT_EQ(number->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(number->font().bold());

    EXPECT_EQ(RowText(window, "lblCity", 0), "Norway, Oslo");
    // 14:00 at +0200 is 12:00 UTC, which the UTC row shows.
    EXPECT_EQ(RowText(window, "lblTime", 0), "14:00:00 +0200");
    EXPECT_EQ(FlagColour(window, 0), kNorwegianFlag);
    // The DST box follows the season: Oslo is on summer time here.
    EXPECT_TRUE(Control<QCheckBox>(window, "chkDST", 0)->isChecked());

    EXPECT_EQ(RowText(window, "lblCity", 1), "GMT (UTC)");
    EXPECT_EQ(RowText(window, "lblTime", 1), "12:00:00 +0000");
    EXPECT_EQ(FlagColour(window, 1), kBritishFlag);
    EXPECT_FALSE(Control<QCheckBox>(window, "chkDST", 1)->isChecked());
    // The UTC entry's name is filled in during Start.
    EXPECT_EQ(world.Entries[kUtcEntry].EntryCityName, "GMT (UTC)");
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();
}

TEST_F(ShellMainWindow, RowsSitAtTheirFixedPlacesWithTheirTips) {
    WriteSettings(RowSettings("1,2,3,4"));
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // Rows are 600 twips (40 px) apart, from 240 twips (16 px) down.
    EXPECT_EQ(Control<QLabel>(window, "lblNum", 0)->geometry(), QRect(0, 16, 9, 17));
    EXPECT_EQ(Control<QLabel>(window, "lblCity", 8)->geometry(), QRect(16, 336, 361, 18));
    EXPECT_EQ(Control<QLabel>(window, "lblTime", 8)->geometry(), QRect(16, 354, 361, 18));
    EXPECT_EQ(Control<QLabel>(window, "picFlag", 4)->geometry(), QRect(376, 176, 54, 36));
    EXPECT_EQ(Control<QCheckBox>(window, "chkDST", 4)->geometry(), QRect(440, 176, 17, 17));
    // The controls under the rows sit below row 4, the last in use.
    EXPECT_EQ(window.findChild<QPushButton*>("cmdRunClock")->y(), 184);
    EXPECT_EQ(window.findChild<QLabel*>("lblDaylightSaving")->text(), "Daylight Saving active:");

    EXPECT_EQ(Control<QLabel>(window, "lblCity", 3)->toolTip(), "Click to select from list");
    EXPECT_EQ(Control<QLabel>(window, "picFlag", 3)->toolTip(), "Flag of country/state");
    QCheckBox* dst = Control<QCheckBox>(window, "chkDST", 3);
    EXPECT_EQ(dst->toolTip(), "Show if city is on DST (readonly)");
    // The box is disabled so a click cannot change it; the DST box test shows that a click leaves
    // it checked.
    EXPECT_FALSE(dst->isEnabled()) << "only the clock sets the box";
    // Four rows: 2820 + 2 × 600 = 4020 twips.
    EXPECT_EQ(window.State().BestHeight, 4020);
}

TEST_F(ShellMainWindow, TheControlsUnderTheRowsStayInTheWindowWhateverTheNumberOfRows) {
    // One, six and nine selected entries; each count rebuilds the window from a new settings file.
    for (const char* rows : {"1", "1,2,3,4,5,6", "1,2,3,4,5,6,7,8,9"}) {
        SCOPED_TRACE(rows);
        WriteSettings(RowSettings(rows));
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start());
        // Shown so that the central widget has its final size before its rectangle is read.
        window.show();
        const QRect inside = window.centralWidget()->rect();
        int lastRowBottom = 0;
        // Finds the bottom of the lowest row in use; hidden rows are skipped.
        for (int k = 0; k < kClockRowCount; ++k)
            if (auto* time = Control<QLabel>(window, "lblTime", k); time->isVisibleTo(&window))
                lastRowBottom = time->geometry().bottom();
        for (const char* name : {"chkUseAMPM", "lblUseAMPM", "chkUseAllCities", "lblUseAllCities",
                                 "cmdRunClock", "cmdStopClocks", "cmdHelp"}) {
            auto* control = window.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_TRUE(control->isVisible()) << name;
            // Each control lies wholly inside the central widget and below the last row in use.
            EXPECT_TRUE(inside.contains(control->geometry())) << name;
            EXPECT_GT(control->y(), lastRowBottom) << name << " lies under the rows";
        }
    }
}

TEST_F(ShellMainWindow, UtcInTheFirstRowLeavesItsNumberBlack) {
    // SelectedEntries lists entry 3 before entry 2, but the rows below do not follow that listing.
    WriteSettings(RowSettings("3,2"));
    world.Now = [] { return kOsloWinter; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    const QLabel* number = Control<QLabel>(window, "lblNum", 0);
    // UTC in row 1 is not the own place, so its number keeps the plain black style.
    EXPECT_EQ(number->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(number->font().bold());
    // The entries fill the rows in entry order.
    EXPECT_EQ(RowText(window, "lblCity", 0), "GMT (UTC)");
    // 09:30 at Oslo's winter +1 is 08:30 UTC.
    EXPECT_EQ(RowText(window, "lblTime", 0), "08:30:00 +0000");
    EXPECT_EQ(RowText(window, "lblCity", 1), "Iceland");
    EXPECT_EQ(FlagColour(window, 1), kIcelandicFlag);
}

TEST_F(ShellMainWindow, ClocksFollowTheSystemsUtcWhateverTheSystemZoneAndEntry1) {
    // Summer 2024: Oslo is at +2, Iceland at +0.
    const SerialDate utc = SerialDate::Compose(2024, 7, 1, 12, 0, 0);
    struct Case {
        const char* zone;
        int offset;  // seconds
        bool notice;
    };
    // Four system zones, each with its offset from UTC in summer. Only the Oslo case matches entry
    // 1, so only that case shows no notice.
    const Case cases[] = {
        {"Europe/Oslo", 7200, false},
        {"Asia/Kolkata", 19800, true},
        {"America/New_York", -14400, true},
        {"UTC", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        WriteSettings(RowSettings("1,2,3,4"));
        // UtcNow and Now are both set, and the rows must come from UtcNow alone, whatever the PC's
        // wall clock reads.
        world.UtcNow = [utc] { return utc; };
        world.Now = [utc, &c] { return utc.AddSeconds(c.offset); };  // the PC's wall clock
        // Each pass builds new AppWindows on the system zone set here.
        world.SystemTimeZone = std::make_shared<test::FixedSystemZone>(c.zone, c.offset);
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();

        // Every row is the engine's answer for the system's UTC.
        for (int k = 0; k < 4; ++k) {
            // RowEntry maps a 1-based row to its entry, hence k + 1.
            const int entry = world.Config.RowEntry[k + 1];
            const int city = world.Cities.GetCountryBinary(
                world.Entries[static_cast<std::size_t>(entry)].EntryCityName);
            // The engine's own answer for the entry's city at the system's UTC, formatted by
            // DisplayTime, which the row text must match exactly.
            const LocalDate d = world.GetLocalDate({.City = city, .Time = utc});
            EXPECT_EQ(RowText(window, "lblTime", k),
                      QString::fromStdString(world.Formats.DisplayTime(
                          d.LocalTime, d.StdOffset, d.DstAmount, 1, world.Cities.Name(city))))
                << "row " << k + 1;
        }
        // Oslo and Bergen at +2 show 14:00 and UTC shows 12:00 in every case.
        EXPECT_EQ(RowText(window, "lblTime", 0), "14:00:00 +0200");
        EXPECT_EQ(RowText(window, "lblTime", 1), "12:00:00 +0000");
        EXPECT_EQ(RowText(window, "lblTime", 3), "14:00:00 +0200");
        EXPECT_EQ(world.Entries[kUtcEntry].EntryTime, utc);

        const QLabel* notice = window.findChild<QLabel*>("lblZoneMismatch");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->isVisibleTo(&window), c.notice);
        if (c.notice) {
            EXPECT_EQ(notice->text(), "Entry 1 differs from the system time zone");
            // Only the start of the tip is fixed, because the system zone's offset text that
            // follows differs from case to case.
            EXPECT_TRUE(
                notice->toolTip().startsWith("Entry 1 'Norway, Oslo' is at GMT+2 now. "
                                             "The system time zone " +
                                             QString(c.zone) + " is at GMT"))
                << notice->toolTip().toStdString();
        }
        EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();
    }
    // After the loop the World keeps the last case's zone, UTC, so the tip names GMT+0. A Kolkata
    // zone then gives GMT+5:30, with minutes shown for a half-hour offset.
    const std::string tip = OwnPlaceZoneMismatch(world, utc);
    EXPECT_NE(tip.find("UTC is at GMT+0 now"), std::string::npos) << tip;
    world.SystemTimeZone = std::make_shared<test::FixedSystemZone>("Asia/Kolkata", 19800);
    EXPECT_NE(OwnPlaceZoneMismatch(world, utc).find("is at GMT+5:30 now"), std::string::npos);
}

TEST_F(ShellMainWindow, AnUnusableSettingsFileIsKeptAsideAndAFirstStartFollows) {
    const std::filesystem::path ini = world.ProgramFolder / "timezone.ini";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // Five unusable files: whitespace only, control bytes (the explicit length of 12 keeps the NUL
    // bytes in the string), a folder, a pipe, and a file that selects no entry. Each case's reason
    // appears in the prompt.
    const Case cases[] = {
        {"empty", [&] { std::ofstream(ini) << " \n\t\r\n"; }, "it is empty"},
        {"binary",
         [&] { std::ofstream(ini, std::ios::binary) << std::string("MyLocal=x\0\x01", 12); },
         "it is not a text file"},
        {"a folder", [&] { std::filesystem::create_directory(ini); }, "it is a folder, not a file"},
        // A pipe without a writer would hold the start for ever.
        {"a pipe", [&] { ::mkfifo(ini.c_str(), 0600); }, "it is a pipe (FIFO), not a regular file"},
        {"no row", [&] { std::ofstream(ini) << "MyLocal=Norway, Oslo\n"; },
         "it selects no place to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The box script is reset so that each case counts only its own box.
        boxes = ScriptedMessageBoxes();
        // Both the kept copy and the settings path are cleared, as either may be a folder left by
        // an earlier case; remove_all deletes files and folders alike.
        std::filesystem::remove_all(world.ProgramFolder / "timezone.ini.bad");
        std::filesystem::remove_all(ini);
        c.make();
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        // An unusable settings file is not fatal, so Start goes on.
        ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();

        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.LastPrompt(),
                  QString("The settings file timezone.ini could not be used: ") + c.reason +
                      ". It has been kept as timezone.ini.bad, and Chronivo "
                      "starts with new settings.");
        EXPECT_FALSE(std::filesystem::exists(ini));
        EXPECT_TRUE(std::filesystem::exists(world.ProgramFolder / "timezone.ini.bad"));
        // With the bad file moved aside, the start is treated as a first start with at least one
        // row chosen.
        EXPECT_TRUE(world.Config.FirstTime) << "a first start";
        EXPECT_GT(world.Config.RowCount, 0);
        // Shutdown writes the new settings, as the regular file afterwards shows.
        window.Shutdown();
        EXPECT_TRUE(std::filesystem::is_regular_file(ini)) << "new settings are written";
    }
    // A second bad file does not replace the first one kept.
    std::ofstream(ini) << "";
    // A new empty file follows the last case, whose content is still in timezone.ini.bad. The
    // second bad file goes to .bad.2 and the first is left untouched.
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    EXPECT_EQ(test::ReadBytes(world.ProgramFolder / "timezone.ini.bad"), "MyLocal=Norway, Oslo\n");
    EXPECT_EQ(test::ReadBytes(world.ProgramFolder / "timezone.ini.bad.2"), "");
}

TEST_F(ShellMainWindow, AFirstStartTakesTheDesktopsFontWhileASettingsFileKeepsItsOwn) {
    // The desktop's general font family, which a first start must take for both row fonts.
    const std::string desktop =
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString();
    ASSERT_FALSE(desktop.empty());
    {
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start());
        // This window takes the desktop font; Shutdown then writes it into timezone.ini, which the
        // search below checks.
        EXPECT_EQ(world.Config.CityFontName, desktop);
        EXPECT_EQ(world.Config.TimeFontName, desktop);
        window.Shutdown();
    }
    EXPECT_NE(test::ReadBytes(world.ProgramFolder / "timezone.ini").find("CityFontName=" + desktop),
              std::string::npos);

    WriteSettings("MyLocal=Denmark, Copenhagen\nSelectedEntries=1\nCityFontName=Serif\n");
    // Config is reset so that the values read next come from the file alone, not from the previous
    // window.
    world.Config = Settings();
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    EXPECT_EQ(world.Config.CityFontName, "Serif");
    // The file names only the city font, so the time font comes from the reading's default rather
    // than from the desktop.
    EXPECT_EQ(world.Config.TimeFontName, "Comic Sans MS") << "a file's default stays";
}

// On a dark desktop a first start takes the palette for the rows (readable text on its dark
// grounds); a light desktop's first start and any settings file keep their colours.
TEST_F(ShellMainWindow, AFirstStartOnADarkDesktopTakesItsPaletteForTheRows) {
    // The application palette is process-wide, so it is kept here and restored at the end.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x38, 0x38, 0x38));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    QApplication::setPalette(dark);
    {
        MainWindow window(world, Services());
        ASSERT_TRUE(window.Start());
        const Settings& s = world.Config;
        // Windows colour numbers keep red in the low byte, so these greys are the palette's Base
        // (0x202020), AlternateBase (0x383838) and Text (0xf0f0f0).
        EXPECT_EQ(s.CityBackground, 0x202020);
        EXPECT_EQ(s.TimeBackground, 0x383838);
        EXPECT_EQ(s.TimeForeground, 0xf0f0f0);
        // Each row's text stands well apart from its ground.
        for (const auto& [fore, back] : {std::pair{s.CityForeground, s.CityBackground},
                                         std::pair{s.TimeForeground, s.TimeBackground}})
            EXPECT_GE(ColourFromWindowsNumber(fore).lightness() -
                          ColourFromWindowsNumber(back).lightness(),
                      100);
        window.Shutdown();
    }
    // A settings file with only a city background: that value is kept and the time background
    // stays at the Settings default, even on the dark desktop.
    WriteSettings("MyLocal=Denmark, Copenhagen\nSelectedEntries=1\nCityBackground=255\n");
    world.Config = Settings();
    {
        MainWindow window(world, Services());
        ASSERT_TRUE(window.Start());
        EXPECT_EQ(world.Config.CityBackground, 255) << "a settings file keeps its colours";
        EXPECT_EQ(world.Config.TimeBackground, Settings().TimeBackground);
        window.Shutdown();
    }
    // Back on the light palette with no settings file, the start is a first start again and keeps
    // the default colours.
    QApplication::setPalette(light);
    std::filesystem::remove(world.ProgramFolder / "timezone.ini");
    world.Config = Settings();
    MainWindow window(world, Services());
    ASSERT_TRUE(window.Start());
    EXPECT_EQ(world.Config.CityBackground, Settings().CityBackground) << "a light desktop";
}

TEST_F(ShellMainWindow, NoFolderToWriteInIsExplainedInTheWindow) {
    // A folder problem set on the World before Start is shown, word for word, as the first box.
    world.FolderProblem =
        "Chronivo cannot write in its program folder /opt/x nor in /home/y, so "
        "it cannot save its files.";
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    // Being unable to write is not fatal to the start.
    ASSERT_TRUE(window.Start());
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].prompt, QString::fromStdString(world.FolderProblem));
}

TEST_F(ShellMainWindow, AFirstStartInAnUnmappedZoneTakesThePlaceWithItsRules) {
    // Etc/GMT-1 is no place's zone; at +1 without DST Iceland does not match, and no place of
    // the fixture has +1 without DST: with EU rules Oslo matches the zone's dates.
    const SerialDate utc = SerialDate::Compose(2024, 1, 15, 8, 30, 0);
    // The PC clock is an hour ahead of UTC in winter, matching the zone's standard offset.
    world.UtcNow = [utc] { return utc; };
    world.Now = [utc] { return utc.AddHours(1); };
    // The zone's year: a standard offset of one hour with summer time on EU dates, which Oslo's
    // rules match.
    SystemZoneYear eu;
    eu.StdOffset = 1;
    eu.DstStart = SerialDate::Compose(2024, 3, 31, 2, 0, 0);
    eu.DstEnd = SerialDate::Compose(2024, 10, 27, 3, 0, 0);
    // A zone name that no fixture place uses, so the match has to come from offsets and dates.
    world.SystemTimeZone = std::make_shared<test::FixedSystemZone>("Europe/Unmapped", 3600, eu);
    {
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
        EXPECT_EQ(world.Entries[kOwnEntry].EntryCityName, "Norway, Oslo");
        EXPECT_FALSE(window.findChild<QLabel*>("lblZoneMismatch")->isVisibleTo(&window));
    }

    // Nothing matches: the own place stays GMT, shown once, and the notice says so.
    std::filesystem::remove(world.ProgramFolder / "timezone.ini");
    // +3 with no DST, an offset no fixture place has.
    world.SystemTimeZone = std::make_shared<test::FixedSystemZone>("Etc/GMT-3", 10800);
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    EXPECT_EQ(world.Entries[kOwnEntry].EntryCityName, "GMT (UTC)");
    // The own entry already shows GMT, so the UTC entry is left out to avoid a second GMT row.
    EXPECT_FALSE(world.Entries[kUtcEntry].EntrySelected) << "no second GMT row";
    EXPECT_EQ(RowText(window, "lblCity", 0), "GMT (UTC)");
    EXPECT_NE(RowText(window, "lblCity", 1), "GMT (UTC)");
    // The notice tells the user that the own place does not match the system.
    EXPECT_TRUE(window.findChild<QLabel*>("lblZoneMismatch")->isVisibleTo(&window));
}

TEST_F(ShellMainWindow, DstBoxFollowsTheSeasonAndCannotBeClicked) {
    // Entries 2 and 4: UTC in row 1 and Bergen in row 2.
    WriteSettings(RowSettings("2,4"));
    SerialDate now = kOsloSummer;
    // Now reads the local variable by reference, so changing it moves the clock for the next
    // refresh.
    world.Now = [&now] { return now; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    QCheckBox* bergen = Control<QCheckBox>(window, "chkDST", 1);
    EXPECT_TRUE(bergen->isChecked());
    EXPECT_FALSE(bergen->isEnabled());
    // A click on a disabled box has no effect.
    bergen->click();
    EXPECT_TRUE(bergen->isChecked());

    now = kOsloWinter;
    // FillTimeZoneForm refreshes the rows at once, without waiting for a tick.
    window.FillTimeZoneForm();
    EXPECT_FALSE(bergen->isChecked());
    // Bergen's winter time of 09:30 at +0100.
    EXPECT_EQ(RowText(window, "lblTime", 1), "09:30:00 +0100");
}

TEST_F(ShellMainWindow, ALongNameIsCutWithAnEllipsisAndWholeInTheTip) {
    // Own3 gives entry 3 this own name, which its row shows in place of the place name.
    const QString name = "Our holiday home by the fjord, far north of the Arctic Circle, in Norway";
    WriteSettings(RowSettings("1,3", "Own3=" + name.toStdString() + "\n"));
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    const QLabel* label = Control<QLabel>(window, "lblCity", 1);
    // U+2026 is the ellipsis character. The text before it is the start of the name, and the whole
    // label text fits the label's contents width.
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_TRUE(name.startsWith(label->text().chopped(1)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    // The whole name leads the tip, ahead of the row's usual tip; a row whose name fits keeps the
    // usual tip alone.
    EXPECT_EQ(label->toolTip(), name + "\nClick to select from list");
    EXPECT_EQ(Control<QLabel>(window, "lblCity", 0)->toolTip(), "Click to select from list");

    // A smaller font shows more of it.
    const int shown = label->text().size();
    // A smaller city font and a repaint fit more characters into the same width.
    world.Config.CityFontSize = 6;
    window.PaintMainWindow();
    EXPECT_GT(label->text().size(), shown);
}

TEST_F(ShellMainWindow, TheDstMarkIsDrawnAsOnAnEnabledBox) {
    // Both row backgrounds become 8421504, which is 0x808080, a mid grey.
    WriteSettings(RowSettings("1", "CityBackground=8421504\nTimeBackground=8421504\n"));
    world.Now = [] { return kOsloSummer; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    QCheckBox* dst = Control<QCheckBox>(window, "chkDST", 0);
    ASSERT_TRUE(dst->isChecked());
    ASSERT_FALSE(dst->isEnabled());
    // An enabled box with the DST box's palette, geometry and check state, to compare with pixel
    // for pixel.
    QCheckBox enabled;
    enabled.setPalette(dst->palette());
    enabled.setGeometry(dst->geometry());
    enabled.setChecked(true);
    // Renders a widget and converts the picture to one format, so that the two grabs compare
    // exactly.
    const auto look = [](QWidget* box) {
        return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(look(dst), look(&enabled));
    // Unchecking the DST box must change its picture, proving that the comparison sees the mark.
    dst->setChecked(false);
    EXPECT_NE(look(dst), look(&enabled)) << "the mark shows";
}

TEST_F(ShellMainWindow, APlaceWithABadUntilFieldStartsWithTheErrorListed) {
    // Iceland's one zone line ends at an until the table check rejects.
    std::string historic = test::ReadBytes(world.ProgramFolder / "Historic.txt");
    // Iceland's zone line as shipped; replacing its until field "max" with "27Ma" makes the table
    // check reject the line.
    const std::string good = "Iceland\n0:00\t-\tmax";
    ASSERT_NE(historic.find(good), std::string::npos);
    historic.replace(historic.find(good), good.size(), "Iceland\n0:00\t-\t27Ma");
    std::ofstream(world.ProgramFolder / "Historic.txt") << historic;

    // Once with Iceland in a later row and once as the own place; neither case may stop the start.
    for (const char* own : {"Norway, Oslo", "Iceland"}) {
        WriteSettings(RowSettings("1,2,3", "MyLocal=" + std::string(own) + "\n"));
        // 08:30 UTC, which is 09:30 in Oslo's winter.
        world.UtcNow = [] { return kOsloWinter.AddHours(-1); };
        world.Now = [] { return kOsloWinter; };
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
        // The rejected line is listed in HistoricError.txt in the program folder.
        const std::string errors = test::ReadBytes(world.ProgramFolder / "HistoricError.txt");
        EXPECT_NE(errors.find("Until Date not correct : 27Ma\n"), std::string::npos) << errors;
        EXPECT_NE(errors.find("City/country : Iceland rule"), std::string::npos) << errors;
        const int icelandRow = std::string(own) == "Iceland" ? 0 : 2;
        // Iceland's row shows the no-data text in place of a time; it is row index 0 when Iceland
        // is the own place and index 2 otherwise.
        EXPECT_EQ(RowText(window, "lblTime", icelandRow), kNoZoneDataText) << own;
        // The UTC row is unaffected by the bad place.
        EXPECT_EQ(RowText(window, "lblTime", 1), "08:30:00 +0000") << own;
        // A further refresh must not raise a box for the bad place.
        window.FillTimeZoneForm();
        EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();

        // Its information says so instead of ending the program; other places still show theirs.
        windows.ShowCityInfo(world.Cities.GetCountryBinary("Iceland"), &window);
        ASSERT_EQ(boxes.Shown().size(), 1u) << own;
        EXPECT_EQ(boxes.LastPrompt(), "No time zone data for Iceland, see HistoricError.txt");
        windows.ShowCityInfo(world.Cities.GetCountryBinary("Norway, Oslo"), &window);
        EXPECT_EQ(boxes.Shown().size(), 1u) << boxes.LastPrompt().toStdString();
        EXPECT_TRUE(endCodes.empty()) << own;
        // Clears the shown boxes so that the next pass counts its own from zero.
        boxes.Clear();
    }
}

TEST_F(ShellMainWindow, AnOwnNameBoxOfTheOptionsOpensTheFavoriteEditor) {
    // This Local1 overrides the one in RowSettings, so entry 3 is Bergen.
    WriteSettings(RowSettings("1,2,3", "Local1=Norway, Bergen\n"));
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // Opens the options window so that its own-name boxes exist.
    windows.Options().Open();
    QLineEdit* own = windows.Options().findChild<QLineEdit*>("txtOwn3");
    ASSERT_NE(own, nullptr);
    // The press below opens the favourite editor and returns only once the editor is closed. This
    // zero-delay timer, run by the event loop while the editor is open, fills in the name and
    // confirms it.
    QTimer::singleShot(0, &window, [&] {
        auto* edit = window.findChild<QWidget*>("frmFavorite");
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        edit->findChild<QLineEdit*>("txtName")->setText("Mum");
        edit->findChild<QPushButton*>("cmdOK")->click();
    });
    const QPointF inside(2, 2);
    // A left-button press at (2, 2) inside the box, with the matching global position.
    QMouseEvent press(QEvent::MouseButtonPress, inside, own->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(own, &press);
    // OK stores the name in entry 3, keeps its place, and writes the name back into the options
    // box.
    EXPECT_EQ(world.Entries[3].EntryOwnName, "Mum");
    EXPECT_EQ(world.Entries[3].EntryCityName, "Norway, Bergen");
    EXPECT_EQ(own->text(), "Mum");
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, TheUtcRowCannotBeChanged) {
    WriteSettings(RowSettings("1,2"));
    // The chooser is set before Start, and the test checks that it is never asked.
    FakeChooser chooser;
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    window.SetRowCityChooser(&chooser);
    ASSERT_TRUE(window.Start());
    // Every part of the UTC row answers a click with the same box over the main window, and none
    // opens the list.
    for (const char* control : {"lblNum", "lblCity", "lblTime", "picFlag"}) {
        test::ReleaseClick(Control<QWidget>(window, control, 1));
        ASSERT_FALSE(boxes.Shown().empty()) << control;
        EXPECT_EQ(boxes.LastPrompt(), "Sorry, you can't change the GMT/UTC time entry");
        EXPECT_EQ(boxes.Shown().back().window, &window);
    }
    // The chooser was never asked for the UTC row.
    EXPECT_TRUE(chooser.titles.isEmpty());
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, EnterOrSpaceOnARowsPlaceDoesWhatAClickDoes) {
    WriteSettings(RowSettings("1,2,3"));
    FakeChooser chooser;
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    window.SetRowCityChooser(&chooser);
    ASSERT_TRUE(window.Start());
    auto* place = Control<QLabel>(window, "lblCity", 2);
    // The row's place can take focus by Tab.
    EXPECT_TRUE(place->focusPolicy() & Qt::TabFocus) << "Tab reaches a row's place";
    // Return and Space each open the chooser just as a click would, so it is asked twice.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(place, &press);
    }
    EXPECT_EQ(chooser.titles.size(), 2);
    // The GMT row answers the keyboard as it answers a click.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    QApplication::sendEvent(Control<QLabel>(window, "lblCity", 1), &enter);
    EXPECT_EQ(boxes.LastPrompt(), "Sorry, you can't change the GMT/UTC time entry");
    // A place the user tabbed to shows a frame; the focus the window gives at start does not.
    QFocusEvent given(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // Focus given when the window activates draws no frame. Only Tab focus draws one, and losing
    // focus removes it again.
    QApplication::sendEvent(place, &given);
    EXPECT_EQ(place->frameShape(), QFrame::NoFrame);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(place, &in);
    EXPECT_NE(place->frameShape(), QFrame::NoFrame);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(place, &out);
    EXPECT_EQ(place->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, RowClickOpensTheSelectionListAndSearchOpensTheSearchWindow) {
    // Local1=Norway, Oslo makes entry 3 Oslo; the list and the search below replace it.
    WriteSettings(RowSettings("1,2,3", "Local1=Norway, Oslo\n"));
    world.Now = [] { return kOsloWinter; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());

    // The list, built at its first use, waits for the user while events go on; here the user
    // picks Iceland.
    QWidget* list = nullptr;
    // The click below waits in the list window's loop. This timer, 50 ms later, picks Iceland
    // there and presses Select, which ends that wait.
    QTimer::singleShot(50, &window, [&] {
        list = window.findChild<QWidget*>("frmSelectZone");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        auto* countries = list->findChild<QListWidget*>("lstCountries");
        const auto found = countries->findItems("Iceland", Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1);
        countries->setCurrentItem(found[0]);
        list->findChild<QPushButton*>("cmdSelect")->click();
    });
    // Row index 2 shows entry 3.
    test::ReleaseClick(Control<QWidget>(window, "lblCity", 2));
    EXPECT_EQ(world.Entries[3].EntryCityName, "Iceland");
    EXPECT_EQ(RowText(window, "lblCity", 2), "Iceland");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());

    window.findChild<QAction*>("mnuSearch")->trigger();
    QWidget* search = window.findChild<QWidget*>("frmSearch");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_TRUE(window.State().Open.IsOpen(ToolWindowId::Search));

    // Search's Select replaces the place of the row in its chooser (row 3 here) at once.
    search->findChild<QLineEdit*>("txtSearchText")->setText("bergen");
    search->findChild<QPushButton*>("cmdSearch")->click();
    ASSERT_EQ(search->findChild<QListWidget*>("lstTimezones")->count(), 1);
    // The entry choice starts on the line for entry 3, the row that the Select below replaces.
    EXPECT_TRUE(search->findChild<QComboBox*>("cmbEntry")->currentText().startsWith("3 "));
    search->findChild<QPushButton*>("cmdSelect")->click();
    EXPECT_EQ(world.Entries[3].EntryCityName, "Norway, Bergen");
    EXPECT_EQ(RowText(window, "lblCity", 2), "Norway, Bergen");
    EXPECT_FALSE(search->isVisible());
    // Select closes the search window and clears its open flag.
    EXPECT_FALSE(window.State().Open.IsOpen(ToolWindowId::Search));
    EXPECT_FALSE(list->isVisible()) << "a place chosen in the search needs no list";
}

TEST_F(ShellMainWindow, ToolMenusOpenTheirWindowsAndTheTrayBringsTheFirstOpenOne) {
    WriteSettings(RowSettings("1,2,3", "Local1=Norway, Oslo\n"));
    world.Now = [] { return kOsloWinter; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());

    window.findChild<QAction*>("mnuCalendar")->trigger();
    QWidget* calendar = window.findChild<QWidget*>("frmCalendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    window.findChild<QAction*>("mnuTimeCalculator")->trigger();
    QWidget* calculator = window.findChild<QWidget*>("frmEnterMyTime");
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_EQ(calculator->findChild<QLineEdit*>("txtFixedCity")->text(), "Norway, Oslo");
    calculator->findChild<QPushButton*>("cmdManageFavorites")->click();
    QWidget* favorites = window.findChild<QWidget*>("frmFavorites");
    ASSERT_NE(favorites, nullptr);
    EXPECT_TRUE(favorites->isVisible());
    // Closing the favourites leaves Calendar and Calculator open, and Calculator comes first in
    // tray order.
    favorites->findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(FirstOpenToolWindow(window.State().Open), ToolWindowId::Calculator);

    // Info in the search window shows the place with its flag, taken from FLAG.ZIP in memory.
    window.findChild<QAction*>("mnuSearch")->trigger();
    QWidget* search = window.findChild<QWidget*>("frmSearch");
    search->findChild<QLineEdit*>("txtSearchText")->setText("bergen");
    search->findChild<QPushButton*>("cmdSearch")->click();
    // Information on the one Bergen result opens the place window.
    search->findChild<QPushButton*>("cmdInformation")->click();
    QWidget* info = window.findChild<QWidget*>("frmShow");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    // The message starts with the country and the city on lines of their own.
    EXPECT_TRUE(info->findChild<QLabel*>("lblMsg")->text().startsWith(
        "Country/Island : Norway\nCity : Bergen\n"));
    const QLabel* flag = info->findChild<QLabel*>("picMainFlag");
    EXPECT_FALSE(flag->isHidden());
    const QImage shown = flag->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), kNorwegianFlag);
    // The sun picture stays hidden for Bergen in winter.
    EXPECT_FALSE(info->findChild<QLabel*>("picSun")->isVisible()) << "winter in Norway";
    // CityInfo now comes ahead of Calculator in tray order.
    EXPECT_EQ(FirstOpenToolWindow(window.State().Open), ToolWindowId::CityInfo);
    // Lists the program folder's files. The flag was read from the archive in memory, so no no.gif
    // appears there.
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(world.ProgramFolder))
        files.push_back(f.path().filename());
    EXPECT_EQ(std::count(files.begin(), files.end(), "no.gif"), 0);
    info->findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(window.State().Open.IsOpen(ToolWindowId::CityInfo));
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, AStoredTwelveHourClockInsertsItsMissingMarkerAtStart) {
    // UseAMPM=1 with a format lacking the marker: Start inserts " am/pm" before " TZO", so the
    // time shows "am".
    WriteSettings(
        "MyLocal=Norway, Oslo\nTimeFormat=hh:mm:ss TZO\nUseAMPM=1\nLastAMPMtype=am/pm\n"
        "FirstTime=0\nSelectedEntries=1\n");
    world.Now = [] { return kOsloWinter; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    EXPECT_TRUE(window.findChild<QCheckBox*>("chkUseAMPM")->isChecked());
    EXPECT_EQ(world.Config.TimeFormat, "hh:mm:ss am/pm TZO");
    // 09:30 in the morning shows the am marker between the time and the offset.
    EXPECT_EQ(RowText(window, "lblTime", 0), "09:30:00 am +0100");
}

TEST_F(ShellMainWindow, ChangingTheOwnPlaceAsksFirstUnlessInTheFirstRunCheck) {
    struct Case {
        const char* what;
        bool firstTime;
        int answer;  // 0: no question expected
        bool changed;
    };
    // No leaves the own place, Yes replaces it, and during the first-run check no question is
    // asked at all.
    const Case cases[] = {
        {"No", false, kMsgNo, false},
        {"Yes", false, kMsgYes, true},
        {"first-run check", true, 0, true},
    };
    for (const Case& c : cases) {
        boxes = ScriptedMessageBoxes();
        // FirstTime=1 is appended after RowSettings' FirstTime=0, so it takes effect for the
        // first-run case.
        WriteSettings(RowSettings("1,2") + (c.firstTime ? "FirstTime=1\n" : ""));
        world.Now = [] { return kOsloWinter; };
        FakeChooser chooser;
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        window.SetRowCityChooser(&chooser);
        ASSERT_TRUE(window.Start()) << c.what;
        // Entry 1's city before the click, for the unchanged case's check.
        const int oslo = world.Entries[kOwnEntry].EntryCity;
        chooser.answer = world.Cities.GetCountryBinary("Iceland");
        // Queues the answer that the next box will give.
        if (c.answer != 0) boxes.Answer(c.answer);

        test::ReleaseClick(Control<QWidget>(window, "lblCity", 0));

        if (c.answer != 0) {
            ASSERT_EQ(boxes.Shown().size(), 1u) << c.what;
            const MessageBoxRequest& box = boxes.Shown()[0];
            EXPECT_EQ(box.prompt,
                      "Entry 1 is your own location. If you change it to something wrong,  all "
                      "times in the program might change. Make sure your PC's time corresponds "
                      "to this entry. Are you sure that you want to do that?");
            // Yes and No, with No as the default button.
            EXPECT_EQ(box.buttons, MsgButtons::YesNoDefaultNo) << "No is the default";
            EXPECT_EQ(box.window, &window) << "no search window is open";
        } else {
            EXPECT_TRUE(boxes.Shown().empty()) << c.what;
        }
        if (c.changed) {
            // The chooser's title names row 1 and its place, and the current city it is given is
            // Oslo's.
            EXPECT_EQ(chooser.titles, QStringList{"Select City instead of '1 Norway, Oslo'"});
            EXPECT_EQ(chooser.currentCities, std::vector<int>{oslo});
            EXPECT_EQ(world.Entries[kOwnEntry].EntryCityName, "Iceland") << c.what;
            EXPECT_EQ(RowText(window, "lblCity", 0), "Iceland") << c.what;
            // The own place's time is the PC clock, so after the change the row shows the clock's
            // 09:30 with Iceland's +0000.
            EXPECT_EQ(RowText(window, "lblTime", 0), "09:30:00 +0000") << c.what;
            EXPECT_EQ(FlagColour(window, 0), kIcelandicFlag) << c.what;
        } else {
            EXPECT_TRUE(chooser.titles.isEmpty()) << c.what;
            EXPECT_EQ(world.Entries[kOwnEntry].EntryCity, oslo) << c.what;
            EXPECT_EQ(RowText(window, "lblCity", 0), "Norway, Oslo") << c.what;
        }
    }
}

TEST_F(ShellMainWindow, SystemZoneCheckComparesEntry1AndTheFirstStartPutsTheMatchingPlaceThere) {
    const SerialDate utc = SerialDate::Compose(2024, 1, 15, 8, 30, 0);
    world.UtcNow = [utc] { return utc; };
    // The PC clock is an hour ahead of UTC in winter, as in Oslo.
    world.Now = [utc] { return utc.AddHours(1); };
    SystemZoneYear eu;
    eu.StdOffset = 1;
    eu.DstStart = SerialDate::Compose(2024, 3, 31, 2, 0, 0);
    eu.DstEnd = SerialDate::Compose(2024, 10, 27, 3, 0, 0);
    world.SystemTimeZone = std::make_shared<test::FixedSystemZone>("Europe/Oslo", 3600, eu);

    // The menu entry: Oslo matches the system's zone.
    WriteSettings(RowSettings("1,2"));
    {
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start());
        // The menu entry compares entry 1 with the system's zone and reports the result over the
        // main window.
        window.findChild<QAction*>("mnuCheckWindowsSettings")->trigger();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].window, &window);
        EXPECT_TRUE(boxes.LastPrompt().startsWith("Your system time zone corresponds to:\n"));
        EXPECT_TRUE(boxes.LastPrompt().endsWith("\nYour system time zone setting matches!"))
            << boxes.LastPrompt().toStdString();
    }

    // The first start: the user's pick stays when its zone is the system's, else the matching
    // place replaces it.
    struct Case {
        const char* pick;
        const char* entry1;
    };
    // A pick whose zone is not the system's, and one whose zone is.
    for (const Case& c : {Case{"Iceland", "Norway, Oslo"}, Case{"Norway, Oslo", "Norway, Oslo"}}) {
        SCOPED_TRACE(c.pick);
        boxes = ScriptedMessageBoxes();
        WriteSettings(RowSettings("1,2") + "FirstTime=1\n");
        FakeChooser chooser;
        ShellServices services = Services();
        // The first-start check runs only when the services ask for it.
        services.FirstStartCheck = true;
        AppWindows windows(world, services);
        MainWindow& window = windows.Main();
        window.SetRowCityChooser(&chooser);
        ASSERT_TRUE(window.Start());
        // The answer is set after Start because the check itself runs later in the event loop,
        // hence the wait below.
        chooser.answer = world.Cities.GetCountryBinary(c.pick);
        // Waits up to five seconds for the check to clear FirstTime.
        ASSERT_TRUE(test::WaitUntil([&] { return !world.Config.FirstTime; }, 5000));
        ASSERT_EQ(boxes.Shown().size(), 1u) << "no question before entry 1 changes";
        // Entry 1 starts as the place of the system's zone, so nothing is called wrong.
        EXPECT_EQ(boxes.LastPrompt(),
                  "Welcome to Chronivo!\n\nEntry 1 is 'Norway, Oslo', which has the time zone of "
                  "your system, so the times Chronivo shows are right. If you live elsewhere in "
                  "that time zone, you can select your own city for Entry 1 in the Main "
                  "Window.\n\nPlease select your location from the list:")
            << boxes.LastPrompt().toStdString();
        // The chooser is asked once, for the user's location.
        EXPECT_EQ(chooser.titles.size(), 1);
        // Iceland, whose zone differs from the system's, is replaced by Oslo, while a pick of Oslo
        // stays.
        EXPECT_EQ(world.Entries[kOwnEntry].EntryCityName, c.entry1);
        EXPECT_EQ(RowText(window, "lblCity", 0), c.entry1);
    }
}

TEST_F(ShellMainWindow, ReplacedPlaceKeepsTheOwnNameAndShowsTheNewTime) {
    // Entry 3 carries the own name Holiday home, which must survive a change of place.
    WriteSettings(RowSettings("1,3", "Own3=Holiday home\n"));
    world.Now = [] { return kOsloSummer; };
    FakeChooser chooser;
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    window.SetRowCityChooser(&chooser);
    ASSERT_TRUE(window.Start());
    EXPECT_EQ(RowText(window, "lblCity", 1), "Holiday home");
    // Iceland in summer is at 12:00 UTC.
    EXPECT_EQ(RowText(window, "lblTime", 1), "12:00:00 +0000");

    chooser.answer = world.Cities.GetCountryBinary("Norway, Bergen");
    // A click on the time label opens the chooser just as the place label does.
    test::ReleaseClick(Control<QWidget>(window, "lblTime", 1));
    // Row 2 holds entry 3, whose place is Iceland.
    EXPECT_EQ(chooser.titles, QStringList{"Select City instead of '2 Iceland'"});
    EXPECT_TRUE(boxes.Shown().empty()) << "only entry 1 asks first";
    const Entry& entry = world.Entries[3];
    EXPECT_EQ(entry.EntryCityName, "Norway, Bergen");
    EXPECT_EQ(entry.EntryOwnName, "Holiday home");
    // The entry's standard offset follows the new place: 1 for Bergen, later 0 for Iceland.
    EXPECT_EQ(entry.EntryStdOffset, 1);
    EXPECT_EQ(RowText(window, "lblCity", 1), "Holiday home");
    EXPECT_EQ(RowText(window, "lblTime", 1), "14:00:00 +0200");
    EXPECT_EQ(FlagColour(window, 1), kNorwegianFlag) << "same name, new flag";
    EXPECT_TRUE(Control<QCheckBox>(window, "chkDST", 1)->isChecked());

    // The search window's Select hands over its place itself: no list opens.
    window.ReplaceRowCity(2, world.Cities.GetCountryBinary("Iceland"));
    // ReplaceRowCity and ChooseRowCity count rows from 1, so 2 is the row with index 1, which
    // holds entry 3. The chooser is not asked, so its count stays at one.
    EXPECT_EQ(chooser.titles.size(), 1);
    EXPECT_EQ(entry.EntryCityName, "Iceland");
    EXPECT_EQ(entry.EntryStdOffset, 0);
    EXPECT_EQ(RowText(window, "lblTime", 1), "12:00:00 +0000");

    // Cancelling the list, or having none, leaves the row alone.
    chooser.answer = 0;
    // With an answer of 0 the chooser is asked but the row is kept; with no chooser set, the
    // request changes nothing.
    window.ChooseRowCity(2);
    window.SetRowCityChooser(nullptr);
    window.ChooseRowCity(2);
    EXPECT_EQ(entry.EntryCityName, "Iceland");
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, MinimisedWindowIsNotUpdatedUntilRestored) {
    WriteSettings(RowSettings("1,2"));
    SerialDate now = kOsloWinter;
    world.Now = [&now] { return now; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    window.show();
    // The window is shown first and then minimised, so it is in the minimised state the refresh
    // checks.
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());

    // Five seconds later; a refresh while minimised leaves the old text.
    now = now.AddSeconds(5);
    window.FillTimeZoneForm();
    EXPECT_EQ(RowText(window, "lblTime", 0), "09:30:00 +0100");

    window.showNormal();
    window.FillTimeZoneForm();
    // Once the window is restored, the next refresh shows the new time.
    EXPECT_EQ(RowText(window, "lblTime", 0), "09:30:05 +0100");
}

TEST_F(ShellMainWindow, TicksKeepEveryRowRightAcrossASecondAMinuteAndAClockChange) {
    // Oslo and Bergen (EU rules) go forward on 31 March 2024 at 01:00 UTC, from 01:59:59 to
    // 03:00:00; UTC and Iceland never change. Each step is one tick of the clocks.
    WriteSettings(RowSettings("1,2,3,4"));
    // UtcNow and Now both read this variable, so each tick below sets the one moment that both
    // clocks report.
    SerialDate utc;
    world.UtcNow = [&utc] { return utc; };
    world.Now = [&utc] { return utc; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
    // The run refreshes the rows once and the stop ends the timer, so from here on only the
    // explicit refreshes change the rows.
    window.RunClocks();
    window.StopClocks();
    struct Tick {
        SerialDate utc;
        const char* oslo;
        const char* utcRow;
        bool dst;
    };
    // Seconds on either side of 01:00 UTC. Before it Oslo is at +0100; at it Oslo jumps from
    // 01:59:59 to 03:00:00 at +0200 and the DST boxes turn on.
    const Tick ticks[] = {
        {SerialDate::Compose(2024, 3, 31, 0, 58, 58), "01:58:58 +0100", "00:58:58 +0000", false},
        {SerialDate::Compose(2024, 3, 31, 0, 58, 59), "01:58:59 +0100", "00:58:59 +0000", false},
        {SerialDate::Compose(2024, 3, 31, 0, 59, 0), "01:59:00 +0100", "00:59:00 +0000", false},
        {SerialDate::Compose(2024, 3, 31, 0, 59, 59), "01:59:59 +0100", "00:59:59 +0000", false},
        {SerialDate::Compose(2024, 3, 31, 1, 0, 0), "03:00:00 +0200", "01:00:00 +0000", true},
        {SerialDate::Compose(2024, 3, 31, 1, 0, 1), "03:00:01 +0200", "01:00:01 +0000", true},
    };
    for (const Tick& tick : ticks) {
        utc = tick.utc;
        window.FillTimeZoneForm();
        // The moment's ISO text labels any failure.
        const std::string at = tick.utc.ToIsoText();
        EXPECT_EQ(RowText(window, "lblTime", 0), tick.oslo) << at;
        EXPECT_EQ(RowText(window, "lblTime", 1), tick.utcRow) << at;
        EXPECT_EQ(RowText(window, "lblTime", 2), tick.utcRow) << at << ": Iceland";
        EXPECT_EQ(RowText(window, "lblTime", 3), tick.oslo) << at << ": Bergen";
        EXPECT_EQ(Control<QCheckBox>(window, "chkDST", 0)->isChecked(), tick.dst) << at;
        EXPECT_EQ(Control<QCheckBox>(window, "chkDST", 3)->isChecked(), tick.dst) << at;
        EXPECT_FALSE(Control<QCheckBox>(window, "chkDST", 2)->isChecked()) << at;
    }
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();
}

TEST(ShellClockTicks, EachTickIsAimedJustPastTheNextWholeSecondOrMinute) {
    // Milliseconds since 1970, shown or minimised.
    const std::pair<qint64, bool> cases[] = {
        {1'700'000'000'000, false},
        {1'700'000'000'001, false},
        {1'700'000'000'500, false},
        {1'700'000'000'999, false},
        {-1'250, false},
        {1'700'000'040'250, true},
        {1'700'000'079'999, true},
        {1'700'000'080'000, true},
    };
    // Shown windows tick each second and minimised ones each minute, 3 ms past the boundary. Shown
    // at ...000'500 the wait is 503; at -1'250 it is 253, landing at -997; hidden at ...080'000,
    // 40 s into a minute, it is 20'003.
    for (const auto& [now, hidden] : cases) {
        const qint64 wait = MillisecondsToNextTick(now, hidden);
        const qint64 period = hidden ? 60'000 : 1'000;
        EXPECT_GT(wait, 0) << now;
        EXPECT_LE(wait, period + 3) << now;
        // The double modulo keeps the remainder positive for negative times, where C++'s % gives a
        // negative one.
        EXPECT_EQ(((now + wait) % period + period) % period, 3) << now << " lands 3 ms past";
    }
    // A tick that came a little early waits for the second it was meant for, not a whole one
    // more; one that came on time waits a whole second.
    EXPECT_EQ(MillisecondsToNextTick(1'700'000'000'998, false), 5);
    // At ...998 the next target is ...001'003, 5 ms away; a tick at ...001'003 is on time and
    // waits until ...002'003.
    EXPECT_EQ(MillisecondsToNextTick(1'700'000'001'003, false), 1000);
}

TEST_F(ShellMainWindow, AComingClockChangeIsMarkedInItsRowsAndTheTrayTipWhileItIsNear) {
    // Oslo and Bergen (EU rules) go back on 27 October 2024 at 01:00 UTC; Iceland and UTC
    // never change.
    WriteSettings(RowSettings("1,2,3,4"));
    const SerialDate change = SerialDate::Compose(2024, 10, 27, 1, 0, 0);
    // One second more than seven days before the change.
    SerialDate utc = change.AddSeconds(-7 * 86400 - 1);
    world.UtcNow = [&utc] { return utc; };
    world.Now = [&utc] { return utc; };
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
    // Run then stop gives exactly one refresh and leaves no timer running.
    window.RunClocks();
    window.StopClocks();
    // Each of the first four rows' change-mark text, or an empty string where the mark is hidden.
    const auto marks = [&] {
        std::vector<QString> shown;
        for (int k = 0; k < 4; ++k) {
            const QLabel* mark = Control<QLabel>(window, "lblChange", k);
            shown.push_back(mark->isVisibleTo(&window) ? mark->text() : QString());
        }
        return shown;
    };
    const std::vector<QString> none(4);
    EXPECT_EQ(marks(), none) << "a second more than a week ahead";
    EXPECT_EQ(window.TrayIcon()->toolTip(), "Chronivo");

    const QString oslo = "Clocks go back 1 hour on Sunday 27 October at 03:00 (Oslo).";
    const QString bergen =
        "Clocks go back 1 hour on Sunday 27 October at 03:00 (Bergen); from "
        "then the same time as Oslo.";
    // Exactly seven days before the change, the marks appear in the Oslo and Bergen rows.
    utc = utc.AddSeconds(1);
    window.RunClocks();
    window.StopClocks();
    // U+25BC, a down triangle, marks clocks going back; U+25B2 further on marks clocks going
    // forward.
    EXPECT_EQ(marks(), std::vector<QString>({"\u25BC", "", "", "\u25BC"}));
    EXPECT_EQ(Control<QLabel>(window, "lblChange", 0)->toolTip(), oslo);
    EXPECT_EQ(Control<QLabel>(window, "lblChange", 3)->toolTip(), bergen);
    // The tray tip adds one line per marked row after the program name.
    EXPECT_EQ(window.TrayIcon()->toolTip(), "Chronivo\n" + oslo + "\n" + bergen);

    // The sentences compare with the own place of the moment.
    Entry& own = world.Entries[kOwnEntry];
    // Kept so that the own entry can be restored after this check.
    const std::string ownName = own.EntryCityName;
    const int ownCity = own.EntryCity;
    // Row 1 now shows Iceland, which has no change, and Bergen's sentence compares with Iceland
    // instead of Oslo.
    own.EntryCityName = "Iceland";
    own.EntryCity = world.Cities.GetCountryBinary("Iceland");
    window.RunClocks();
    window.StopClocks();
    EXPECT_EQ(marks(), std::vector<QString>({"", "", "", "\u25BC"}));
    EXPECT_EQ(Control<QLabel>(window, "lblChange", 3)->toolTip().toStdString(),
              "Clocks go back 1 hour on Sunday 27 October at 03:00 (Bergen); from then 1 hour "
              "ahead of Iceland.");
    own.EntryCityName = ownName;
    own.EntryCity = ownCity;

    // The marks go as the moment passes, and with no days of notice.
    utc = change.AddSeconds(-60);
    // A minute before the change, a plain refresh still shows both marks.
    window.FillTimeZoneForm();
    EXPECT_EQ(marks(), std::vector<QString>({"\u25BC", "", "", "\u25BC"}));
    // At the moment of the change the marks and the tray lines are gone.
    utc = change;
    window.RunClocks();
    window.StopClocks();
    EXPECT_EQ(marks(), none) << "the change has come";
    EXPECT_EQ(window.TrayIcon()->toolTip(), "Chronivo");

    utc = SerialDate::Compose(2025, 3, 25, 12, 0, 0);  // the clocks go forward on 30 March
    // Five days before the spring change, the forward marks show.
    window.FillTimeZoneForm();
    EXPECT_EQ(marks(), std::vector<QString>({"\u25B2", "", "", "\u25B2"}));
    // With no days of notice, no mark shows.
    world.Config.ChangeNoticeDays = 0;
    window.RunClocks();
    window.StopClocks();
    EXPECT_EQ(marks(), none);
    EXPECT_EQ(window.TrayIcon()->toolTip(), "Chronivo");
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, FlagsAreTakenFromTheArchiveOnlyWhenARowsPlaceChanges) {
    // The archive lacks the Norwegian flag: each attempt to take it out shows a message.
    WriteFlagZip(world.ProgramFolder, {{"gb.gif", kBritishFlag}, {"is.gif", kIcelandicFlag}});
    WriteSettings(RowSettings("1,2,3"));
    world.Now = [] { return kOsloWinter; };
    FakeChooser chooser;
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    window.SetRowCityChooser(&chooser);
    ASSERT_TRUE(window.Start());
    // One box at start, for Oslo in row 1; the UTC and Iceland rows get their flags.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.LastPrompt(), "Flag could not be unzipped : no.gif");
    EXPECT_FALSE(FlagColour(window, 0).isValid());

    // Three refreshes add no box.
    for (int tick = 0; tick < 3; ++tick) window.FillTimeZoneForm();
    EXPECT_EQ(boxes.Shown().size(), 1u) << "ordinary ticks do not touch the archive";

    // A new place in row 3 brings its flag again, and every row's flag with it.
    chooser.answer = world.Cities.GetCountryBinary("Norway, Bergen");
    // Choosing Bergen for row 3 takes every row's flag again. Oslo and Bergen each fail, adding
    // two boxes for three in all.
    test::ReleaseClick(Control<QWidget>(window, "picFlag", 2));
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[2].prompt, "Flag could not be unzipped : no.gif");
    // Row 3's flag is still Iceland's after the failed extraction.
    EXPECT_EQ(FlagColour(window, 2), kIcelandicFlag) << "a failed extraction keeps the old flag";
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(ShellMainWindow, UnknownPlaceShowsItsNameAndNoFlag) {
    // Local3 names entry 5 with a place that the city list lacks.
    WriteSettings(RowSettings("1,5", "Local3=Atlantis, Poseidonia\n"));
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
    EXPECT_EQ(RowText(window, "lblCity", 1), "Atlantis, Poseidonia");
    EXPECT_EQ(RowText(window, "lblTime", 1), "***  Unknown entry, please reselect  ***");
    // An unknown place gets no flag, and its DST box stays unchecked.
    EXPECT_FALSE(FlagColour(window, 1).isValid());
    EXPECT_FALSE(Control<QCheckBox>(window, "chkDST", 1)->isChecked());
}

TEST_F(ShellMainWindow, RowsTakeTheirFontsAndColoursFromTheSettings) {
    // As Windows colour numbers, 255 is red, 65280 (0x00FF00) green, 0 black and 16777215 white.
    // TimeFontBold is not given, so the time font keeps its default.
    WriteSettings(RowSettings("1,2",
                              "CityFontName=DejaVu Serif\nCityFontSize=12.5\nCityFontBold=0\n"
                              "CityFontItalic=1\nCityForeground=255\nCityBackground=65280\n"
                              "TimeFontSize=8\nTimeForeground=0\nTimeBackground=16777215\n"));
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // The first row and the last row, index 8, take the same styling whether or not they are in
    // use.
    for (int k : {0, 8}) {
        const QLabel* city = Control<QLabel>(window, "lblCity", k);
        EXPECT_EQ(city->font().family(), "DejaVu Serif");
        EXPECT_EQ(city->font().pointSizeF(), 12.5);
        EXPECT_FALSE(city->font().bold());
        EXPECT_TRUE(city->font().italic());
        EXPECT_EQ(city->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(city->palette().color(QPalette::Window), QColor(0, 255, 0));
        // autoFillBackground makes the label paint its Window colour.
        EXPECT_TRUE(city->autoFillBackground());
        const QLabel* time = Control<QLabel>(window, "lblTime", k);
        EXPECT_EQ(time->font().pointSizeF(), 8);
        EXPECT_TRUE(time->font().bold()) << "the default";
        EXPECT_EQ(time->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        EXPECT_EQ(time->palette().color(QPalette::Window), QColor(255, 255, 255));
    }
}

TEST_F(ShellMainWindow, ASavedPositionOffTheScreenIsBroughtBack) {
    // The primary screen's area without the parts reserved by the desktop, in which the window
    // frame must end up.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // MainLeft and MainTop in twips: far right and below, then on a monitor left of this one.
    for (const char* position :
         {"MainTop=14000\nMainLeft=30000\n", "MainTop=-3000\nMainLeft=-30000\n"}) {
        // Far right and below, then far to the left; each must be moved back into the area.
        WriteSettings(RowSettings("1,2", position));
        AppWindows windows(world, Services());
        MainWindow& window = windows.Main();
        ASSERT_TRUE(window.Start());
        EXPECT_TRUE(area.contains(window.frameGeometry())) << position;
    }
    // MainTop of 1500 twips is 100 px and MainLeft of 3000 twips is 200 px at 15 twips per pixel;
    // this position lies on the screen and is kept as read.
    WriteSettings(RowSettings("1,2", "MainTop=1500\nMainLeft=3000\n"));
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    EXPECT_EQ(window.pos(), QPoint(200, 100)) << "a position on the screen stays";
}

TEST(ShellWindowPosition, CentredOnTheScreenButAtTheTopWhenCloseToIt) {
    struct Case {
        QSize window;
        QRect screen;
        QPoint expected;
    };
    // A 472 by 468 window on 800 by 600 is centred at (800 − 472) / 2 = 164 and (600 − 468) / 2 =
    // 66. At a height of 496 the 14 px gap is kept, while at 494 the 13 px gap goes to 0. A
    // smaller screen gives x = −36 and y = 0, and a screen offset by 800 moves x to 964.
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
    // A fresh set has no open window, so there is no first one.
    ToolWindowFlags flags;
    EXPECT_FALSE(FirstOpenToolWindow(flags).has_value());
    flags.SetOpen(ToolWindowId::Calendar, true);
    EXPECT_EQ(FirstOpenToolWindow(flags), ToolWindowId::Calendar);
    flags.SetOpen(ToolWindowId::Search, true);
    EXPECT_EQ(FirstOpenToolWindow(flags), ToolWindowId::Search);
    // Each window opened here comes earlier in tray order than the last: CityInfo ahead of Search,
    // and Search ahead of Calendar.
    flags.SetOpen(ToolWindowId::CityInfo, true);
    EXPECT_EQ(FirstOpenToolWindow(flags), ToolWindowId::CityInfo);
}

}  // namespace
}  // namespace chronivo
