/*
 * Tests the place-search and city-select tool windows together with the pure helpers they use:
 * search lower-casing, placement over the main window and on screen, the row chooser, and reading
 * a city back from a result line. PlacesWindows loads the places fixture with a fixed clock and a
 * fixed set of rows. SearchWindowTest and SelectWindowTest each add one window built on that
 * state. WaitWhileUser drives a window's blocking call: it queues the simulated user's actions
 * before the wait starts, so they run inside the wait's event loop. Standalone TESTs check the
 * placement and case-folding functions against tables of cases.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>
#include <functional>

#include "base/text_file.h"
#include "data/city_search.h"
#include "engine/world.h"
#include "places/search_window.h"
#include "places/select_zone_window.h"
#include "support/gui_test_base.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/window_placement.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

using test::Find;

// Oslo is the own place (UTC+1 in January); the PC clock reads 13:00 there.
const SerialDate kPlacesNow = SerialDate::Compose(2024, 1, 15, 13, 0, 0);

// The places fixture loaded as at start-up, with the rows 1 Oslo, 2 GMT, 3 Bogotá.
class PlacesWindows : public test::ToolWindowTest {
protected:
    PlacesWindows() {
        // CHRONIVO_FIXTURES must be a string literal, since it is joined to "/places" by
        // adjacent-literal concatenation at compile time.
        const std::filesystem::path folder = CHRONIVO_FIXTURES "/places";
        world.StartupDate = kPlacesNow;
        // Pinning both the start-up date and Now keeps the previewed times fixed. With Oslo at
        // UTC+1 in January, 13:00 there is 12:00 UTC, which the tests expect as 7:00 in Bogotá and
        // 15:00 in Ankara.
        world.Now = [] { return kPlacesNow; };
        world.ProgramFolder = folder;
        world.LoadTables(World::HistoricErrorLog::Skip);
        SetEntry(1, "Norway, Oslo");
        SetEntry(2, "GMT (UTC)");
        SetEntry(3, "Colombia, Bogotá");
        // Entry 4 is set but shown in no row here; tests that call SetRows({1, 3, 4}) bring Ankara
        // into row 3.
        SetEntry(4, "Turkey, Ankara");
        // Row 2 shows the GMT entry, which the row chooser leaves out, so only rows 1 and 3 can be
        // replaced in the default setup.
        SetRows({1, 2, 3});
        host.main.setGeometry(300, 200, 472, 468);
    }

    // Sets the name and the City number together, so the two never disagree for an entry.
    void SetEntry(int entry, const char* name) {
        world.Entries[entry].EntryCityName = name;
        world.Entries[entry].EntryCity = City(name);
    }
    void SetRows(std::vector<int> entries) {
        // Clearing first means a shorter call leaves no stale rows behind. Without it, SetRows({1,
        // 2}) after SetRows({1, 2, 3}) would keep RowEntry[3] = 3 while RowCount is 2.
        world.Config.RowEntry = {};
        // Rows are 1-based: entries[0] goes to RowEntry[1].
        for (std::size_t r = 0; r < entries.size(); ++r) world.Config.RowEntry[r + 1] = entries[r];
        world.Config.RowCount = static_cast<int>(entries.size());
    }

    // Runs `wait` (a window's waiting call) with `user` acting once the window waits. Should the
    // wait outlive the user's action, Cancel ends it after a while and the test fails.
    int WaitWhileUser(QWidget& window, const std::function<int()>& wait,
                      std::function<void()> user) {
        // A zero-delay single shot runs only when an event loop turns, that is, once wait() has
        // begun waiting. Giving the window as context drops the action if the window is destroyed
        // first.
        QTimer::singleShot(0, &window, std::move(user));
        bool timedOut = false;
        QTimer safety;
        safety.setSingleShot(true);
        // timedOut is captured by reference; this is sound because safety is a local timer
        // destroyed on return, before its connection could fire again.
        QObject::connect(&safety, &QTimer::timeout, &window, [&] {
            timedOut = true;
            // Clicking Cancel ends a wait that the user's action failed to end, so the test
            // reports a failure instead of hanging.
            window.findChild<QPushButton*>("cmdCancel")->click();
        });
        safety.start(3000);
        // Blocks until the window's wait ends, whether through the user's action or through the
        // safety click.
        const int picked = wait();
        EXPECT_FALSE(timedOut) << "the wait did not end";
        return picked;
    }

    // Collects the item texts in list order, for comparing with expected lists and for checking
    // that results are sorted.
    static QStringList Lines(QListWidget* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
};

// The search's own lower-casing, which the engine needs without Qt, agrees with Qt's over the
// scripts it covers.
TEST(CitySearchLowerCase, AgreesWithQtOverLatinGreekCyrillicAndArmenian) {
    // These ranges are Latin up to Latin Extended-B, Greek and Coptic, Cyrillic through Armenian,
    // and Latin Extended Additional; each range includes both ends.
    const std::pair<char32_t, char32_t> ranges[] = {
        {0x0000, 0x024F}, {0x0370, 0x03FF}, {0x0400, 0x058F}, {0x1E00, 0x1EFF}};
    for (const auto& [first, last] : ranges)
        for (char32_t c = first; c <= last; ++c)
            // Qt keeps "İ"; the search takes Unicode's simple mapping to "i", so "izmir" finds
            // İzmir.
            if (c != 0x130) {
                // Checks every code point in the ranges one by one, with the failing code point
                // printed in hex.
                EXPECT_EQ(LowerCaseChar(c), QChar::toLower(c))
                    << std::hex << "U+" << static_cast<unsigned>(c);
            }
}

class SearchWindowTest : public PlacesWindows {
protected:
    SearchWindowTest() : window(world, host, boxes, errors) {}

    void Search(const QString& text) {
        Find<QLineEdit>(window, "txtSearchText")->setText(text);
        Find<QPushButton>(window, "cmdSearch")->click();
    }
    QListWidget* List() { return Find<QListWidget>(window, "lstTimezones"); }
    // Reads the host's record of open tool windows rather than widget visibility, so the tests can
    // check both separately.
    bool SearchOpen() const { return host.state.Open.IsOpen(ToolWindowId::Search); }

    SearchWindow window;
};

TEST_F(SearchWindowTest, ControlsCarryTheirNamesCaptionsAndTips) {
    EXPECT_EQ(window.objectName(), "frmSearch");
    EXPECT_EQ(window.windowTitle(), "Search City");
    struct Control {
        const char* name;
        const char* caption;
        const char* tip;
        bool enabled;
    };
    const Control buttons[] = {
        {"cmdSearch", "Se&arch", "Search text in cities, countries and islands", true},
        {"chkIslands", "Islands", "Search islands only", true},
        {"cmdInformation", "&Info", "Get details sel.city", true},
        {"cmdSelect", "&Select", "Select city", true},
        {"cmdCancel", "&Cancel", "", true},
        {"cmdJumpMap", "", "Jump to map with sel.city centered", true},
        {"chkAccents", "", "Find á only where á is typed", true},
        {"chkUseAll", "", "Uncheck=search distinct", true},
    };
    // ASSERT_NE ends the test at the first missing control, before the calls through its null
    // pointer. Captions keep their '&' mnemonic markers as written.
    for (const Control& c : buttons) {
        auto* button = Find<QAbstractButton>(window, c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption) << c.name;
        EXPECT_EQ(button->toolTip(), c.tip) << c.name;
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.name;
    }
    const Control labels[] = {
        {"lblSearchText", "Search text", "", true},
        {"lblAccents", "Exact accents", "Find á only where á is typed", true},
        {"lblChkUse", "Use all cities", "Uncheck=search distinct", true},
        {"lblSelect", "Select", "Select which city to replace", true},
        {"lblForEntry", "instead of", "Select instead of city to the right", true},
        {"lblSearchTimezone", "Search City", "", true},
    };
    for (const Control& c : labels) {
        auto* label = Find<QLabel>(window, c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.caption) << c.name;
        EXPECT_EQ(label->toolTip(), c.tip) << c.name;
    }
    // These controls are only required to exist; their text varies with use.
    for (const char* name : {"txtSearchText", "lstTimezones", "lblCurrentTime", "cmbEntry"})
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(SearchWindowTest, OpensOverTheMainWindowWithItsRowChooser) {
    // The window is taller than the main window: its top goes 3 pixels below the main top.
    host.main.setGeometry(100, 200, 600, 300);
    // This precondition forces the taller-than-main branch. The top then becomes 200 + 3 = 203,
    // while the left is still centred: 100 + (600 - width) / 2.
    ASSERT_GT(window.height(), 300);
    window.Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(SearchOpen());
    EXPECT_EQ(window.pos(), QPoint(100 + (600 - window.width()) / 2, 203));
    // The time preview stays empty until a result line is chosen.
    EXPECT_TRUE(Find<QLabel>(window, "lblCurrentTime")->text().isEmpty());

    auto* chooser = Find<QComboBox>(window, "cmbEntry");
    EXPECT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 2);  // the GMT row is left out
    EXPECT_EQ(chooser->itemText(0), "1 Norway, Oslo");
    EXPECT_EQ(chooser->itemText(1), "3 Colombia, Bogotá");
    // Across this file the default choice skips row 1 and the GMT row. Here it lands on row 3;
    // with rows {1, 3, 4} it is row 2; with rows {1, 2} it is empty.
    EXPECT_EQ(chooser->currentText(), "3 Colombia, Bogotá");
}

// Sends the key straight to the widget, whatever has focus. No text is attached, so only the key
// code reaches it.
void PressKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

TEST(SearchWindowPlacement, CentredOverTheMainWindowOrJustBelowItsTop) {
    struct Case {
        QRect main;
        QSize own;
        QPoint expected;
    };
    // First case, centred: x = 100 + (400 - 200) / 2 = 200 and y = 200 + (300 - 100) / 2 = 300.
    // The third case is one pixel wider but not taller than the main window, and it stays at the
    // main window's corner rather than dropping below its top.
    const Case cases[] = {
        {{100, 200, 400, 300}, {200, 100}, {200, 300}},
        // A taller window goes 50 twips (3 pixels) below the main window's top.
        {{100, 200, 400, 300}, {400, 500}, {100, 203}},
        {{0, 0, 300, 300}, {301, 300}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceOverMainWindow(c.main, c.own), c.expected);
}

TEST(WindowPlacement, FramesAreKeptInTheUsableAreaOfTheirScreen) {
    // Two monitors side by side, each with a 30-pixel panel at the top.
    const std::vector<QRect> areas = {{0, 30, 1920, 1050}, {1920, 30, 1280, 994}};
    struct Case {
        const char* what;
        QRect frame;
        QPoint expected;
    };
    // Worked values: the second monitor ends at 3200, so 3200 - 472 = 2728. A frame whose centre
    // lies on the first monitor is pushed back to 1920 - 472 = 1448. A frame on no monitor lands
    // at the first monitor's right-hand fit and top, (1448, 30).
    const Case cases[] = {
        {"inside", {100, 100, 472, 468}, {100, 100}},
        {"under the panel", {100, 0, 472, 468}, {100, 30}},
        {"past the right edge of the second", {3000, 500, 472, 468}, {2728, 500}},
        {"across both, centre on the first", {1600, 100, 472, 468}, {1448, 100}},
        {"on a monitor that is gone", {5000, -2000, 472, 468}, {1448, 30}},
        {"taller than the screen", {100, 500, 472, 1200}, {100, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepOnAvailableScreen(c.frame, areas).topLeft(), c.expected) << c.what;
    // With no usable areas at all, the frame comes back unchanged.
    EXPECT_EQ(KeepOnAvailableScreen({5000, 5000, 10, 10}, {}), QRect(5000, 5000, 10, 10));
}

TEST(WindowPlacement, AWindowShownTheFirstTimeIsPlacedWithTheSizeItsLayoutGivesIt) {
    // The main window near the screen's right edge; the tool window, wider than Qt's default
    // size, would stick out on the right if placed with that default.
    QWidget main;
    main.setGeometry(380, 100, 400, 300);
    main.show();
    QWidget tool;
    auto* layout = new QVBoxLayout(&tool);
    auto* wide = new QWidget;
    // The 700-pixel minimum makes the tool window wider than the main window: 380 + 700 reaches
    // past 1000.
    wide->setMinimumSize(700, 300);
    layout->addWidget(wide);
    // Placement runs before the first show, so it has to use the size the layout will give the
    // window, not the widget's not-yet-laid-out size.
    PlaceOverMainWindowOnScreen(tool, main);
    tool.show();
    // The frame is checked against the usable area of the screen the main window is on.
    const QRect area = main.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(tool.frameGeometry()))
        << tool.frameGeometry().x() << "," << tool.frameGeometry().y() << " "
        << tool.frameGeometry().width() << "x" << tool.frameGeometry().height();
}

TEST_F(SearchWindowTest, RowChooserNamesTheRowsItCanReplace) {
    // Without the GMT row, row 2 shows a further place and can be replaced like any other.
    SetRows({1, 3, 4});
    struct Case {
        const char* text;
        int row;
    };
    // A choice yields its row only when the row number exists and is one that can be replaced. An
    // empty text, an unknown row 4 or a non-numeric "x" all give 0.
    const Case cases[] = {
        {"1 Norway, Oslo", 1},   {"2 Colombia, Bogotá", 2},
        {"3 Turkey, Ankara", 3}, {"", 0},
        {"4 Nowhere", 0},        {"x Oslo", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RowOfChoice(world, c.text), c.row) << c.text;
    EXPECT_EQ(DefaultRowChoice(world), "2 Colombia, Bogotá");

    SetRows({1, 2, 3});
    // The GMT row gives 0 even when its exact text is supplied: it can never be replaced.
    EXPECT_EQ(RowOfChoice(world, "2 GMT (UTC)"), 0);
    SetRows({1, 2});
    EXPECT_EQ(DefaultRowChoice(world), "");
}

TEST_F(SearchWindowTest, AccentsAndFormerNamesAreFoundUnlessExactAccentsIsTicked) {
    window.Open();
    auto* exact = Find<QCheckBox>(window, "chkAccents");
    EXPECT_FALSE(exact->isChecked());
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"bogota", {"Colombia, Bogotá [COL_]  (GMT-5)"}},
        {"COTE D'IVOIRE", {"Côte d'Ivoire, Yamoussoukro [CIV_]  (GMT+0)"}},
        {"christiania", {"Norway, Oslo [NOR_]  (GMT+1) ®"}},  // a former name from zone-ids.txt
    };
    // Each search replaces the list. The expected lines use the format name, country code in
    // brackets, two spaces, then the GMT offset.
    for (const auto& c : cases) {
        Search(c.text);
        EXPECT_EQ(Lines(List()), c.found) << c.text;
    }
    EXPECT_TRUE(boxes.Shown().empty());

    exact->setChecked(true);
    Search("bogota");
    EXPECT_EQ(List()->count(), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.LastPrompt().startsWith("No countries or cities found with text 'bogota'"));
    EXPECT_TRUE(
        boxes.LastPrompt().endsWith("Untick 'Exact accents' so that for instance 'Bogota' "
                                    "also finds 'Bogotá'."))
        << boxes.LastPrompt().toStdString();
    // The no-results message carries no timing text.
    EXPECT_FALSE(boxes.LastPrompt().contains("seconds"));
    EXPECT_EQ(boxes.Shown().back().window, &window);
    Search("bogotá");
    EXPECT_EQ(List()->count(), 1);
}

TEST_F(SearchWindowTest, ResultsAreSortedAndAliasesFollowUseAllCities) {
    window.Open();
    // A single letter matches widely, so the check that results are sorted covers many lines.
    Search("n");
    const QStringList lines = Lines(List());
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_TRUE(lines.contains("Denmark, Ålborg [DNK]  (GMT+1) ®"));

    // Unchecking the box changes the setting, tells the main window and marks the change.
    auto* useAll = Find<QCheckBox>(window, "chkUseAll");
    EXPECT_TRUE(useAll->isChecked());
    // click() toggles the box as a user would. That updates the setting and notifies the host once
    // with false.
    useAll->click();
    EXPECT_FALSE(world.Config.UseAllCities);
    EXPECT_EQ(host.useAllCalls, std::vector<bool>{false});
    Search("n");
    for (const QString& line : Lines(List())) {
        // Each result line maps back to its city through CityOfResultLine. With "Use all cities"
        // off, none of them may be an alias.
        const int city = CityOfResultLine(world.Cities, line.toStdString());
        EXPECT_FALSE(world.Cities.CityIsAlias(city)) << line.toStdString();
    }

    // A click on its label checks the box, and never unchecks it.
    auto* label = Find<QLabel>(window, "lblChkUse");
    // Two label clicks both leave the box checked. The host is told only once (false, then true),
    // so the second click, finding the box already checked, sends no further notice.
    for (int click = 0; click < 2; ++click) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, {}, {});
        QApplication::sendEvent(label, &press);
        QApplication::sendEvent(label, &release);
        EXPECT_TRUE(useAll->isChecked());
    }
    EXPECT_TRUE(world.Config.UseAllCities);
    EXPECT_EQ(host.useAllCalls, (std::vector<bool>{false, true}));
}

TEST_F(SearchWindowTest, ListClickPreviewsTheLocalTimeOfThePlace) {
    window.Open();
    Search("colombia");
    List()->setCurrentRow(0);
    // 13:00 in Oslo is 12:00 UTC, 7:00 in Bogotá.
    EXPECT_EQ(Find<QLabel>(window, "lblCurrentTime")->text(), "7:00");

    // A click into a one-line list, even below its line, previews that line.
    world.Formats.UseAMPM = true;
    Search("ankara");
    // A new search clears the previous preview.
    EXPECT_TRUE(Find<QLabel>(window, "lblCurrentTime")->text().isEmpty());
    ASSERT_TRUE(List()->selectedItems().isEmpty());
    // Two pixels above the viewport's bottom lies below the only item. The release is sent to the
    // viewport, which is where the list takes mouse input.
    const QPointF below(5, List()->viewport()->height() - 2);
    QMouseEvent release(QEvent::MouseButtonRelease, below, List()->viewport()->mapToGlobal(below),
                        Qt::LeftButton, {}, {});
    QApplication::sendEvent(List()->viewport(), &release);
    // Ankara at UTC+3 is 15:00 when UTC is 12:00; with UseAMPM on this reads "3:00p".
    EXPECT_EQ(Find<QLabel>(window, "lblCurrentTime")->text(), "3:00p");
}

TEST_F(SearchWindowTest, SingleLineListActsOnSelectWithoutAClick) {
    window.Open();
    Search("ankara");
    ASSERT_EQ(List()->count(), 1);
    ASSERT_TRUE(List()->selectedItems().isEmpty());

    // With a one-line list, Select uses that line even though nothing is selected.
    Find<QPushButton>(window, "cmdSelect")->click();
    // Row 3 is the chooser's choice; the place is handed over with it.
    EXPECT_EQ(host.replaced,
              (std::vector<test::FakeHub::Replacement>{{3, City("Turkey, Ankara")}}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(SearchOpen());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SearchWindowTest, SelectWithoutAChosenLineExplainsAndStays) {
    window.Open();
    Search("denmark");
    // Two results with none chosen is the case where Select cannot guess which one is meant.
    ASSERT_EQ(List()->count(), 2);
    Find<QPushButton>(window, "cmdSelect")->click();
    EXPECT_EQ(boxes.LastPrompt(),
              "You didn't click on an entry to select it.\n"
              "Hint: type a city above and click Search and then select from the list below.");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(SearchOpen());
    EXPECT_TRUE(host.replaced.empty());
}

TEST_F(SearchWindowTest, SelectOnRowTwoReplacesItWhenItShowsAPlace) {
    SetRows({1, 3, 4});
    window.Open();
    auto* chooser = Find<QComboBox>(window, "cmbEntry");
    // findText locates row 2 by its text, since row numbers and item indexes differ once the GMT
    // row is left out.
    chooser->setCurrentIndex(chooser->findText("2 Colombia, Bogotá"));
    Search("oslo");
    Find<QPushButton>(window, "cmdSelect")->click();
    ASSERT_EQ(host.replaced.size(), 1u);
    EXPECT_EQ(host.replaced[0].row, 2);
}

TEST_F(SearchWindowTest, RowChooserRefusesTypingAndKeepsItsText) {
    window.Open();
    auto* chooser = Find<QComboBox>(window, "cmbEntry");
    chooser->setCurrentIndex(0);
    for (auto key :
         {std::pair{Qt::Key_3, QString("3")}, std::pair{Qt::Key_Backspace, QString("\b")}}) {
        // Both key events carry text, and each is refused with a box while the shown choice stays
        // unchanged. Two keys give two boxes.
        QKeyEvent press(QEvent::KeyPress, key.first, Qt::NoModifier, key.second);
        QApplication::sendEvent(chooser, &press);
        EXPECT_EQ(boxes.LastPrompt(), "Please select which city to replace, don't type it");
        EXPECT_EQ(chooser->currentText(), "1 Norway, Oslo");
    }
    EXPECT_EQ(boxes.Shown().size(), 2u);
    // Moving through the items with the arrow keys is no typing.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Key_Down carries no text, so it moves to the next item, index 1, which is row 3 Bogotá, and
    // raises no box.
    QApplication::sendEvent(chooser, &down);
    EXPECT_EQ(chooser->currentText(), "3 Colombia, Bogotá");
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST_F(SearchWindowTest, IslandSearchNeedsTheMapOnceThenAsksToJump) {
    // Island search needs the map loaded once. Without it, the search opens the map (mapOpenings
    // becomes 1) and explains why.
    window.Open();
    Find<QCheckBox>(window, "chkIslands")->setChecked(true);
    Search("Tasmania");
    EXPECT_EQ(boxes.LastPrompt(), "You have to load the map once before island search is possible");
    EXPECT_EQ(host.mapOpenings, 1);

    // A text no place holds is looked up on the map when it has been loaded.
    host.state.MapLoaded = true;
    host.islandOnMap = true;
    Find<QCheckBox>(window, "chkIslands")->setChecked(false);
    // Answer scripts the reply to the next question. It is set before the search that asks.
    boxes.Answer(kMsgNo);
    Search("Tasmania");
    EXPECT_EQ(
        boxes.LastPrompt(),
        "'Tasmania' was found on the map, probably it is an island. Do you want to jump there?");
    EXPECT_EQ(boxes.Shown().back().buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(host.mapOpenings, 1) << "No stays in the search window";
    boxes.Answer(kMsgYes);
    Search("Tasmania");
    EXPECT_EQ(host.mapOpenings, 2);
    EXPECT_EQ(host.mapJumps.back().Island, "Tasmania");

    // With no island on the map and island search ticked, a text that matches nothing gives a
    // message and opens no map.
    host.islandOnMap = false;
    Find<QCheckBox>(window, "chkIslands")->setChecked(true);
    Search("atlantis");
    EXPECT_TRUE(boxes.LastPrompt().startsWith("No islands found with text 'atlantis'. "))
        << boxes.LastPrompt().toStdString();
    EXPECT_EQ(host.mapOpenings, 2);
}

TEST_F(SearchWindowTest, JumpToMapNeedsASelectedPlace) {
    window.Open();
    Find<QPushButton>(window, "cmdJumpMap")->click();
    EXPECT_TRUE(boxes.LastPrompt().startsWith(
        "You must select a city before you can see it on the world map\n"));
    EXPECT_EQ(host.mapOpenings, 0);
    Search("ankara");
    ASSERT_EQ(List()->count(), 1);
    // The single result line stands in for a selection, as Select does in
    // SingleLineListActsOnSelectWithoutAClick.
    Find<QPushButton>(window, "cmdJumpMap")->click();  // the one line counts as selected
    EXPECT_EQ(host.mapJumps.back().City, "Turkey, Ankara");
    EXPECT_EQ(host.mapOpenings, 1);
}

TEST_F(SearchWindowTest, ACityHandedOverByTheMapIsSearchedAtActivation) {
    // A name passed to Open is typed into the field and searched at once, giving the single Ankara
    // line.
    window.Open("Turkey, Ankara");
    EXPECT_EQ(Find<QLineEdit>(window, "txtSearchText")->text(), "Turkey, Ankara");
    EXPECT_EQ(List()->count(), 1);

    // An open window brought to the front runs its activation again.
    window.Open("Colombia, Bogotá");
    EXPECT_EQ(Find<QLineEdit>(window, "txtSearchText")->text(), "Colombia, Bogotá");
    // The text is searched for once: a later activation leaves the field alone.
    Find<QLineEdit>(window, "txtSearchText")->clear();
    // A later activation with no name leaves the cleared field empty: the handed-over text is used
    // only once.
    window.Open();
    EXPECT_TRUE(Find<QLineEdit>(window, "txtSearchText")->text().isEmpty());
}

TEST_F(SearchWindowTest, WaitingToolGetsThePlaceOrNothing) {
    enum class Ending { Select, Cancel, CloseBox, Enter, Escape };
    struct Case {
        Ending ending;
        const char* expected;  // nullptr: no place
    };
    const Case cases[] = {
        {Ending::Select, "Turkey, Ankara"}, {Ending::Cancel, nullptr},
        {Ending::CloseBox, nullptr},        {Ending::Enter, "Turkey, Ankara"},  // in the list
        {Ending::Escape, nullptr},  // in the search text
    };
    for (const Case& c : cases) {
        auto* accents = Find<QCheckBox>(window, "chkAccents");
        accents->setChecked(true);
        bool chooserHidden = false;
        const int picked = WaitWhileUser(
            window, [this] { return window.PickCity(); },
            [&] {
                // The check runs inside the wait: PickCity hides the row chooser, since no row is
                // replaced.
                chooserHidden = !Find<QComboBox>(window, "cmbEntry")->isVisible();
                Search("ankara");
                List()->setCurrentRow(0);
                if (c.ending == Ending::Select) Find<QPushButton>(window, "cmdSelect")->click();
                if (c.ending == Ending::Cancel) Find<QPushButton>(window, "cmdCancel")->click();
                if (c.ending == Ending::CloseBox) window.close();
                // Return in the list takes the current line, as Select does. Escape in the search
                // field ends the wait with no place.
                if (c.ending == Ending::Enter) PressKey(List(), Qt::Key_Return);
                if (c.ending == Ending::Escape)
                    PressKey(Find<QLineEdit>(window, "txtSearchText"), Qt::Key_Escape);
            });
        EXPECT_EQ(picked, c.expected ? City(c.expected) : 0);
        EXPECT_TRUE(chooserHidden);
        EXPECT_FALSE(SearchOpen());
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(host.replaced.empty());
        EXPECT_TRUE(accents->isChecked()) << "the user's choice outlasts every ending";
        // The wait is over: an ordinary use chooses a row again.
        window.Open();
        EXPECT_TRUE(Find<QComboBox>(window, "cmbEntry")->isVisible());
        window.close();
    }
    EXPECT_EQ(fatalEndings, 0);
}

class SelectWindowTest : public PlacesWindows {
protected:
    SelectWindowTest() : window(world, host, boxes, errors) {}

    QListWidget* List() { return Find<QListWidget>(window, "lstCountries"); }
    void ClickLine(const char* name) {
        // Matching "name [" as a prefix finds only the line for exactly that place. The ASSERT
        // requires exactly one such line.
        const auto lines = List()->findItems(QString(name) + " [", Qt::MatchStartsWith);
        ASSERT_EQ(lines.size(), 1) << name;
        List()->setCurrentItem(lines.front());
    }

    SelectZoneWindow window;
};

TEST_F(SelectWindowTest, EndingsOfTheChoice) {
    EXPECT_EQ(window.objectName(), "frmSelectZone");
    EXPECT_EQ(window.windowTitle(), "Select City");
    EXPECT_EQ(Find<QPushButton>(window, "cmdJumpMap")->toolTip(), "Jump to map from selected city");
    EXPECT_TRUE(Find<QPushButton>(window, "cmdJumpMap")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(window, "cmdInformation")->isEnabled());

    enum class Ending { Select, Cancel, CloseBox };
    struct Case {
        const char* click;  // nullptr: no line clicked
        Ending ending;
        const char* expected;  // nullptr: no place
    };
    // Unlike the search window's PickCity, the close box here keeps a clicked line and returns it.
    // Only Cancel returns 0, and with no click the row's own place comes back.
    const Case cases[] = {
        {nullptr, Ending::Select, "Norway, Oslo"},  // the row's place stays
        {"Turkey, Ankara", Ending::Select, "Turkey, Ankara"},
        {"Turkey, Ankara", Ending::CloseBox, "Turkey, Ankara"},
        {"Turkey, Ankara", Ending::Cancel, nullptr},
        {nullptr, Ending::CloseBox, "Norway, Oslo"},
    };
    for (const Case& c : cases) {
        QString titleSeen;
        QString timeSeen;
        const int picked = WaitWhileUser(
            window,
            [&] {
                return window.ChooseCity("Select City instead of '1 Norway, Oslo'",
                                         City("Norway, Oslo"));
            },
            [&] {
                titleSeen = Find<QLabel>(window, "lblTitle")->text();
                // Clearing the selection makes the no-click cases start with no chosen line. Their
                // Oslo result therefore comes from the city passed to ChooseCity, and their time
                // label stays empty.
                List()->clearSelection();
                if (c.click) ClickLine(c.click);
                timeSeen = Find<QLabel>(window, "lblCurrentTime")->text();
                if (c.ending == Ending::Select) Find<QPushButton>(window, "cmdSelect")->click();
                if (c.ending == Ending::Cancel) Find<QPushButton>(window, "cmdCancel")->click();
                if (c.ending == Ending::CloseBox) window.close();
            });
        EXPECT_EQ(picked, c.expected ? City(c.expected) : 0) << (c.click ? c.click : "-");
        EXPECT_EQ(titleSeen, "Select City instead of '1 Norway, Oslo'");
        // "15:00" is Ankara's time at 12:00 UTC, shown only once a line has been clicked.
        EXPECT_EQ(timeSeen, c.click ? "15:00" : "");
        EXPECT_FALSE(host.state.Open.IsOpen(ToolWindowId::Select));
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(fatalEndings, 0);
}

TEST_F(SelectWindowTest, JumpToMapTakesTheSelectedPlaceName) {
    // Passing 0 as the current city opens the list with no place selected, so the first jump is
    // refused.
    WaitWhileUser(
        window, [this] { return window.ChooseCity("Select City", 0); },
        [this] {
            Find<QPushButton>(window, "cmdJumpMap")->click();
            EXPECT_EQ(boxes.LastPrompt(),
                      "You must select a city before you can see it on the world map.");
            EXPECT_EQ(host.mapOpenings, 0);
            ClickLine("Turkey, Ankara");
            Find<QPushButton>(window, "cmdJumpMap")->click();
            EXPECT_EQ(host.mapJumps.back().City, "Turkey, Ankara");
            EXPECT_EQ(host.mapOpenings, 1);
            Find<QPushButton>(window, "cmdCancel")->click();
        });
}

TEST_F(SelectWindowTest, OpensOnTheRowsPlaceAndAnswersEnterAndEscape) {
    struct Case {
        const char* current;
        int key;
        const char* expected;  // nullptr: no place
    };
    const Case cases[] = {
        {"Turkey, Ankara", Qt::Key_Return, "Turkey, Ankara"},
        {"Norway, Oslo", Qt::Key_Enter, "Norway, Oslo"},  // not the previous pick
        {"Turkey, Ankara", Qt::Key_Escape, nullptr},
    };
    for (const Case& c : cases) {
        QString selected;
        bool inView = false;
        const int picked = WaitWhileUser(
            window, [&] { return window.ChooseCity("Select City", City(c.current)); },
            [&] {
                const auto lines = List()->selectedItems();
                if (lines.size() == 1) selected = lines.front()->text();
                if (!lines.isEmpty())
                    inView =
                        List()->viewport()->rect().contains(List()->visualItemRect(lines.front()));
                PressKey(List(), c.key);
            });
        EXPECT_TRUE(selected.startsWith(QString(c.current) + " [")) << selected.toStdString();
        EXPECT_TRUE(inView) << c.current;
        EXPECT_EQ(picked, c.expected ? City(c.expected) : 0) << c.current;
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(SelectWindowTest, UseAllChangedRebuildsTheListAtTheNextUse) {
    // Runs one wait that records the list length and then cancels; -1 would mean the user's action
    // never ran.
    const auto chooseAndCancel = [this] {
        int lines = -1;
        WaitWhileUser(
            window, [this] { return window.ChooseCity("Select City", 0); },
            [&] {
                lines = List()->count();
                Find<QPushButton>(window, "cmdCancel")->click();
            });
        return lines;
    };
    // PlacesChanged marks the list stale, so the next use builds it from the current setting: 11
    // lines with all cities, 7 without aliases.
    window.PlacesChanged();
    EXPECT_EQ(chooseAndCancel(), 11);
    EXPECT_FALSE(window.ListStale());
    const QStringList lines = Lines(List());
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));

    // The main window unchecks "Use all cities" while the list is hidden.
    world.Config.UseAllCities = false;
    window.PlacesChanged();
    EXPECT_EQ(chooseAndCancel(), 7);
    EXPECT_FALSE(window.ListStale());

    // Without the mark the list stays as it was built.
    world.Config.UseAllCities = true;
    EXPECT_EQ(chooseAndCancel(), 7);

    // A list closed by its close box is built anew at its next use.
    WaitWhileUser(
        window, [this] { return window.ChooseCity("Select City", 0); }, [this] { window.close(); });
    // Closing with the close box forces a rebuild at the next use. UseAllCities is true again by
    // then, so the count is back to 11.
    EXPECT_EQ(chooseAndCancel(), 11);
}

}  // namespace
}  // namespace chronivo
