#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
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
#include "program_folder.h"
#include "shell/main_window.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

// What a screen reader would find wrong in one window: every control the keyboard reaches
// that has no accessible name, or whose name is only its object name.
void FindUnnamedControls(QAccessibleInterface* node, const QString& window,
                         std::vector<std::string>& unnamed, int depth = 0) {
    if (node == nullptr || depth > 40) return;
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (widget != nullptr && widget->isVisible() && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus) != 0 && !node->state().invisible) {
        const QString name = node->text(QAccessible::Name).trimmed();
        if (name.isEmpty() || name == widget->objectName())
            unnamed.push_back((window + ": " + widget->objectName() + " (" +
                               widget->metaObject()->className() + ")")
                                  .toStdString());
    }
    for (int i = 0; i < node->childCount(); ++i)
        FindUnnamedControls(node->child(i), window, unnamed, depth + 1);
}

// Calls `look` for the window as it shows, then once for every other page of each of its tab
// widgets, each shown in turn; leaves every tab widget on the page it was on.
void ForEachPage(QWidget* window, const std::function<void()>& look) {
    look();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown) continue;
            tabs->setCurrentIndex(i);
            look();
        }
        tabs->setCurrentIndex(shown);
    }
}

// Walks a window, and every page of each of its tab widgets in turn.
void WalkWindow(QWidget* window, std::vector<std::string>& unnamed) {
    ForEachPage(window, [&] {
        FindUnnamedControls(QAccessible::queryAccessibleInterface(window), window->objectName(),
                            unnamed);
    });
    // A control on several pages' walks is listed once.
    std::sort(unnamed.begin(), unnamed.end());
    unnamed.erase(std::unique(unnamed.begin(), unnamed.end()), unnamed.end());
}

// The controls Tab reaches in `window`, in the order it reaches them, from its first one.
std::vector<QWidget*> TabChain(QWidget* window) {
    std::vector<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() ||
            (w->focusPolicy() & Qt::TabFocus) == 0 || w->focusProxy() != nullptr)
            continue;
        chain.push_back(w);
        if (chain.size() > 500) break;
    }
    return chain;
}

// Where a control sits in its window.
QRect PlaceIn(QWidget* window, QWidget* control) {
    return {control->mapTo(window, QPoint()), control->size()};
}

// Whether Tab going from `a` to `b` goes back against the reading order: to a line above that
// is not the top of a column to the right (a table read column by column), or to the left on
// the same line.
bool StepsBackFrom(const QRect& a, const QRect& b) {
    const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
    if (sameLine) return b.right() < a.left();
    return b.top() < a.top() && b.left() <= a.right();
}

// Each step of Tab that goes back against the reading order, as "from -> to"; the step from
// the last control back to the first is not one.
std::vector<std::string> StepsBack(QWidget* window) {
    const std::vector<QWidget*> chain = TabChain(window);
    std::vector<std::string> back;
    for (std::size_t i = 1; i < chain.size(); ++i)
        if (StepsBackFrom(PlaceIn(window, chain[i - 1]), PlaceIn(window, chain[i])))
            back.push_back((window->objectName() + ": " + chain[i - 1]->objectName() + " -> " +
                            chain[i]->objectName())
                               .toStdString());
    return back;
}

class Accessibility : public ::testing::Test {
protected:
    Accessibility() {
        test::CopyShellProgramFolder(folder.path().toStdString(), true);
        world.ProgramFolder = folder.path().toStdString();
        world.Now = [] { return SerialDate::Compose(2024, 7, 1, 12, 0, 0); };
    }

    ShellServices Services() {
        ShellServices services = test::QuietServices(boxes);
        return services;
    }

    QTemporaryDir folder;
    World world;
    ScriptedMessageBoxes boxes;
};

