#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "base/text_file.h"
#include "engine/world.h"
#include "support/gui_test_base.h"
#include "support/report_world.h"
#include "tools/places_planner_window.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/shell_state.h"

namespace chronivo {
namespace {

// 15 June 2009, 10:00 UTC; the planner is shown for 25 October 2009, the day Testland, Euro
// goes back from +2 to +1 at 01:00 UTC: a day of 25 hours.

class PlacesPlanner : public test::ToolWindowTest {
protected:
    PlacesPlanner() {
        test::LoadReportWorld(world, folder.path().toStdString(), test::kReportUtc,
                              test::kReportUtc.AddHours(2));
        world.Config.PlannerPlaces =
            "Testland, Euro;9;17|Testland, Half;10;18|Testland, Plain;8;12";
    }
    void OpenOnTheLongDay() {
        window.Open(nullptr);
        grid = window.findChild<QTableWidget*>("grdHours");
        ASSERT_NE(grid, nullptr);
        // Opened on today, the present hour is chosen: 10:00 UTC is Euro's 12:00.
        EXPECT_EQ(window.ChosenHour(), 12);
        EXPECT_EQ(grid->horizontalHeaderItem(12)->text(), "12:00");
        window.findChild<QDateEdit*>("dtpDate")->setDate(QDate(2009, 10, 25));
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(grid, &press);
    }

    QTemporaryDir folder;
    ScriptedFileDialogs files;
    int picked = 0;
    PlacesPlannerWindow window{world, boxes, errors, files, [this] { return picked; }, nullptr};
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
    EXPECT_EQ(text(0, 3), "02:00 (-1h, 2nd)") << "the hour that comes twice";
    EXPECT_EQ(text(0, 24), "23:00");
    // Half is 5:30 ahead of UTC: its cells fall on the half hour, and it is already at the
    // next day by the first place's evening.
    EXPECT_EQ(text(1, 0), "03:30");
    EXPECT_EQ(text(1, 24), "03:30 Mon 26 Oct");
    EXPECT_EQ(text(2, 10), "11:00");

    // Euro works 09-17 of its own clock: the hour at 09:00 comes eleventh after the change.
    const QColor working(198, 239, 206);
    EXPECT_NE(grid->item(0, 9)->background().color(), working) << "08:00";
    EXPECT_EQ(grid->item(0, 10)->background().color(), working) << "09:00";
    EXPECT_EQ(grid->item(0, 17)->background().color(), working) << "16:00";
    EXPECT_NE(grid->item(0, 18)->background().color(), working) << "17:00";

    // Everyone works only at Euro's 09:00 (UTC 08:00: Half 13:30, Plain 11:00).
    // The heads read Euro's clock, 02:00 twice; "*" marks the common hour.
    const auto head = [&](int hour) { return grid->horizontalHeaderItem(hour)->text(); };
    EXPECT_EQ(head(0), "00:00");
    EXPECT_EQ(head(2), "02:00");
    EXPECT_EQ(head(3), "02:00 (2nd)");
    EXPECT_EQ(head(4), "03:00");
    EXPECT_EQ(head(24), "23:00");
    for (int h = 0; h < 25; ++h) EXPECT_EQ(head(h).endsWith(" *"), h == 10) << "hour " << h;
    EXPECT_EQ(head(10), "09:00 *");
    EXPECT_TRUE(grid->item(1, 10)->font().bold());
    EXPECT_EQ(window.findChild<QLabel*>("lblCommonHours")->text(),
              "Working hours in every place (at the first place): 09:00");

    // Another start for Plain leaves no common hour.
    grid->setCurrentCell(2, 0);
    auto* start = window.findChild<QSpinBox*>("spnWorkStart");
    EXPECT_EQ(start->value(), 8);
    start->setValue(13);
    EXPECT_EQ(window.findChild<QLabel*>("lblCommonHours")->text(),
              "Working hours in every place (at the first place): none");
    EXPECT_EQ(window.findChild<QSpinBox*>("spnWorkEnd")->value(), 13)
        << "the end moves along with a start past it";
    EXPECT_EQ(world.Config.PlannerPlaces,
              "Testland, Euro;9;17|Testland, Half;10;18|Testland, Plain;13;13");
    EXPECT_EQ(fatalEndings, 0);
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
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Euro: Sun 25 Oct 08:00 (UTC+1)\n"
              "Half: Sun 25 Oct 12:30 (UTC+5:30)\n"
              "Plain: Sun 25 Oct 10:00 (UTC+3)\n");

