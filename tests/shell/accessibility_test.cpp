/*
 * Checks that a screen reader finds a usable name on every control of the shell's windows. The
 * fixture fills a temporary program folder with the shell fixture files and the map and help
 * folders, and fixes the clock. Each test builds the app's windows with scripted message boxes and
 * quit hooks that do nothing. FindUnnamedControls walks one accessibility tree, and WalkWindow
 * repeats that walk on every tab page. The broad test opens each menu window and then the
 * favorites window, walking each top-level window the first time it shows.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "shell/main_window.h"
#include "shell_test_support.h"

namespace chronivo {
namespace {

// What a screen reader would find wrong in one window: every control the keyboard reaches
// that has no accessible name, or whose name is only its object name.
void FindUnnamedControls(QAccessibleInterface* node, const QString& window,
                         std::vector<std::string>& unnamed, int depth = 0) {
    // The depth limit bounds the recursion on an unexpectedly deep tree.
    if (node == nullptr || depth > 40) return;
    // Nodes that are not widgets are not checked themselves, but their children are still walked.
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (widget != nullptr && widget->isVisible() && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus) != 0 && !node->state().invisible) {
        const QString name = node->text(QAccessible::Name).trimmed();
        // A name equal to the object name counts as missing, since it tells a listener nothing.
        if (name.isEmpty() || name == widget->objectName())
            unnamed.push_back((window + ": " + widget->objectName() + " (" +
                               widget->metaObject()->className() + ")")
                                  .toStdString());
    }
    for (int i = 0; i < node->childCount(); ++i)
        FindUnnamedControls(node->child(i), window, unnamed, depth + 1);
}

// Walks a window, and every page of each of its tab widgets in turn.
void WalkWindow(QWidget* window, std::vector<std::string>& unnamed) {
    const auto walk = [&] {
        FindUnnamedControls(QAccessible::queryAccessibleInterface(window), window->objectName(),
                            unnamed);
    };
    walk();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        // Widgets on hidden pages are not visible, so they would fail the visibility check and go
        // unchecked. Each page is therefore made current in turn, and the page that was shown is
        // restored afterwards.
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown) continue;
            tabs->setCurrentIndex(i);
            walk();
        }
        tabs->setCurrentIndex(shown);
    }
    // A control on several pages' walks is listed once.
    std::sort(unnamed.begin(), unnamed.end());
    unnamed.erase(std::unique(unnamed.begin(), unnamed.end()), unnamed.end());
}

class Accessibility : public ::testing::Test {
protected:
    // The fixture files, the map and the help are copied, so the windows can write to the program
    // folder without changing the sources.
    Accessibility() {
        const std::filesystem::path fixture = CHRONIVO_FIXTURES "/shell";
        for (const auto& file : std::filesystem::directory_iterator(fixture))
            std::filesystem::copy(file.path(),
                                  folder.path().toStdString() / file.path().filename());
        for (const char* sub : {"WorldMap", "help"})
            std::filesystem::copy(std::filesystem::path(CHRONIVO_TABLES) / sub,
                                  folder.path().toStdString() + "/" + sub);
        world.ProgramFolder = folder.path().toStdString();
        world.Now = [] { return SerialDate::Compose(2024, 7, 1, 12, 0, 0); };
    }

    // Ending and quitting do nothing, so a window asking the app to close leaves the test process
    // running.
    ShellServices Services() {
        ShellServices services;
        services.Boxes = &boxes;
        services.EndAtOnce = [](int) {};
        services.Quit = [] {};
        return services;
    }

    QTemporaryDir folder;
    World world;
    ScriptedMessageBoxes boxes;
};

TEST_F(Accessibility, AClockRowReadsAsItsPlaceTimeAndKindOfTime) {
    // The settings are written before the windows are built, so Start reads Oslo as the local
    // place and a clock format that includes seconds.
    std::ofstream(world.ProgramFolder / "timezone.ini")
        << "MyLocal=Norway, Oslo\nTimeFormat=hh:mm:ss\nFirstTime=0\nSelectedEntries=1\n";
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(test::WaitUntil([&] { return window.isVisible(); }, 5000));
    auto* row = window.findChild<QWidget*>("lblCity_0");
    ASSERT_NE(row, nullptr);
    // The row must be reachable with Tab; otherwise the name check below would concern a control
    // the keyboard never reaches.
    EXPECT_EQ(row->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    // The computer's clock, in Oslo, reads noon on 1 July: summer time.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name).toStdString(),
              "Norway, Oslo, 12:00:00, daylight saving time");
}

TEST_F(Accessibility, EveryControlTheKeyboardReachesHasAName) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // The result is not asserted here; the walk goes ahead even if the window is slow to show.
    test::WaitUntil([&] { return window.isVisible(); }, 5000);

    // Every window the menu opens without a modal question, each walked while it shows.
    const char* const actions[] = {"mnuTimeCalculator", "mnuCalendar", "mnuPlacesPlanner",
                                   "mnuSearch",         "mnuWorldMap", "mnuCalcMapColors",
                                   "mnuTimeSync",       "mnuHelp",     "mnuOptions"};
    std::vector<std::string> unnamed;
    WalkWindow(&window, unnamed);
    // Each top-level window is walked only once, starting with the main window, so later openers
    // count only the windows they bring up.
    std::set<QWidget*> walked{&window};
    // The menu's windows, then the favorites, which the calculator opens.
    std::vector<std::function<void()>> openers;
    for (const char* name : actions) {
        auto* action = window.findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        openers.push_back([action] { action->trigger(); });
    }
    openers.push_back(
        [&window] { window.findChild<QAbstractButton*>("cmdManageFavorites")->click(); });
    for (std::size_t k = 0; k < openers.size(); ++k) {
        // Openers past the menu actions are the favorites button, so that is the name shown in
        // messages.
        const std::string name = k < std::size(actions) ? actions[k] : "cmdManageFavorites";
        openers[k]();
        // The events are handled for a moment so the new window is shown before the visible
        // windows are listed.
        test::HandleEventsFor(50);
        int opened = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !walked.insert(top).second) continue;
            ++opened;
            WalkWindow(top, unnamed);
        }
        EXPECT_GE(opened, 1) << name << " opened no window";
    }
    std::string list;
    for (const std::string& control : unnamed) list += "\n  " + control;
    // All unnamed controls are listed in one failure message, one per line, instead of failing at
    // the first one found.
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " controls without a name:" << list;
}

}  // namespace
}  // namespace chronivo
