/*
 * Tests the options dialog and its languages window on a World built in memory. The fixture fixes
 * the present moment and the own entry, and sets and parses the clock, UTC report and time zone
 * report formats into slots 1 to 3. It hands the dialog scripted message boxes, counters for its
 * row, repaint and rebuild callbacks, a font chooser returning chosenFont and a colour chooser
 * that declines. The tests drive the dialog's widgets directly and read back both the widgets and
 * the world. Many changes reach world.Config and world.Formats while the dialog is still open, and
 * are put back when it is left without Save.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <functional>

#include "options/languages_window.h"
#include "options/options_dialog.h"
#include "support/gui_test_base.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"

namespace chronivo {
namespace {

using test::Find;

// Sends a left-button press two pixels inside the widget straight to it, with no release; the
// own-name boxes react to the press itself, and sendEvent runs their handler before Press returns.
void Press(QWidget* widget) {
    const QPointF inside(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, widget->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// The options dialog on a world without tables: a fixed present time at +1 in summer, a
// 12-hour clock with "AM/PM", and scripted boxes, font and colour choosers.
class OptionsDialogTest : public ::testing::Test {
protected:
    OptionsDialogTest() {
        // 16:05:09 on 1 July 2024 in Oslo at +1 with summer time, which the later tests see as
        // 14:05 UTC and, on a 12-hour clock, as 4:05 PM.
        world.Now = [] { return SerialDate::Compose(2024, 7, 1, 16, 5, 9); };
        Entry& own = world.Entries[kOwnEntry];
        own.EntryCityName = "Norway, Oslo";
        own.EntryStdOffset = 1;
        own.EntryDstOffset = 1;
        own.EntrySelected = true;
        world.Config.TimeFormat = "h:mm:ss AM/PM";
        world.Config.UTCTimeFormat = "YYYY-MM-DD hh:mm";
        world.Config.TZTimeFormat = "hh:mm TZO";
        world.Config.HistToYear = "1990";
        world.Formats.UseAMPM = true;
        // Parsing each stored text into its slot makes world.Formats match world.Config before the
        // dialog opens. Slot 1 is the clock, 2 the UTC report and 3 the time zone report, the same
        // numbers DisplayTime and ReportTime take further down.
        for (int f = 1; f <= 3; ++f)
            world.Formats.ParseTimeFormat(f == 1   ? world.Config.TimeFormat
                                          : f == 2 ? world.Config.UTCTimeFormat
                                                   : world.Config.TZTimeFormat,
                                          f);
    }

    OptionsServices Services() {
        OptionsServices services;
        services.Boxes = &boxes;
        services.RowsChanged = [this] { ++rowsChanged; };
        services.Repaint = [this] { ++repaints; };
        services.Rebuild = [this] { ++rebuilds; };
        // Returns chosenFont, which is empty until a test sets it, so a font button gets no font
        // unless a test chose one.
        services.ChooseFont = [this](const QFont&, QWidget*) { return chosenFont; };
        // Declines every colour; a test that needs one replaces this chooser.
        services.ChooseColour = [](const QColor&, QWidget*) { return std::optional<QColor>(); };
        return services;
    }

    World world;
    ScriptedMessageBoxes boxes;
    std::optional<QFont> chosenFont;
    int rowsChanged = 0, repaints = 0, rebuilds = 0;
};

TEST_F(OptionsDialogTest, AtThriceTheTextSizeItFitsTheScreenWithItsButtonsOnIt) {
    // Text three times as large on the test platform's 800 x 800 screen stands for a desktop
    // scaled to 200 % on a 1600 x 1000 screen (800 x 500 pixels of the program's own).
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(normal.pointSizeF() * 3);
    QApplication::setFont(large);
    {
        QWidget main;
        main.setGeometry(100, 100, 400, 300);
        main.show();
        OptionsServices services = Services();
        services.MainWindow = &main;
        OptionsDialog dialog(world, services);
        const QRect area = main.screen()->availableGeometry();
        // Asserted first: if the dialog fitted anyway, the checks below would prove nothing about
        // fitting a small screen.
        ASSERT_GT(dialog.sizeHint().height(), area.height()) << "the case needs a small screen";
        dialog.Open();
        EXPECT_TRUE(area.contains(dialog.frameGeometry()))
            << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
            << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
        for (const char* name : {"cmdSave", "cmdCancel"}) {
            const auto* button = dialog.findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr) << name;
            // Each button's rectangle, mapped into the dialog, must lie inside the dialog, so
            // neither is cut off when the dialog is fitted to the screen.
            EXPECT_TRUE(
                dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size())))
                << name;
        }
        // The pages scroll instead.
        const auto* txtOwn1 = dialog.findChild<QLineEdit*>("txtOwn1");
        ASSERT_NE(txtOwn1, nullptr);
        EXPECT_TRUE(txtOwn1->isVisibleTo(&dialog));
    }
    QApplication::setFont(normal);
}

TEST_F(OptionsDialogTest, HourButtonsRewriteTheFormatAndATypedMarkerSelectsItsButton) {
    OptionsDialog dialog(world, Services());
    dialog.Open();
    auto* format = Find<QComboBox>(dialog, "cmbCurrentFormat");
    EXPECT_TRUE(Find<QRadioButton>(dialog, "optAMPM")->isChecked());
    EXPECT_EQ(Find<QLabel>(dialog, "lblShowTime")->text(), "4:05:09 PM");
    EXPECT_EQ(format->itemText(0), "h:mm:ss AM/PM") << "the setting first, then the presets";
    EXPECT_EQ(format->itemText(1), "h.mm.ss WWW D MMM YYYY TZO (TZA)");

    Find<QRadioButton>(dialog, "optampmx")->click();
    // The lower-case button rewrites only the marker: "AM/PM" becomes "am/pm", and "h:mm:ss"
    // stays.
    EXPECT_EQ(format->currentText(), "h:mm:ss am/pm");
    EXPECT_EQ(world.Formats.LastAMPMtype, "am/pm");
    EXPECT_TRUE(world.Formats.UseAMPM);
    EXPECT_EQ(world.Config.TimeFormat, "h:mm:ss am/pm") << "taken at once, as if typed";
    EXPECT_EQ(Find<QLabel>(dialog, "lblShowTime")->text(), "4:05:09 pm") << "the preview follows";

    Find<QRadioButton>(dialog, "opt24hr")->click();
    // The 24-hour button drops the marker and the space before it, leaving "h:mm:ss" from "h:mm:ss
    // am/pm".
    EXPECT_EQ(format->currentText(), "h:mm:ss");
    EXPECT_FALSE(world.Formats.UseAMPM);
    EXPECT_EQ(Find<QLabel>(dialog, "lblShowTime")->text(), "16:05:09");

    format->setEditText("hh:mm a/p WWW");
    EXPECT_TRUE(Find<QRadioButton>(dialog, "optAP")->isChecked());
    EXPECT_EQ(format->currentText(), "hh:mm a/p WWW") << "the typed text stays as it is";
    EXPECT_EQ(world.Config.TimeFormat, "hh:mm a/p WWW");
    // 1 July 2024 was a Monday, so WWW gives "Mon"; 16:05 becomes 04:05 on the 12-hour clock, with
    // hh padding to two digits, and a/p prints the single letter p.
    EXPECT_EQ(Find<QLabel>(dialog, "lblShowTime")->text(), "04:05 p Mon")
        << "the preview follows the typed text";

    // A 12-hour clock without its marker would show 4 in the morning and 4 in the afternoon
    // alike: a format typed without one is shown, in the preview and the clocks, on 24 hours.
    format->setEditText("hh:mm WWW");
    EXPECT_TRUE(Find<QRadioButton>(dialog, "opt24hr")->isChecked());
    EXPECT_FALSE(world.Formats.UseAMPM);
    EXPECT_EQ(Find<QLabel>(dialog, "lblShowTime")->text(), "16:05 Mon");
}

TEST_F(OptionsDialogTest, HistoricPreviewsShowTheMomentInUtcAndInTheOwnPlaceAsTheReportDoes) {
    world.Config.UTCTimeFormat = "CITY hh:mm 'UTC'";
    world.Formats.ParseTimeFormat(world.Config.UTCTimeFormat, 2);
    OptionsDialog dialog(world, Services());
    dialog.Open();
    // 16:05 in Oslo at +1 with summer time is 14:05 UTC; the 12-hour clock is on, but a report
    // format without a marker keeps 24 hours.
    EXPECT_EQ(Find<QLabel>(dialog, "lblGMTshowFormat")->text(), "Oslo 14:05 UTC");
    // TZO prints the own place's full offset, standard plus summer time: 1 + 1 gives +0200.
    EXPECT_EQ(Find<QLabel>(dialog, "lblTZshowFormat")->text(), "16:05 +0200");
    // Typing a marker into the time zone format turns that preview to 12 hours: 16:05 shows as
    // 4:05 PM.
    Find<QComboBox>(dialog, "cmbTimezoneFormat")->setEditText("h:mm AM/PM");
    EXPECT_EQ(Find<QLabel>(dialog, "lblTZshowFormat")->text(), "4:05 PM");

    // No preset names a place "America/...".
    for (const char* list : {"cmbGMTUTC", "cmbTimezoneFormat"}) {
        auto* box = Find<QComboBox>(dialog, list);
        for (int i = 0; i < box->count(); ++i)
            EXPECT_FALSE(box->itemText(i).contains("America")) << box->itemText(i).toStdString();
    }
}

TEST_F(OptionsDialogTest, ElevenCheckedEntriesGiveTwoMessagesAndKeepEntriesOneToNine) {
    OptionsDialog dialog(world, Services());
    dialog.Open();
    // Every entry box is ticked, more than the nine rows Save accepts.
    for (int k = 0; k < kEntryCount; ++k)
        Find<QCheckBox>(dialog, QString("chkEntries_%1").arg(k).toUtf8().constData())
            ->setChecked(true);
    Find<QPushButton>(dialog, "cmdSave")->click();

    ASSERT_EQ(boxes.Shown().size(), 2u);
    // Only the first message is checked by its text; the second is only counted.
    EXPECT_TRUE(boxes.Shown()[0].prompt.startsWith("There were more than 9 selected entries"));
    // Entries 1 to 9 stay selected and every later one is cleared, so the surplus is dropped from
    // the end.
    for (int e = 1; e <= kEntryCount; ++e) EXPECT_EQ(world.Entries[e].EntrySelected, e <= 9) << e;
    EXPECT_EQ(world.Config.RowCount, 9);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OptionsDialogTest, YearBoxesRefuseWhatIsNoYearAndSaveTakesOnlyValidOnes) {
    world.Config.HistFromYear = "1850";
    OptionsDialog dialog(world, Services());
    dialog.Open();
    auto* from = Find<QLineEdit>(dialog, "txtFromYear");
    auto* to = Find<QLineEdit>(dialog, "txtToYear");
    EXPECT_EQ(to->text(), "1990");

    to->setText("");
    to->insert("3001");  // as typed: textEdited at every character
    // 3001 is one past the top of the 1 to 3000 range, so the refusal names that range rather than
    // calling the text non-numeric.
    EXPECT_EQ(boxes.LastPrompt(), "To Year must be between 1 and 3000");
    EXPECT_EQ(boxes.Shown().back().window, &dialog) << "the To box's messages are over the dialog";
    from->clear();
    from->insert("1x");
    EXPECT_EQ(boxes.LastPrompt(), "From Year has to be numeric");
    EXPECT_EQ(boxes.Shown().back().window, nullptr) << "the From box's messages are plain";

    from->clear();
    Find<QPushButton>(dialog, "cmdSave")->click();
    EXPECT_EQ(world.Config.HistToYear, "1990") << "3001 is not taken over";
    EXPECT_EQ(world.Config.HistFromYear, "") << "an emptied box clears the year";
}

TEST_F(OptionsDialogTest, CancelEscapeAndClosingPutBackWhatEveryPageChanged) {
    world.Cities.ReadCountryListFromLines({"@ Iceland ISL", "@ Norway, Oslo NOR"});
    world.Config.FirstDayOfWeek = "Mon";
    world.Config.UseAutomaticDownload = true;
    world.Config.ShowStateFlag = false;
    world.Config.CityBackground = 0xFFFFFF;
    // Taken once for all three ways, so each way is held to the world as it was before the first
    // way; this also shows that the previous way put everything back.
    const Settings before = world.Config;
    const EntryArray entriesBefore = world.Entries;
    const SerialDate afternoon = SerialDate::Compose(2024, 1, 2, 15, 4, 0);

    const std::function<void(OptionsDialog&)> ways[] = {
        [](OptionsDialog& d) { Find<QPushButton>(d, "cmdCancel")->click(); },
        [](OptionsDialog& d) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &escape);
        },
        [](OptionsDialog& d) { d.close(); },
    };
    // Each way gets a fresh dialog and makes one change on every page before leaving.
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way);
        OptionsServices services = Services();
        services.ChooseColour = [](const QColor&, QWidget*) { return QColor(Qt::red); };
        services.EditEntry = [](int, const std::string&) {
            return std::optional<std::pair<int, std::string>>({1, "Mum"});
        };
        OptionsDialog dialog(world, services);
        dialog.Open();
        chosenFont = QFont("DejaVu Serif", 14);
        // Reset for each way, so the count checked at the end is this way's own rebuild.
        rebuilds = 0;

        Press(Find<QLineEdit>(dialog, "txtOwn3"));                      // Entries
        Find<QRadioButton>(dialog, "opt24hr")->click();                 // Time format
        Find<QComboBox>(dialog, "cmbGMTUTC")->setEditText("hh 'UTC'");  // Historic report
        Find<QPushButton>(dialog, "cmdCityBack")->click();              // Fonts and colours
        Find<QPushButton>(dialog, "cmdTimeFont")->click();
        Find<QRadioButton>(dialog, "optSunday")->click();             // Names
        Find<QCheckBox>(dialog, "chkUseAutomaticDownload")->click();  // General
        Find<QRadioButton>(dialog, "optShowStateFlag")->click();
        Find<QCheckBox>(dialog, "chkFollowSystemTzdata")->click();
        Find<QSpinBox>(dialog, "spnChangeNoticeDays")->setValue(30);
        // Qt::red is 255, 0, 0 and is stored as 0x0000FF, with red in the lowest byte. These
        // asserts show the changes reached the world before leaving, so the restore checks below
        // cannot pass merely because nothing changed.
        ASSERT_EQ(world.Config.CityBackground, 0x0000FF) << "the colour shows at once";
        ASSERT_EQ(world.Entries[3].EntryOwnName, "Mum");
        ASSERT_FALSE(world.Formats.UseAMPM);

        ways[way](dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(world.Config.CityBackground, before.CityBackground);
        EXPECT_EQ(world.Config.TimeFontName, before.TimeFontName);
        EXPECT_EQ(world.Config.TimeFontSize, before.TimeFontSize);
        EXPECT_EQ(world.Config.TimeFormat, before.TimeFormat);
        EXPECT_EQ(world.Config.UTCTimeFormat, before.UTCTimeFormat);
        EXPECT_EQ(world.Config.FirstDayOfWeek, "Mon");
        EXPECT_EQ(world.Config.FirstWeekday, before.FirstWeekday);
        EXPECT_TRUE(world.Config.UseAutomaticDownload);
        EXPECT_FALSE(world.Config.ShowStateFlag);
        EXPECT_EQ(world.Config.FollowSystemTzdata, before.FollowSystemTzdata);
        EXPECT_EQ(world.Config.ChangeNoticeDays, before.ChangeNoticeDays);
        EXPECT_EQ(world.Entries[3].EntryOwnName, entriesBefore[3].EntryOwnName);
        EXPECT_EQ(world.Entries[3].EntryCity, entriesBefore[3].EntryCity);
        EXPECT_TRUE(world.Formats.UseAMPM);
        // world.Formats is put back too, not only the texts: the old "h:mm:ss AM/PM" in slot 1
        // prints 15:04 as 3:04:00 PM, and slot 2 keeps "YYYY-MM-DD hh:mm" instead of the typed "hh
        // 'UTC'".
        EXPECT_EQ(world.Formats.DisplayTime(afternoon, 0, 0, 1, {}), "3:04:00 PM")
            << "the clocks show the restored format";
        EXPECT_EQ(world.Formats.ReportTime(afternoon, 0, 0, 2, {}), "2024-01-02 15:04");
        EXPECT_EQ(rebuilds, 1) << "the main window follows the restored settings";
    }
}

TEST_F(OptionsDialogTest, ChangeNoticeDaysShowTheSettingAndTakeEffectAtOnce) {
    world.Config.ChangeNoticeDays = 30;
    OptionsDialog dialog(world, Services());
    dialog.Open();
    auto* days = Find<QSpinBox>(dialog, "spnChangeNoticeDays");
    EXPECT_EQ(days->value(), 30) << "loading shows the setting without changing anything";
    EXPECT_EQ(rowsChanged, 0);
    EXPECT_EQ(days->minimum(), 0);
    EXPECT_EQ(days->maximum(), 3660);

    days->setValue(0);
    EXPECT_EQ(world.Config.ChangeNoticeDays, 0);
    EXPECT_EQ(rowsChanged, 1) << "the rows drop their marks at the next refresh";
    // QSpinBox clamps 99999 to its maximum of 3660 itself, and that clamped value is what is
    // stored.
    days->setValue(99999);
    EXPECT_EQ(world.Config.ChangeNoticeDays, 3660);
}

TEST_F(OptionsDialogTest, AFormatOfTooManyPartsIsNotTakenAndEndsNothing) {
    // A format of more than 50 parts fails in its parser; typed into the dialog it once ended
    // the program (outside the error boundary, without a word, the settings lost).
    ShellState state;
    std::vector<int> exitCodes;
    // The exit function only records codes, so an error that escaped the dialog into the boundary
    // would show up here instead of ending the test run.
    ErrorBoundary errors(state, boxes, [&](int code) { exitCodes.push_back(code); });
    OptionsServices services = Services();
    services.Errors = &errors;
    OptionsDialog dialog(world, services);
    dialog.Open();
    std::string manyParts;
    // Fifty-one "h " pieces, past the limit of 50 parts that the preview message names.
    for (int i = 0; i < 51; ++i) manyParts += "h ";
    const std::string before[] = {world.Config.TimeFormat, world.Config.UTCTimeFormat,
                                  world.Config.TZTimeFormat};
    const struct {
        const char* list;
        const char* preview;
    } boxesAndPreviews[] = {{"cmbCurrentFormat", "lblShowTime"},
                            {"cmbGMTUTC", "lblGMTshowFormat"},
                            {"cmbTimezoneFormat", "lblTZshowFormat"}};
    for (const auto& [list, preview] : boxesAndPreviews) {
        SCOPED_TRACE(list);
        // Each list in turn gets the oversized text; its own preview, not a message box, reports
        // the failure.
        Find<QComboBox>(dialog, list)->setEditText(QString::fromStdString(manyParts));
        EXPECT_TRUE(
            Find<QLabel>(dialog, preview)->text().startsWith("More than 50 parts in time format"))
            << Find<QLabel>(dialog, preview)->text().toStdString();
    }
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_FALSE(state.ErrorSeen);
    // The stored formats are unchanged, so a format that fails to parse is never taken.
    EXPECT_EQ(world.Config.TimeFormat, before[0]);
    EXPECT_EQ(world.Config.UTCTimeFormat, before[1]);
    EXPECT_EQ(world.Config.TZTimeFormat, before[2]);
}

TEST_F(OptionsDialogTest, OwnNameBoxesOpenTheEntryEditorEntryOneOnlyAfterYes) {
    world.Cities.ReadCountryListFromLines({"@ Iceland ISL", "@ Norway, Oslo NOR"});
    // Entry 3 is put in the second city of the two-line country list, so the editor should be
    // asked with city 2.
    world.Entries[3].EntryCityName = "Norway, Oslo";
    world.Entries[3].EntryCity = 2;
    std::vector<int> asked;
    OptionsServices services = Services();
    services.EditEntry = [&](int city, const std::string&) {
        asked.push_back(city);
        return std::optional<std::pair<int, std::string>>({1, "Mum"});
    };
    OptionsDialog dialog(world, services);
    dialog.Open();

    Press(Find<QLineEdit>(dialog, "txtOwn3"));
    // The editor gets the entry's current city. Its answer of city 1 and "Mum" sets the city name,
    // the own name and the box, and tells the rows once, without any message.
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_EQ(world.Entries[3].EntryCityName, "Iceland");
    EXPECT_EQ(world.Entries[3].EntryOwnName, "Mum");
    EXPECT_EQ(Find<QLineEdit>(dialog, "txtOwn3")->text(), "Mum");
    EXPECT_EQ(rowsChanged, 1);
    EXPECT_TRUE(boxes.Shown().empty());

    // Entry 1 asks first with a Yes/No box whose default is No, and the queued No answers it.
    boxes.Answer(kMsgNo);
    Press(Find<QLineEdit>(dialog, "txtOwn1"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(asked.size(), 1u) << "No ends the click";
}

TEST_F(OptionsDialogTest, PastedNamesReachTheTablesOnlyAtSaveAndCancelRestoresThem) {
    OptionsDialog dialog(world, Services());
    dialog.Open();
    Find<QPushButton>(dialog, "cmdGetWeekLiterals")->click();
    LanguagesWindow* languages = dialog.Languages();
    ASSERT_TRUE(languages->isVisible());
    auto* list = Find<QListWidget>(*languages, "lstLanguages");
    // choose presses Paste for the first language whose text starts with the given prefix; the two
    // spaces and the bracket after the country end the prefix where the item's number begins.
    const auto choose = [&](const QString& start) {
        const QList<QListWidgetItem*> found = list->findItems(start, Qt::MatchStartsWith);
        ASSERT_FALSE(found.isEmpty()) << start.toStdString();
        list->setCurrentItem(found[0]);
        Find<QPushButton>(*languages, "cmdPaste")->click();
    };
    const auto box = [&](const char* name) { return Find<QLineEdit>(dialog, name)->text(); };

    choose("German (Germany)  (");
    EXPECT_EQ(box("txtMonday"), "Montag");
    EXPECT_EQ(box("txtMon"), "Mo");
    EXPECT_EQ(box("txtSunday"), "Sonntag");
    EXPECT_EQ(box("txtJanuary"), "Januar");
    EXPECT_EQ(box("txtMay1"), "Mai");
    EXPECT_EQ(box("txtMar"), QString::fromUtf8("M\u00e4r"));
    // LongDayNames[1] holds Monday, as ShortMonthNames[12] further down holds December.
    EXPECT_EQ(world.Names.LongDayNames[1], "Monday") << "the tables wait for Save";

    choose("French (France)  (");
    EXPECT_EQ(box("txtMonday"), "lundi");
    EXPECT_EQ(box("txtMon"), "lun.");
    EXPECT_EQ(box("txtFebruary"), QString::fromUtf8("f\u00e9vrier"));
    EXPECT_EQ(box("txtFeb"), QString::fromUtf8("f\u00e9vr."));

    choose("Japanese (Japan)  (");
    EXPECT_EQ(box("txtMonday"), QString::fromUtf8("\u6708\u66dc\u65e5"));
    EXPECT_EQ(box("txtMon"), QString::fromUtf8("\u6708"));
    EXPECT_EQ(box("txtDecember"), QString::fromUtf8("12\u6708"));

    choose("Arabic (Egypt)  (");
    EXPECT_EQ(box("txtMonday"), QString::fromUtf8("\u0627\u0644\u0627\u062b\u0646\u064a\u0646"));
    EXPECT_EQ(box("txtJanuary"), QString::fromUtf8("\u064a\u0646\u0627\u064a\u0631"));

    // Cancel in the languages window puts every pasted box back to what it showed before.
    Find<QPushButton>(*languages, "cmdCancel")->click();
    EXPECT_EQ(box("txtMonday"), "Monday");
    EXPECT_EQ(box("txtMay"), "May");
    EXPECT_FALSE(languages->isVisible());

    Find<QPushButton>(dialog, "cmdGetWeekLiterals")->click();
    choose("German (Germany)  (");
    // The languages window's Save keeps the pasted boxes, and the dialog's Save then copies them
    // into world.Names.
    Find<QPushButton>(*languages, "cmdSave")->click();
    Find<QPushButton>(dialog, "cmdSave")->click();
    EXPECT_EQ(world.Names.LongDayNames[1], "Montag");
    EXPECT_EQ(world.Names.ShortMonthNames[12], "Dez");
}

TEST(LanguagesList, EveryItemIsALanguageWithItsCountryAndANumberThatLeadsBack) {
    World world;
    QWidget boxes;
    LanguagesWindow window(boxes, world.Names);
    QWidget mainWindow;
    window.Open(mainWindow);
    auto* list = Find<QListWidget>(window, "lstLanguages");
    ASSERT_GT(list->count(), 100);
    QString previous;
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        // Each item has the form Language (Country)  (number): a non-space start, a space, the
        // country in brackets, two spaces and digits in brackets.
        EXPECT_TRUE(text.contains(QRegularExpression(R"(^\S.* \(.+\)  \(\d+\)$)")))
            << text.toStdString();
        // QString ordering compares UTF-16 code units, not the locale's collation, so this is the
        // order the list must keep.
        EXPECT_LE(previous, text) << "sorted";
        previous = text;
    }
    // Exactly one item begins with this prefix, so this language and country appear only once.
    EXPECT_EQ(list->findItems("English (United States)  (", Qt::MatchStartsWith).size(), 1);
}

}  // namespace
}  // namespace chronivo