TEST_F(Accessibility, AClockRowReadsAsItsPlaceTimeAndKindOfTime) {
    std::ofstream(world.ProgramFolder / "timezone.ini")
        << "MyLocal=Norway, Oslo\nTimeFormat=hh:mm:ss\nFirstTime=0\nSelectedEntries=1\n";
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(test::WaitUntil([&] { return window.isVisible(); }, 5000));
    auto* row = window.findChild<QWidget*>("lblCity_0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    // The computer's clock, in Oslo, reads noon on 1 July: summer time.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name).toStdString(),
              "Norway, Oslo, 12:00:00, daylight saving time");
}

// Opens every window the menu opens without a modal question, then the favorites (which the
// calculator's button opens), and calls `visit` for each window once, while it shows; the main
// window first.
void VisitEveryWindow(MainWindow& window, const std::function<void(QWidget*)>& visit) {
    const char* const actions[] = {"mnuTimeCalculator", "mnuCalendar", "mnuPlacesPlanner",
                                   "mnuSearch",         "mnuWorldMap", "mnuCalcMapColors",
                                   "mnuTimeSync",       "mnuHelp",     "mnuOptions"};
    visit(&window);
    std::set<QWidget*> visited{&window};
    std::vector<std::pair<std::string, std::function<void()>>> openers;
    for (const char* name : actions) {
        auto* action = window.findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        openers.emplace_back(name, [action] { action->trigger(); });
    }
    openers.emplace_back("cmdManageFavorites", [&window] {
        window.findChild<QAbstractButton*>("cmdManageFavorites")->click();
    });
    for (const auto& [name, open] : openers) {
        open();
        test::HandleEventsFor(50);
        int opened = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !visited.insert(top).second) continue;
            ++opened;
            visit(top);
        }
        EXPECT_GE(opened, 1) << name << " opened no window";
    }
}

TEST_F(Accessibility, EveryControlTheKeyboardReachesHasAName) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    test::WaitUntil([&] { return window.isVisible(); }, 5000);

    std::vector<std::string> unnamed;
    VisitEveryWindow(window, [&](QWidget* top) { WalkWindow(top, unnamed); });
    std::string list;
    for (const std::string& control : unnamed) list += "\n  " + control;
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " controls without a name:" << list;
}

TEST_F(Accessibility, TabFollowsTheReadingOrderInEveryWindow) {
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    test::WaitUntil([&] { return window.isVisible(); }, 5000);

    std::vector<std::string> back;
    VisitEveryWindow(window, [&](QWidget* top) {
        ForEachPage(top, [&] {
            const auto steps = StepsBack(top);
            back.insert(back.end(), steps.begin(), steps.end());
        });
    });
    std::sort(back.begin(), back.end());
    back.erase(std::unique(back.begin(), back.end()), back.end());
    std::string list;
    for (const std::string& step : back) list += "\n  " + step;
    EXPECT_TRUE(back.empty()) << back.size() << " steps back:" << list;
}

TEST_F(Accessibility, AtTwiceTheScaleEveryWindowFitsTheScreenWithItsButtonsOnIt) {
    // A desktop at 200 % on a 1600 x 1000 screen gives a window at most 800 x 500 pixels of its
    // own, less a panel and its frame. A window larger than the screen shrinks to it, as far as
    // its layout lets it; at that size every button outside a scrolling page must still show.
    const QSize room(800 - 10, 500 - 40 - 30);
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    test::WaitUntil([&] { return window.isVisible(); }, 5000);
    VisitEveryWindow(window, [&](QWidget* top) {
        const std::string name = top->objectName().toStdString();
        const QSize least = top->minimumSizeHint().expandedTo(top->minimumSize());
        EXPECT_TRUE(least.width() <= room.width() && least.height() <= room.height())
            << name << " needs at least " << least.width() << "x" << least.height();
        top->showNormal();
        top->resize(top->size().boundedTo(room));
        test::HandleEventsFor(20);
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->window() != top) continue;
            bool scrolls = false;
            for (QWidget* up = button->parentWidget(); up != top; up = up->parentWidget())
                scrolls = scrolls || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
            if (scrolls) continue;
            EXPECT_TRUE(top->rect().contains(PlaceIn(top, button)))
                << name << ": " << button->objectName().toStdString() << " off the window";
        }
    });
}

}  // namespace
}  // namespace chronivo
