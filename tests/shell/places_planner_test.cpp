/*
 * Checks the places planner window against a small report world: its hours grid on a 25-hour day,
 * the shading and common working hours, key handling and clipboard copy, and how places are read,
 * added, removed and kept in the settings. The fixture keeps three places, each as city;start;end
 * joined by "|". The window gets the fixture's message boxes, an ErrorBoundary whose fatal end
 * only records its code, and a picker that returns the picked field. OpenOnTheLongDay must run
 * before Press, since Press sends keys to the grid that it finds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "engine/world.h"
#include "support/report_world.h"
#include "tools/places_planner_window.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/shell_state.h"

namespace chronivo {
namespace {

// 15 June 2009, 10:00 UTC; the planner is shown for 25 October 2009, the day Testland, Euro
// goes back from +2 to +1 at 01:00 UTC: a day of 25 hours.
const SerialDate kUtc = SerialDate::Compose(2009, 6, 15, 10, 0, 0);

class PlacesPlanner : public ::testing::Test {
protected:
    PlacesPlanner() {
        test::LoadReportWorld(world, folder.path().toStdString(), kUtc, kUtc.AddHours(2));
        // Three kept places in this order; the first, Euro, is the place whose clock the
        // common-hours label uses.
        world.Config.PlannerPlaces =
            "Testland, Euro;9;17|Testland, Half;10;18|Testland, Plain;8;12";
    }
    void OpenOnTheLongDay() {
        window.Open(nullptr);
        grid = window.findChild<QTableWidget*>("grdHours");
        ASSERT_NE(grid, nullptr);
        // The date is set after opening, so the grid is rebuilt for the long day.
        window.findChild<QDateEdit*>("dtpDate")->setDate(QDate(2009, 10, 25));
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes straight to the grid, so grid must already be set by an open.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(grid, &press);
    }
    int City(const char* name) const { return world.Cities.GetCountryBinary(name); }

    QTemporaryDir folder;
    World world;
    ShellState state;
    ScriptedMessageBoxes boxes;
    std::vector<int> endCodes;
    // Members are built in declaration order, so state and boxes exist before the boundary that
    // refers to them, and the boundary before the window.
    ErrorBoundary errors{state, boxes, [this](int code) { endCodes.push_back(code); }};
    int picked = 0;
    // The picker returns picked at the time of the call, so a test sets it before clicking
    // cmdAddPlace.
    PlacesPlannerWindow window{world, boxes, errors, [this] { return picked; }, nullptr};
    QTableWidget* grid = nullptr;
};

TEST_F(PlacesPlanner, CellsShadingAndCommonHoursOnADayOfTwentyFiveHours) {
    OpenOnTheLongDay();
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 25);
    EXPECT_EQ(grid->verticalHeaderItem(1)->text(), "Half (10-18)");

    const auto text = [&](int place, int hour) { return grid->item(place, hour)->text(); };
    EXPECT_EQ(text(0, 0), "00:00");
    EXPECT_EQ(text(0, 2), "02:00");
    // Column 3 is the repeated local 02:00; the marker shows the clock went back one hour.
    EXPECT_EQ(text(0, 3), "02:00 (-1h)") << "the hour that comes twice";
    EXPECT_EQ(text(0, 24), "23:00");
    // Half is 5:30 ahead of UTC: its cells fall on the half hour, and it is already at the
    // next day by the first place's evening.
    EXPECT_EQ(text(1, 0), "03:30");
    EXPECT_EQ(text(1, 24), "03:30 Mon 26 Oct");
    EXPECT_EQ(text(2, 10), "11:00");

    // Euro works 09-17 of its own clock: the hour at 09:00 comes eleventh after the change.
    const QColor working(198, 239, 206);
    // Because of the repeated hour, Euro's 08:00 falls in column 9 and 09:00 in column 10, so
    // working hours shade columns 10 to 17, the last being 16:00.
    EXPECT_NE(grid->item(0, 9)->background().color(), working) << "08:00";
    EXPECT_EQ(grid->item(0, 10)->background().color(), working) << "09:00";
    EXPECT_EQ(grid->item(0, 17)->background().color(), working) << "16:00";
    EXPECT_NE(grid->item(0, 18)->background().color(), working) << "17:00";

    // Everyone works only at Euro's 09:00 (UTC 08:00: Half 13:30, Plain 11:00).
    for (int h = 0; h < 25; ++h)
        EXPECT_EQ(grid->horizontalHeaderItem(h)->text(), h == 10 ? "*" : "") << "hour " << h;
    // The common hour is also marked in rows other than the first place's.
    EXPECT_TRUE(grid->item(1, 10)->font().bold());
    EXPECT_EQ(window.findChild<QLabel*>("lblCommonHours")->text(),
              "Working hours in every place (at the first place): 09:00");

    // Another start for Plain leaves no common hour.
    grid->setCurrentCell(2, 0);
    auto* start = window.findChild<QSpinBox*>("spnWorkStart");
    EXPECT_EQ(start->value(), 8);
    // A start of 13 is past Plain's end of 12, so the end follows to 13 and the kept settings
    // string is rewritten at once.
    start->setValue(13);
    EXPECT_EQ(window.findChild<QLabel*>("lblCommonHours")->text(),
              "Working hours in every place (at the first place): none");
    EXPECT_EQ(window.findChild<QSpinBox*>("spnWorkEnd")->value(), 13)
        << "the end moves along with a start past it";
    EXPECT_EQ(world.Config.PlannerPlaces,
              "Testland, Euro;9;17|Testland, Half;10;18|Testland, Plain;13;13");
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(PlacesPlanner, ArrowsMoveTheChosenHourAndCopyGivesItsTimeEverywhere) {
    OpenOnTheLongDay();
    grid->setCurrentCell(0, 10);
    Press(Qt::Key_Right);
    EXPECT_EQ(window.ChosenHour(), 11);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(window.ChosenHour(), 9);

    QGuiApplication::clipboard()->clear();
    // Column 9 is Euro's 08:00 at UTC+1, so UTC 07:00; the copy gives that instant in every place
    // with its offset: Half 12:30 at +5:30 and Plain 10:00 at +3.
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Euro: Sun 25 Oct 08:00 (UTC+1)\n"
              "Half: Sun 25 Oct 12:30 (UTC+5:30)\n"
              "Plain: Sun 25 Oct 10:00 (UTC+3)\n");

    // A new date keeps the chosen hour.
    window.findChild<QDateEdit*>("dtpDate")->setDate(QDate(2009, 10, 26));
    // 26 October has 24 hours, so the grid loses a column while column 9 stays chosen.
    EXPECT_EQ(grid->columnCount(), 24);
    EXPECT_EQ(window.ChosenHour(), 9);
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(PlacesPlanner, PlacesComeFromThePickerTheMainWindowAndTheSettings) {
    // Names the city table does not know and unusable hours are dropped from the settings.
    const std::vector<PlannerPlace> read = ReadPlannerPlaces(
        world, "Testland, Euro;9;17|Atlantis;9;17|Testland, Half;18;10|Testland, Plain;x;5|bad");
    // Only the first entry survives: Atlantis is unknown, Half's start is after its end, Plain's
    // start is not a number and "bad" has no fields.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].City, City("Testland, Euro"));

    // Without kept places the main window's rows are taken.
    world.Config.PlannerPlaces.clear();
    world.Entries[3].EntryCityName = "Testland, Plain";
    world.Entries[3].EntryCity = City("Testland, Plain");
    // Rows 1 and 2 take entries 3 and kOwnEntry; the places built from them get hours 9-17 and are
    // written back to the settings, and the own entry's city here is Euro.
    world.Config.RowCount = 2;
    world.Config.RowEntry[1] = 3;
    world.Config.RowEntry[2] = kOwnEntry;
    window.Open(nullptr);
    grid = window.findChild<QTableWidget*>("grdHours");
    ASSERT_EQ(window.Places().size(), 2u);
    EXPECT_EQ(window.Places()[0].City, City("Testland, Plain"));
    EXPECT_EQ(world.Config.PlannerPlaces, "Testland, Plain;9;17|Testland, Euro;9;17");

    picked = City("Testland, Twice");
    window.findChild<QPushButton*>("cmdAddPlace")->click();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->verticalHeaderItem(2)->text(), "Twice (9-17)");

    grid->setCurrentCell(0, 0);
    // Removal acts on the current cell's row, here row 0, Plain.
    window.findChild<QPushButton*>("cmdRemovePlace")->click();
    EXPECT_EQ(world.Config.PlannerPlaces, "Testland, Euro;9;17|Testland, Twice;9;17");

    // Duplicates are accepted: two places plus seven make nine, the limit, and a tenth is refused
    // with a message while the list stays at nine.
    for (int i = 0; i < 7; ++i) window.AddPlace(City("Testland, Half"));
    EXPECT_EQ(window.Places().size(), 9u);
    EXPECT_TRUE(boxes.Shown().empty());
    window.AddPlace(City("Testland, Half"));
    EXPECT_EQ(window.Places().size(), 9u);
    EXPECT_EQ(boxes.LastPrompt(), "The planner shows up to 9 places.");
    EXPECT_TRUE(endCodes.empty());
}

}  // namespace
}  // namespace chronivo
