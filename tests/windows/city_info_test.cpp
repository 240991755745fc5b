/*
 * Tests the time zone information for a place: the lines BuildCityInfo writes for four places of
 * the report world, the window that shows those lines, and picking a place from a search list. The
 * base fixture loads the report world into a temporary folder. CityInfoShown adds scripted message
 * boxes, a host that records open windows and the place it was asked to show, a recording
 * launcher, scripted file dialogs, a report editor and flags, all over that same world.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>

#include "base/text_file.h"
#include "engine/world.h"
#include "places/search_window.h"
#include "platform/flag_archive.h"
#include "support/gui_test_base.h"
#include "support/report_world.h"
#include "tools/city_info.h"
#include "tools/city_info_window.h"
#include "tools/report_editor.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"
#include "ui/window_hub.h"

namespace chronivo {
namespace {

// 15 June 2009, 10:00 UTC: summer time in Testland, Euro; Testland, Twice between its two
// summer periods.

class CityInformation : public ::testing::Test {
protected:
    CityInformation() {
        // The two times passed differ by two hours, Euro's offset in summer time; the current
        // times below are 10:00 UTC plus each place's offset.
        test::LoadReportWorld(world, folder.path().toStdString(), test::kReportUtc,
                              test::kReportUtc.AddHours(2));
    }
    int City(const char* name) const { return world.Cities.GetCountryBinary(name); }

    QTemporaryDir folder;
    World world;
};

TEST_F(CityInformation, TextTellsNameCodeOffsetRulesAndTimes) {
    struct Case {
        const char* place;
        bool dst;
        std::vector<std::string> lines;
    };
    // Plain at +3 reads 13:00, one hour ahead of Euro at +2; Half at +5.5 reads 15:30, 3.5 ahead.
    // On 15 June, Twice sits between a period ending 14 June and one starting 12 July, so Dst is
    // false, it is at +0, it reads 10:00 and it is 2 behind Euro. From 12 July it is at +1, one
    // hour behind.
    const Case cases[] = {
        {"Testland, Euro",
         true,
         {"Country/Island : Testland", "Capital : Euro", "3-letter ISO country code : TST",
          "Offset from GMT : +1     ", "Start Date rule : LastSunMar@2",
          "End Date rule : LastSunOct@3", "DST start : 2009-03-29 02:00:00",
          "DST end : 2009-10-25 03:00:00", "Central Europe Summer Time (CEST)",
          "Current time : 2009-06-15 12:00:00", "Current offset from Testland, Euro : +0",
          "Next clock change: Clocks go back 1 hour on Sunday 25 October at 03:00 (Euro)."}},
        {"Testland, Plain",
         false,
         {"Country/Island : Testland", "City : Plain", "3-letter ISO country code : TST",
          "Offset from GMT : +3     ", "No known daylight saving for this entry",
          "Moscow Standard Time (MSK)", "Current time : 2009-06-15 13:00:00",
          "Current offset from Testland, Euro : +1",
          "Next clock change: none in the next 10 years"}},
        {"Testland, Twice",
         false,
         {"Country/Island : Testland", "City : Twice", "3-letter ISO country code : TST",
          "Offset from GMT : +0     ", "Start Date rule : 12Jul@2:00",
          "End Date rule : LastSunSep@3:00", "DST start : 2009-03-29 02:00:00",
          "DST end : 2009-06-14 03:00:00", "DST start : 2009-07-12 02:00:00",
          "DST end : 2009-09-27 03:00:00", "Western Europe Time (WET)",
          "Current time : 2009-06-15 10:00:00", "Current offset from Testland, Euro : -2",
          "Next clock change: Clocks go forward 1 hour on Sunday 12 July at 02:00 (Twice); "
          "from then 1 hour behind Euro."}},
        {"Testland, Half",
         false,
         {"Country/Island : Testland", "City : Half", "3-letter ISO country code : TST",
          "Offset from GMT : +5.5   ", "No known daylight saving for this entry",
          "India Standard Time", "Current time : 2009-06-15 15:30:00",
          "Current offset from Testland, Euro : +3.5",
          "Next clock change: none in the next 10 years"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const CityInfo info = BuildCityInfo(world, City(c.place));
        EXPECT_EQ(info.City, City(c.place));
        EXPECT_EQ(info.Dst, c.dst);
        EXPECT_EQ(info.Lines, c.lines);
    }
}

class CityInfoShown : public CityInformation {
protected:
    ScriptedMessageBoxes boxes;
    test::FakeHub host;
    std::vector<int> endCodes;
    ErrorBoundary errors{host.state, boxes, [this](int code) { endCodes.push_back(code); }};
    test::RecordingLauncher launcher;
    ScriptedFileDialogs dialogs;
    ReportEditor reports{world, boxes, launcher, dialogs};
    // The base fixture's constructor has loaded the world before this runs, so the flags get the
    // filled-in ProgramFolder.
    FlagArchive flags{world.ProgramFolder};
    // Declared last, so every member it takes by reference already exists.
    CityInfoWindow window{world, host, boxes, errors, reports, flags, nullptr};
};

TEST_F(CityInfoShown, ShowsTheTextTheSunAndWritesTheHistoricReport) {
    window.ShowInfo(BuildCityInfo(world, City("Testland, Euro")), nullptr);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Time Zone Information");
    EXPECT_TRUE(host.state.Open.IsOpen(ToolWindowId::CityInfo));
    auto* text = window.findChild<QLabel*>("lblMsg");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith("Country/Island : Testland\nCapital : Euro\n"));
    // The sun shows for Euro, which is in daylight saving now, and is hidden below for Plain,
    // which has none.
    EXPECT_FALSE(window.findChild<QLabel*>("picSun")->isHidden());
    EXPECT_TRUE(window.findChild<QLabel*>("picMainFlag")->isHidden());

    // The historic report is written as TZREPORT.TXT in the program folder and handed once to the
    // launcher.
    window.findChild<QToolButton*>("cmdHistoricInfo")->click();
    EXPECT_EQ(launcher.started.size(), 1u);
    const auto report = ReadTextLines(world.ProgramFolder / "TZREPORT.TXT");
    ASSERT_TRUE(report.has_value());
    EXPECT_GT(report->size(), 4u);

    // OK hides the window and marks it closed in the host.
    window.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(host.state.Open.IsOpen(ToolWindowId::CityInfo));

    window.ShowInfo(BuildCityInfo(world, City("Testland, Plain")), nullptr);
    EXPECT_TRUE(window.findChild<QLabel*>("picSun")->isHidden());
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(CityInfoShown, InfoWithoutAChosenLineHintsAndOneLineIsChosenForTheUser) {
    QWidget searchWindow;
    QListWidget list(&searchWindow);
    list.addItems({"Testland, Plain [TST]  (GMT+3)", "Testland, Half [TST]  (GMT+5.5)"});
    // With two lines and none chosen, only a hint is shown and no place, so host.shownCity stays
    // 0.
    ShowInfoOfSelectedPlace(world, host, boxes, list, searchWindow);
    EXPECT_TRUE(boxes.LastPrompt().startsWith(
        "You have to select a time zone to see information about it."));
    EXPECT_EQ(host.shownCity, 0);

    list.setCurrentRow(1);
    // The place is read back from the chosen line's text, here Testland, Half.
    ShowInfoOfSelectedPlace(world, host, boxes, list, searchWindow);
    EXPECT_EQ(host.shownCity, City("Testland, Half"));

    list.clear();
    list.addItem("Testland, Plain [TST]  (GMT+3)");
    // A list of one line with none chosen takes that line without asking, so no second box
    // appears.
    ShowInfoOfSelectedPlace(world, host, boxes, list, searchWindow);
    EXPECT_EQ(host.shownCity, City("Testland, Plain"));
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

}  // namespace
}  // namespace chronivo
