/*
 * Tests the calendar tool window, which shows two months side by side, against a World whose clock
 * returns the fixture's `now`. Each test opens the window, then reads controls by object name:
 * lblMonthA and lblMonthB name the months, WA_ and WB_ are the day headings, XA_n and XB_n are the
 * 42 day cells of each grid (six rows of seven), and ZA_ and ZB_ are the week numbers. A change to
 * `now`, the settings or the names shows only after the window is closed and opened again. Errors
 * route their end codes into endCodes, which the tests expect to stay empty.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "engine/world.h"
#include "support/gui_test_base.h"
#include "tools/calendar_window.h"
#include "ui/error_boundary.h"
#include "ui/window_hub.h"

namespace chronivo {
namespace {

class Calendar : public ::testing::Test {
protected:
    Calendar() {
        // The clock reads the field through `this`, so a test that sets `now` moves the world's
        // time without building a new World.
        world.Now = [this] { return now; };
    }

    CalendarWindow& Open() {
        window.Open();
        return window;
    }
    template <typename T = QLabel>
    T* Control(const QString& name) {
        return test::Find<T>(window, name);
    }
    QString Text(const QString& name) { return Control(name)->text(); }
    // The six week numbers and the first cell of a grid ("A" or "B").
    std::vector<QString> Weeks(const char* side) {
        std::vector<QString> weeks;
        for (int row = 0; row < 6; ++row)
            weeks.push_back(Text(QString("Z%1_%2").arg(side).arg(row)));
        return weeks;
    }
    QColor DayColour(const QString& name) {
        return Control(name)->palette().color(QPalette::WindowText);
    }

    // A Tuesday; 1 February 2009 is a Sunday, so a Monday-first grid starts six days before it.
    SerialDate now = SerialDate::Compose(2009, 2, 10, 14, 30, 0);
    World world;
    ScriptedMessageBoxes boxes;
    test::FakeHub host;
    std::vector<int> endCodes;
    // Members are built in declaration order, so host and boxes exist before errors takes them,
    // and the window is built last from all of them.
    ErrorBoundary errors{host.state, boxes, [this](int code) { endCodes.push_back(code); }};
    CalendarWindow window{world, host, boxes, errors, nullptr};
};

TEST_F(Calendar, OpensOnTodaysMonthWithTodayInRedAndTheMonthInBold) {
    Open();
    EXPECT_EQ(window.windowTitle(), "Calendar");
    EXPECT_TRUE(host.state.Open.IsOpen(ToolWindowId::Calendar));
    EXPECT_EQ(Text("lblMonthA"), "February  2009");
    EXPECT_EQ(Text("lblMonthB"), "March  2009");
    EXPECT_EQ(Control<QLineEdit>("txtYear")->text(), "2009");
    EXPECT_EQ(Control<QComboBox>("cmbMonth")->currentText(), "February");
    EXPECT_EQ(Text("WA_0"), "Mon");
    EXPECT_EQ(Text("WB_6"), "Sun");

    // Monday 26 January starts the grid; 10 February is cell 15.
    EXPECT_EQ(Text("XA_0"), "26");
    EXPECT_FALSE(Control("XA_0")->font().bold());
    EXPECT_EQ(Text("XA_15"), "10");
    EXPECT_TRUE(Control("XA_15")->font().bold());
    // Today is red, other days of the shown month are blue, and days of the neighbouring month,
    // such as XA_0 (26 January), are black.
    EXPECT_EQ(DayColour("XA_15"), QColor(Qt::red));
    EXPECT_EQ(DayColour("XA_16"), QColor(Qt::blue));
    EXPECT_EQ(DayColour("XA_0"), QColor(Qt::black));
}

TEST_F(Calendar, InADarkThemeTodayTheMonthAndOtherDaysStayReadableAndApart) {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    Open();
    const int background = Control("XA_15")->palette().color(QPalette::Window).lightness();
    // Each kind of day keeps a lightness at least 100 away from its background, and the three
    // kinds stay distinct colours.
    for (const char* day : {"XA_15", "XA_16", "XA_0"})
        EXPECT_GE(std::abs(DayColour(day).lightness() - background), 100) << day;
    EXPECT_NE(DayColour("XA_15"), DayColour("XA_16"));
    EXPECT_NE(DayColour("XA_16"), DayColour("XA_0"));
    // The light palette is put back even after a failed check, since EXPECT does not leave the
    // test.
    QApplication::setPalette(light);
}

TEST_F(Calendar, GridsShowWeekNumbersAndLeaveOutAnEmptySixthRowOnTheLeft) {
    struct Case {
        int year, month;
        const char* firstDay;
        std::vector<QString> left, right;
        const char* firstCell;
    };
    // 1 January 2010 is a Friday in ISO week 53 of 2009; a Monday-first grid from 28 December
    // fills five rows to 31 January, so the sixth week number is empty. January 2012 starts on a
    // Sunday: Monday first needs a sixth row from 30 January, while Sunday first starts on the 1st
    // and needs only five.
    const Case cases[] = {
        {2009, 2, "Mon", {"5", "6", "7", "8", "9", ""}, {"9", "10", "11", "12", "13", "14"}, "26"},
        {2010, 1, "Mon", {"53", "1", "2", "3", "4", ""}, {"5", "6", "7", "8", "9", "10"}, "28"},
        {2012, 1, "Mon", {"52", "1", "2", "3", "4", "5"}, {"5", "6", "7", "8", "9", "10"}, "26"},
        {2012, 1, "Sun", {"1", "2", "3", "4", "5", ""}, {"5", "6", "7", "8", "9", "10"}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " " + c.firstDay);
        world.Config.FirstDayOfWeek = c.firstDay;
        now = SerialDate::Compose(c.year, c.month, 1);
        window.close();
        Open();
        EXPECT_EQ(Weeks("A"), c.left);
        EXPECT_EQ(Weeks("B"), c.right);
        EXPECT_EQ(Text("XA_0"), c.firstCell);
        // XA_35 opens the sixth row; the right grid's last cell, XB_41, always shows a day.
        if (c.left[5].isEmpty()) {
            EXPECT_EQ(Text("XA_35"), "");
        }
        EXPECT_NE(Text("XB_41"), "");
    }
    EXPECT_EQ(Text("WA_0"), "Sun");
}

TEST_F(Calendar, MonthForwardFrom31JanuaryClampsToTheEndOfFebruary) {
    now = SerialDate::Compose(2009, 1, 31, 9, 0, 0);
    Open();
    auto* next = Control<QToolButton>("MonthNext");
    next->click();
    EXPECT_EQ(Text("lblMonthA"), "February  2009");
    EXPECT_EQ(Text("lblMonthB"), "March  2009");
    // 2009 is not a leap year, so 31 January moves to 28 February and keeps 09:00.
    EXPECT_EQ(window.Navigator().ShownDate(), SerialDate::Compose(2009, 2, 28, 9, 0, 0));
    EXPECT_EQ(Control<QComboBox>("cmbMonth")->currentText(), "February");
    // The button used last keeps its border.
    EXPECT_FALSE(next->autoRaise());
    EXPECT_TRUE(Control<QToolButton>("MonthPrev")->autoRaise());

    Control<QToolButton>("MonthPrev")->click();
    Control<QToolButton>("MonthPrev")->click();
    EXPECT_EQ(Text("lblMonthA"), "December  2008");
    EXPECT_EQ(Control<QLineEdit>("txtYear")->text(), "2008");
    Control<QToolButton>("ReturnCurrent")->click();
    EXPECT_EQ(Text("lblMonthA"), "January  2009");
}

TEST_F(Calendar, TypedYearsAndChosenMonthsRedraw) {
    Open();
    auto* year = Control<QLineEdit>("txtYear");
    year->clear();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(Text("lblMonthA"), "February  2009");  // an empty box keeps the calendar
    // Typed one key at a time, so the year passes through 2, 20 and 201 before reaching 2012.
    for (const char key : std::string("2012"))
        year->insert(QString(QChar(key)));  // drawn at each key
    EXPECT_EQ(Text("lblMonthA"), "February  2012");
    EXPECT_EQ(Text("XA_2"), "1");  // 1 February 2012 is a Wednesday

    year->setText("abc");
    EXPECT_EQ(boxes.LastPrompt(), "Year must be numeric");
    EXPECT_EQ(Text("lblMonthA"), "February  2012");

    auto* month = Control<QComboBox>("cmbMonth");
    month->setCurrentIndex(11);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it.
    emit month->activated(11);
    EXPECT_EQ(Text("lblMonthA"), "December  2012");
    EXPECT_EQ(Text("lblMonthB"), "January  2013");
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(Calendar, ClosingForgetsTheMonthAndNamesFollowTheSettings) {
    Open();
    Control<QToolButton>("MonthNext")->click();
    window.close();
    EXPECT_FALSE(host.state.Open.IsOpen(ToolWindowId::Calendar));

    // Index 2 is February and index 1 is Monday, the first column under the default first day.
    world.Names.LongMonthNames[2] = "Februar";
    world.Names.ShortDayNames[1] = "Mo";
    Open();
    // The reopened window starts from the month of `now` again, not from the March it was moved
    // to.
    EXPECT_EQ(Text("lblMonthA"), "Februar  2009");
    EXPECT_EQ(Control<QComboBox>("cmbMonth")->currentText(), "Februar");
    EXPECT_EQ(Text("WA_0"), "Mo");
}

}  // namespace
}  // namespace chronivo
