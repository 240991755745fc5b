/*
 * Tests the Time Calculator tool window against a report world loaded into a temporary folder,
 * with the PC clock fixed. The fixture swaps the city search, year prompt and planner opener for
 * closures that count calls and return scripted answers, so tests steer them through nextPick and
 * yearAnswer. The window is declared last because members are built in declaration order, and its
 * services, report editor and planner must exist first. Each test opens the window, drives its
 * named controls and checks the result label, message boxes, launched editor and planner state.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "support/gui_test_base.h"
#include "support/report_world.h"
#include "tools/places_planner_window.h"
#include "tools/report_editor.h"
#include "tools/time_calculator_window.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"
#include "ui/window_hub.h"

namespace chronivo {
namespace {

// The clock carries 30 seconds, yet the loaded inputs show seconds as 0 and the result as
// 12:05:00, so the seconds are not taken from the clock.
const SerialDate kPcClock = SerialDate::Compose(2009, 6, 15, 12, 5, 30);

class Calculator : public test::ToolWindowTest {
protected:
    Calculator() {
        test::LoadReportWorld(world, folder.path().toStdString(), test::kReportUtc, kPcClock);
        // All members, the window included, are built before this body runs, so the window sees
        // these offsets only in what it reads later, such as on Open.
        world.Entries[kOwnEntry].EntryStdOffset = 1;
        world.Entries[kOwnEntry].EntryDstOffset = 1;
    }

    CalculatorServices Services() {
        CalculatorServices s;
        // Each search counts as one pick; with nextPick left at 0 the search acts as cancelled and
        // the old city stays, as the picking test checks.
        s.PickCity = [this] {
            ++picks;
            return nextPick;
        };
        // The proposed text is recorded for checks; yearAnswer starts empty, which acts as a
        // cancelled prompt and writes no report.
        s.AskText = [this](const QString&, const QString&,
                           const QString& proposed) -> std::optional<QString> {
            proposedYear = proposed;
            return yearAnswer;
        };
        // Opens the fixture's own planner, so tests can read its places, grid and chosen hour
        // afterwards.
        s.OpenPlacesPlanner = [this](const std::vector<int>& cities, SerialDate localTime) {
            planner.OpenFor(cities, localTime, &window);
        };
        return s;
    }
    template <typename T = QLineEdit>
    T* Control(const QString& name) {
        return test::Find<T>(window, name);
    }
    // The first result label holds the computed date, or is empty when an input is invalid.
    QString Result() { return Control<QLabel>("lblResultDate1")->text(); }

    QTemporaryDir folder;
    test::RecordingLauncher editor;
    ScriptedFileDialogs dialogs;
    ReportEditor reports{world, boxes, editor, dialogs};
    int picks = 0;
    int nextPick = 0;
    QString proposedYear;
    std::optional<QString> yearAnswer;
    PlacesPlannerWindow planner{world, boxes, errors, dialogs, [] { return 0; }, nullptr};
    TimeCalculatorWindow window{world, host, boxes, errors, reports, Services(), nullptr};
};

TEST_F(Calculator, LoadFillsTheInputsWithNowAndTheOwnPlace) {
    window.Open();
    EXPECT_EQ(window.windowTitle(), "Time Calculator");
    EXPECT_TRUE(host.state.Open.IsOpen(ToolWindowId::Calculator));
    EXPECT_EQ(Control("txtHour")->text(), "12");
    EXPECT_EQ(Control("txtMinute")->text(), "5");
    EXPECT_EQ(Control("txtSec")->text(), "0");
    EXPECT_EQ(Control("txtDay")->text(), "15");
    EXPECT_EQ(Control<QComboBox>("cmbMonth")->currentText(), "June");
    EXPECT_EQ(Control("txtYear")->text(), "2009");
    EXPECT_EQ(Result(), "2009-06-15 12:05:00");
    EXPECT_EQ(Control("txtFixedCity")->text(), "Testland, Euro");
    EXPECT_EQ(window.FixedCityIndex(), City("Testland, Euro"));
    EXPECT_TRUE(Control<QRadioButton>("optOutput_1")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>("optSortOrder_3")->isChecked());
}

TEST_F(Calculator, InvalidInputsEmptyTheLabelAndDaysRollOver) {
    window.Open();
    struct Case {
        const char* box;
        const char* text;
        const char* result;
    };
    // Out-of-range or non-numeric values empty the label; day 0 rolls back into the previous month
    // and the label names the roll-over.
    const Case cases[] = {
        {"txtHour", "24", ""},
        {"txtHour", "x", ""},
        {"txtMinute", "60", ""},
        {"txtSec", "60", ""},
        {"txtDay", "32", ""},
        {"txtYear", "y", ""},
        {"txtDay", "0", "2009-05-31 12:05:00 (0 June is taken as 31 May)"},
        {"txtHour", "23", "2009-06-15 23:05:00"},
        {"txtSec", "59", "2009-06-15 12:05:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "=" + c.text);
        QLineEdit* box = Control(c.box);
        const QString before = box->text();
        box->setText(c.text);
        EXPECT_EQ(Result(), c.result);
        // Restoring the old text after each case keeps the cases independent and proves the label
        // recovers to the base result.
        box->setText(before);
        EXPECT_EQ(Result(), "2009-06-15 12:05:00");
    }
    // 31 April is 1 May, and the label says so whatever the time format shows.
    Control("txtDay")->setText("31");
    // Index 3 is April, counting from January at 0, so day 31 becomes 1 May.
    Control<QComboBox>("cmbMonth")->setCurrentIndex(3);
    EXPECT_EQ(Result(), "2009-05-01 12:05:00 (31 April is taken as 1 May)");

    auto* month = Control<QComboBox>("cmbMonth");
    // Text that matches no month name empties the label; index 5 is June, and day 31 is still
    // typed, so it rolls into 1 July.
    month->setEditText("Juni");
    EXPECT_EQ(Result(), "");
    month->setCurrentIndex(5);
    EXPECT_EQ(Result(), "2009-07-01 12:05:00 (31 June is taken as 1 July)");
    EXPECT_EQ(fatalEndings, 0);
}

TEST_F(Calculator, TimeBoxesTakeDigitsOnlyAndCityBoxesOpenTheSearchFromTheKeyboard) {
    window.Open();
    for (const char* name : {"txtHour", "txtMinute", "txtSec"}) {
        QLineEdit* box = Control(name);
        box->clear();
        // Of the keys x, 1, minus and 2, only the digits get through, leaving 12 in each time box.
        const std::pair<int, const char*> typed[] = {
            {Qt::Key_X, "x"}, {Qt::Key_1, "1"}, {Qt::Key_Minus, "-"}, {Qt::Key_2, "2"}};
        for (const auto& [code, text] : typed) {
            QKeyEvent key(QEvent::KeyPress, code, Qt::NoModifier, text);
            QCoreApplication::sendEvent(box, &key);
        }
        EXPECT_EQ(box->text(), "12") << name;
    }

    nextPick = City("Testland, Half");
    // Return and Space each open the search, giving two picks; Enter in the single city box gives
    // the third.
    for (int key : {Qt::Key_Return, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(Control("txtFixedCity"), &press);
    }
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(Control("txtFixedCity")->text(), "Testland, Half");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    QCoreApplication::sendEvent(Control("txtSingleCity"), &enter);
    EXPECT_EQ(picks, 3);
    EXPECT_EQ(fatalEndings, 0);
}

TEST_F(Calculator, CancelKeepsTheInputsAndTheCloseBoxForgetsThem) {
    window.Open();
    Control("txtHour")->setText("7");
    // Cancel hides the window and closes it in the host state but keeps the typed hour for the
    // next Open.
    Control<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(host.state.Open.IsOpen(ToolWindowId::Calculator));

    window.Open();
    EXPECT_EQ(Control("txtHour")->text(), "7");
    EXPECT_TRUE(host.state.Open.IsOpen(ToolWindowId::Calculator));
    // Now puts the clock's time back, hour 12.
    Control<QPushButton>("cmdNow")->click();
    EXPECT_EQ(Control("txtHour")->text(), "12");

    Control("txtHour")->setText("7");
    // Closing by the close box forgets the inputs, so the next Open starts again from the clock.
    window.close();
    EXPECT_FALSE(host.state.Open.IsOpen(ToolWindowId::Calculator));
    window.Open();
    EXPECT_EQ(Control("txtHour")->text(), "12");
}

TEST_F(Calculator, PickingPlacesKeepsTheOldOneOnCancelAndSelectsSingleCity) {
    window.Open();
    Click(Control("txtFixedCity"));  // the search window is cancelled
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(window.FixedCityIndex(), City("Testland, Euro"));

    nextPick = City("Testland, Half");
    Click(Control("txtFixedCity"));
    EXPECT_EQ(window.FixedCityIndex(), City("Testland, Half"));
    EXPECT_EQ(Control("txtFixedCity")->text(), "Testland, Half");

    // Picking a single city switches the output choice from the third option to the first.
    Control<QRadioButton>("optOutput_3")->setChecked(true);
    nextPick = City("Testland, Plain");
    Click(Control("txtSingleCity"));
    EXPECT_EQ(window.SingleCityIndex(), City("Testland, Plain"));
    EXPECT_EQ(Control("txtSingleCity")->text(), "Testland, Plain");
    EXPECT_TRUE(Control<QRadioButton>("optOutput_0")->isChecked());
}

TEST_F(Calculator, ReportButtonsRefuseBadInputsAndPublishReports) {
    window.Open();
    // Hour 25 is refused with a message before any report is written or the editor started.
    Control("txtHour")->setText("25");
    Control<QPushButton>("cmdGenerateReport")->click();
    EXPECT_EQ(boxes.LastPrompt(), "Hour(s) must be less than 24");
    EXPECT_EQ(editor.started.size(), 0u);

    Control("txtHour")->setText("12");
    // No single city has been picked in this test, so the single-city output is refused.
    Control<QRadioButton>("optOutput_0")->setChecked(true);
    Control<QPushButton>("cmdGenerateReport")->click();
    EXPECT_TRUE(boxes.LastPrompt().startsWith("You selected to show time for a Single City"));
    EXPECT_EQ(editor.started.size(), 0u);

    Control<QRadioButton>("optOutput_1")->setChecked(true);
    Control<QPushButton>("cmdGenerateReport")->click();
    EXPECT_EQ(editor.started.size(), 1u);
    // The report lands in the program folder and the editor is started once for it.
    const auto report = ReadTextLines(world.ProgramFolder / "TZREPORT.TXT");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->front(), "Time Calculator Report");

    // The yearly report proposes the typed year; a cancelled prompt writes nothing.
    Control<QPushButton>("cmdYearlyReport")->click();
    // The first yearly click proposes the typed year and, with no answer, starts nothing.
    EXPECT_EQ(proposedYear, "2009");
    EXPECT_EQ(editor.started.size(), 1u);
    yearAnswer = "soon";
    Control<QPushButton>("cmdYearlyReport")->click();
    EXPECT_EQ(boxes.LastPrompt(), "Year must be numerical, 'soon' is not valid");
    yearAnswer = "2009";
    Control<QPushButton>("cmdYearlyReport")->click();
    EXPECT_EQ(editor.started.size(), 2u);
    EXPECT_EQ(fatalEndings, 0);
}

TEST_F(Calculator, ManyPlacesOpensThePlannerForItsPlacesAndDate) {
    // A kept planner place, which must come after the fixed and single cities in the planner.
    world.Config.PlannerPlaces = "Testland, Plain;8;12";
    window.Open();
    Control("txtHour")->setText("25");
    Control<QPushButton>("cmdManyPlaces")->click();
    EXPECT_EQ(boxes.LastPrompt(), "Hour(s) must be less than 24");
    EXPECT_FALSE(planner.isVisible());

    // The fixed city on the day typed (31 September is 1 October), the single city after it, and
    // the planner's kept place after them; the chosen hour is the one typed.
    nextPick = City("Testland, Half");
    Click(Control("txtSingleCity"));
    Control("txtHour")->setText("14");
    Control("txtDay")->setText("31");
    // 31 September rolls over to 1 October, the date the planner grid must show.
    Control<QComboBox>("cmbMonth")->setCurrentText("September");
    Control<QPushButton>("cmdManyPlaces")->click();
    ASSERT_TRUE(planner.isVisible());
    ASSERT_EQ(planner.Places().size(), 3u);
    EXPECT_EQ(planner.Places()[0].City, City("Testland, Euro"));
    EXPECT_EQ(planner.Places()[1].City, City("Testland, Half"));
    EXPECT_EQ(planner.Places()[2].City, City("Testland, Plain"));
    ASSERT_TRUE(planner.Grid().has_value());
    EXPECT_EQ(planner.Grid()->Date(), SerialDate::Compose(2009, 10, 1));
    // Row 0 is the fixed city; its cell at the chosen hour shows the typed hour 14 as local time.
    EXPECT_EQ(planner.Grid()->Cell(0, planner.ChosenHour()).Local.Hour(), 14);
    EXPECT_EQ(fatalEndings, 0);
}

}  // namespace
}  // namespace chronivo