    // A new date keeps the chosen hour.
    window.findChild<QDateEdit*>("dtpDate")->setDate(QDate(2009, 10, 26));
    EXPECT_EQ(grid->columnCount(), 24);
    EXPECT_EQ(window.ChosenHour(), 9);
    EXPECT_EQ(fatalEndings, 0);
}

TEST_F(PlacesPlanner, PlacesComeFromThePickerTheMainWindowAndTheSettings) {
    // Names the city table does not know and unusable hours are dropped from the settings.
    const std::vector<PlannerPlace> read = ReadPlannerPlaces(
        world, "Testland, Euro;9;17|Atlantis;9;17|Testland, Half;18;10|Testland, Plain;x;5|bad");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].City, City("Testland, Euro"));

    // Without kept places the main window's rows are taken.
    world.Config.PlannerPlaces.clear();
    world.Entries[3].EntryCityName = "Testland, Plain";
    world.Entries[3].EntryCity = City("Testland, Plain");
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
    window.findChild<QPushButton*>("cmdRemovePlace")->click();
    EXPECT_EQ(world.Config.PlannerPlaces, "Testland, Euro;9;17|Testland, Twice;9;17");

    for (int i = 0; i < 7; ++i) window.AddPlace(City("Testland, Half"));
    EXPECT_EQ(window.Places().size(), 9u);
    EXPECT_TRUE(boxes.Shown().empty());
    window.AddPlace(City("Testland, Half"));
    EXPECT_EQ(window.Places().size(), 9u);
    EXPECT_EQ(boxes.LastPrompt(), "The planner shows up to 9 places.");
    EXPECT_EQ(fatalEndings, 0);
}

TEST_F(PlacesPlanner, OpenedForOtherPlacesPutsThemFirstAndAsksBeforeLeavingAnyOut) {
    // Half at 09:00 on 25 October: Half first, Twice after it, then the kept places; Half
    // keeps its kept hours; the chosen hour is Half's 09:00.
    window.OpenFor({City("Testland, Half"), City("Testland, Twice")},
                   SerialDate::Compose(2009, 10, 25, 9, 40), nullptr);
    grid = window.findChild<QTableWidget*>("grdHours");
    EXPECT_EQ(world.Config.PlannerPlaces,
              "Testland, Half;10;18|Testland, Twice;9;17|Testland, Euro;9;17|Testland, Plain;8;12");
    EXPECT_EQ(window.findChild<QDateEdit*>("dtpDate")->date(), QDate(2009, 10, 25));
    EXPECT_EQ(window.ChosenHour(), 9);
    EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), "09:00");
    EXPECT_TRUE(boxes.Shown().empty());
    window.close();

    // Nine kept places and two new ones: No keeps the planner's places as they were, Yes
    // leaves out the last kept ones.
    const std::string nine =
        "Testland, Euro;9;17|Testland, Plain;8;12|Testland, Half;9;17|"
        "Testland, Half;9;17|Testland, Half;9;17|Testland, Half;9;17|"
        "Testland, Half;9;17|Testland, Half;9;17|Testland, Half;7;9";
    world.Config.PlannerPlaces = nine;
    boxes.Answer(kMsgNo);
    window.OpenFor({City("Testland, Twice"), City("Testland, Shift")},
                   SerialDate::Compose(2009, 10, 26, 12), nullptr);
    EXPECT_EQ(boxes.LastPrompt(),
              "The planner shows up to 9 places. Leave out its last 2 to add these?");
    EXPECT_EQ(world.Config.PlannerPlaces, nine);
    EXPECT_EQ(window.Places().front().City, City("Testland, Euro"));
    EXPECT_EQ(window.findChild<QDateEdit*>("dtpDate")->date(), QDate(2009, 10, 26));

    boxes.Answer(kMsgYes);
    window.OpenFor({City("Testland, Twice"), City("Testland, Shift")},
                   SerialDate::Compose(2009, 10, 26, 12), nullptr);
    ASSERT_EQ(window.Places().size(), 9u);
    EXPECT_EQ(window.Places()[0].City, City("Testland, Twice"));
    EXPECT_EQ(window.Places()[1].City, City("Testland, Shift"));
    EXPECT_EQ(window.Places()[8].WorkStart, 9) << "the last two kept are left out";
    EXPECT_EQ(fatalEndings, 0);
}

