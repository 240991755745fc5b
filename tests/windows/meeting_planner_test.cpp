/*
 * Drives the meeting planner window against a report world loaded into a temporary folder. It
 * checks what opening shows, how the hour bars and boxes feed each other, the date label, the
 * refusals before a report, and how the hours are stored when the window goes. The Planner fixture
 * builds a ReportEditor over a recording launcher and scripted file dialogs, then builds the
 * window over that editor. The window's city pick comes from a lambda that returns nextPick at the
 * moment it is asked. A test therefore sets nextPick before clicking a city box, and leaves it at
 * 0 for a pick that chooses nothing.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTranslator>

#include "support/gui_test_base.h"
#include "support/report_world.h"
#include "tools/meeting_planner_window.h"
#include "tools/report_editor.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"
#include "ui/translations.h"

namespace chronivo {
namespace {

class Planner : public test::ToolWindowTest {
protected:
    Planner() {
        test::LoadReportWorld(world, folder.path().toStdString(), test::kReportUtc,
                              test::kReportUtc.AddHours(2));
        // One stored hour of each kind: a fraction, a whole hour, an empty text and a non-number;
        // the first test expects their bars at 8, 17, 0 and 0, while the boxes keep these texts as
        // they are.
        world.Config.City1Start = "8.4";
        world.Config.City1End = "17";
        world.Config.City2Start = "";
        world.Config.City2End = "x";
    }
    template <typename T = QLineEdit>
    T* Control(const QString& name) {
        return test::Find<T>(window, name);
    }

    QTemporaryDir folder;
    test::RecordingLauncher editor;
    ScriptedFileDialogs dialogs;
    // Members are built in the order they are declared, so reports must come after editor and
    // dialogs, and window after reports and nextPick, or each would be handed objects not yet
    // constructed.
    ReportEditor reports{world, boxes, editor, dialogs};
    int nextPick = 0;
    MeetingPlannerWindow window{world,  boxes, errors, reports, [this] { return nextPick; },
                                nullptr};
};

TEST_F(Planner, LoadsTodayTheOwnPlaceAndTheStoredWorkingHours) {
    window.Open(nullptr);
    EXPECT_EQ(window.windowTitle(), "Meeting Planner");
    EXPECT_EQ(Control("txtCity1")->text(), "Testland, Euro");
    EXPECT_EQ(Control("txtCity2")->text(), "");
    EXPECT_EQ(Control("txtDay")->text(), "15");
    EXPECT_EQ(Control<QComboBox>("cmbMonth")->currentText(), "June");
    EXPECT_EQ(Control("txtYear")->text(), "2009");
    // Each bar starts at its stored hour, rounded; each box shows the stored text unchanged.
    const std::pair<const char*, const char*> hours[] = {{"txtCity1Start", "VscrollCity1Start"},
                                                         {"txtCity1End", "VScrollCity1End"},
                                                         {"txtCity2Start", "VScrollCity2Start"},
                                                         {"txtCity2End", "VScrollCity2End"}};
    const char* texts[] = {"8.4", "17", "", "x"};
    const int values[] = {8, 17, 0, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Control(hours[k].first)->text(), texts[k]) << hours[k].first;
        EXPECT_EQ(Control<QScrollBar>(hours[k].second)->value(), values[k]) << hours[k].second;
        // Every bar runs up to 24, a whole hour per step.
        EXPECT_EQ(Control<QScrollBar>(hours[k].second)->maximum(), 24);
    }
}

TEST_F(Planner, BarsWriteTheirBoxButTypingLeavesTheBar) {
    window.Open(nullptr);
    auto* bar = Control<QScrollBar>("VScrollCity1End");
    bar->setValue(18);
    EXPECT_EQ(Control("txtCity1End")->text(), "18");
    Control("txtCity1End")->setText("20");
    EXPECT_EQ(bar->value(), 18);
    // The step starts from the bar's own 18, not the typed 20: 18 plus one gives 19, which shows
    // the typed text never reached the bar.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Control("txtCity1End")->text(), "19");
}

TEST_F(Planner, DateLabelShowsOnlyTheDateAndEmptiesOnBadInput) {
    world.Formats.ParseTimeFormat("h:mm:ss DD.MM.YYYY", 1);
    window.Open(nullptr);
    auto* label = Control<QLabel>("lblDayMonthYear");
    EXPECT_EQ(label->text(), "15.06.2009");
    // Day 32 fits no month and empties the label, while day 0 and day 31 of June roll into the
    // month before or after, and the label names the roll.
    Control("txtDay")->setText("32");
    EXPECT_EQ(label->text(), "");
    Control("txtDay")->setText("0");
    EXPECT_EQ(label->text(), "31.05.2009 (0 June is taken as 31 May)");
    Control("txtDay")->setText("31");
    EXPECT_EQ(label->text(), "01.07.2009 (31 June is taken as 1 July)");
    Control<QComboBox>("cmbMonth")->setEditText("Juni");
    EXPECT_EQ(label->text(), "");
    // A valid month again, so the empty label that follows is caused by the year alone.
    Control<QComboBox>("cmbMonth")->setCurrentIndex(6);
    Control("txtYear")->setText("y");
    EXPECT_EQ(label->text(), "");
}

TEST_F(Planner, ReportNeedsBothCitiesAndValidHoursAndCancelStoresTheHours) {
    window.Open(nullptr);
    Control<QPushButton>("cmdGenerateReport")->click();
    EXPECT_EQ(boxes.LastPrompt(), "You must choose the cities first");

    // Clicking the box asks for a pick; with nextPick still 0 the second city stays unset.
    Click(Control("txtCity2"));  // nothing picked
    EXPECT_EQ(window.City2Index(), 0);
    nextPick = City("Testland, Plain");
    Click(Control("txtCity2"));
    EXPECT_EQ(window.City2Index(), City("Testland, Plain"));
    EXPECT_EQ(Control("txtCity2")->text(), "Testland, Plain");

    // Both cities are now set, but City2's start is still the stored empty text, so this press is
    // refused before the editor is started.
    Control<QPushButton>("cmdGenerateReport")->click();
    EXPECT_EQ(boxes.LastPrompt(), "The Start of City2 is not numeric");
    EXPECT_EQ(editor.started.size(), 0u);
    Control("txtCity2Start")->setText("9");
    Control("txtCity2End")->setText("17");
    Control<QPushButton>("cmdGenerateReport")->click();
    EXPECT_EQ(editor.started.size(), 1u);
    const auto report = ReadTextLines(world.ProgramFolder / "TZREPORT.TXT");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->front(), "Time Calculator Report");

    Control<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(world.Config.City2Start, "9");
    // City1's box still holds "8.4" although its bar sits at 8, so storing writes back the box
    // texts, not the bar values.
    EXPECT_EQ(world.Config.City1Start, "8.4");
    window.Open(nullptr);
    EXPECT_EQ(Control("txtCity2")->text(), "Testland, Plain");  // kept while hidden
    Control("txtCity1Start")->setText("7");
    // Closing stores the hours as Cancel does.
    window.close();
    EXPECT_EQ(world.Config.City1Start, "7");
    EXPECT_EQ(fatalEndings, 0);
}

TEST_F(Planner, RefusalsComeInTheUsersLanguage) {
    // A German session: the refusal's box is German, a text built into it too.
    struct German {
        German() { loaded = InstallTranslations(*qApp, CHRONIVO_TRANSLATIONS, QLocale("de_DE")); }
        // The destructor removes and deletes every translator under the application object, so
        // later tests run untranslated even when an assertion ends this one early.
        ~German() {
            for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        }
        bool loaded = false;
    } german;
    ASSERT_TRUE(german.loaded);
    window.Open(nullptr);
    Control<QPushButton>("cmdGenerateReport")->click();
    EXPECT_EQ(boxes.LastPrompt(), "Wählen Sie zuerst die Städte aus");
    nextPick = City("Testland, Plain");
    Click(Control("txtCity2"));
    Control<QPushButton>("cmdGenerateReport")->click();
    EXPECT_EQ(boxes.LastPrompt(), "Der Beginn von Stadt 2 ist keine Zahl");
    EXPECT_EQ(editor.started.size(), 0u);
}

}  // namespace
}  // namespace chronivo