// The places of a favorites list: eleven places, two more than the planner shows; two people
// in one place give one row; a favorite without a place or with an unknown one is passed over.
class PlannerFavorites : public test::ToolWindowTest {
protected:
    PlannerFavorites() {
        world.StartupDate = test::kReportUtc;
        world.Now = [] { return test::kReportUtc; };
        world.UtcNow = [] { return test::kReportUtc; };
        world.Cities.ReadCountryList(kFixture / "city.txt");
        EXPECT_TRUE(world.Historic
                        .ReadHistoric(*ReadTextLines(kFixture / "Historic.txt"), world.Cities,
                                      test::kReportUtc)
                        .empty());
        world.FillZoneColumns();
        world.Entries[kOwnEntry].EntryCityName = "Planland, Echo";
        world.Entries[kOwnEntry].EntryCity = world.Cities.GetCountryBinary("Planland, Echo");
        world.Config.PlannerPlaces = "Planland, Golf;8;12";
    }
    std::vector<std::string> PlaceNames() const {
        std::vector<std::string> names;
        for (const PlannerPlace& p : window.Places()) names.emplace_back(world.Cities.Name(p.City));
        return names;
    }
    void Choose(const char* action) {
        auto* act = window.findChild<QAction*>(action);
        ASSERT_NE(act, nullptr) << action;
        act->trigger();
    }

    const std::filesystem::path kFixture = std::filesystem::path(CHRONIVO_FIXTURES) / "planner";
    ScriptedFileDialogs files;
    PlacesPlannerWindow window{world, boxes, errors, files, [] { return 0; }, nullptr};
};

TEST_F(PlannerFavorites, AListFileGivesUpToNinePlacesWithANoticeOfTheRest) {
    window.Open(nullptr);
    files.Answer(QString::fromStdString((kFixture / "favorites.txt").string()));
    Choose("mnuListFileFavorites");
    const std::vector<std::string> want{"Planland, Alpha", "Planland, Bravo", "Planland, Charlie",
                                        "Planland, Delta", "Planland, Echo",  "Planland, Foxtrot",
                                        "Planland, Golf",  "Planland, Hotel", "Planland, India"};
    EXPECT_EQ(PlaceNames(), want);
    EXPECT_EQ(window.Places()[6].WorkStart, 8) << "a place already planned keeps its hours";
    EXPECT_EQ(boxes.LastPrompt(),
              "The planner shows up to 9 places: the favorites' last 2 are left out.");
    EXPECT_TRUE(world.Config.Favorites.empty()) << "the program's own favorites stay as they were";
    EXPECT_EQ(window.findChild<QTableWidget*>("grdHours")->rowCount(), 9);

    // A cancelled file dialog changes nothing; the program's own favorites are a list too.
    Choose("mnuListFileFavorites");
    EXPECT_EQ(PlaceNames(), want);
    world.Config.Favorites = {{"Dan", 0},
                              {"Kim", world.Cities.GetCountryBinary("Planland, Kilo")},
                              {"Ann", world.Cities.GetCountryBinary("Planland, Alpha")}};
    Choose("mnuOwnFavorites");
    EXPECT_EQ(PlaceNames(), (std::vector<std::string>{"Planland, Kilo", "Planland, Alpha"}));
    EXPECT_EQ(world.Config.PlannerPlaces, "Planland, Kilo;9;17|Planland, Alpha;9;17");

    // Favorites that name no place leave the planner's places alone.
    world.Config.Favorites = {{"Dan", 0}};
    Choose("mnuOwnFavorites");
    EXPECT_EQ(boxes.LastPrompt(), "The favorites name no places.");
    EXPECT_EQ(window.Places().size(), 2u);
    EXPECT_EQ(fatalEndings, 0);
}

}  // namespace
}  // namespace chronivo
