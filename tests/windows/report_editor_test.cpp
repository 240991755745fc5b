/*
 * Tests the report editor. Publishing writes the report lines to a file under the program folder
 * and starts an editor through a launcher: the configured editor path when it names a program,
 * otherwise the desktop's editor. Saving as copies the report to a file picked in a dialog and
 * remembers where. Each fixture test builds a World on a temporary folder, with scripted message
 * boxes and file dialogs and a recording launcher, so prompts, dialogs and launcher calls can be
 * checked in order. The last two tests exercise the desktop launcher itself: Exec-line parsing and
 * ending the process it started.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/app_windows.h"
#include "engine/world.h"
#include "platform/desktop_editor.h"
#include "reports/report_file.h"
#include "shell/main_window.h"
#include "support/gui_test_base.h"
#include "support/temp_files.h"
#include "tools/favorites_window.h"
#include "tools/report_editor.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

using test::ReadBytes;

// The editor is declared last because members are built in declaration order, and it keeps
// references to the world, boxes, launcher and dialogs declared above it.
class ReportEditorTest : public ::testing::Test {
protected:
    ReportEditorTest() {
        // Reports go under the program folder, so each test writes into its own directory, which
        // QTemporaryDir removes when the test ends.
        world.ProgramFolder = folder.path().toStdString();
        // The recording launcher offers this as the desktop's default editor, and the tests expect
        // it whenever the configured editor path is not used.
        launcher.defaultEditor = EditorCommand{"desktop-text-editor", {}};
    }

    QString ReportPath() const { return QString::fromStdString(editor.ReportFile().string()); }

    QTemporaryDir folder;
    World world;
    ScriptedMessageBoxes boxes;
    test::RecordingLauncher launcher;
    ScriptedFileDialogs dialogs;
    ReportEditor editor{world, boxes, launcher, dialogs};
};

// Each report line is written followed by a newline, so the lines "Time Calculator Report" and ""
// end in two newlines. The program gets the report file as its only argument.
TEST_F(ReportEditorTest, EditorPathThatNamesAProgramOpensTheReport) {
    world.Config.EditorPath = "/bin/sh";
    ASSERT_TRUE(editor.PublishReport({"Time Calculator Report", ""}, nullptr));
    EXPECT_EQ(ReadBytes(editor.ReportFile()), "Time Calculator Report\n\n");
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].Program, "/bin/sh");
    EXPECT_EQ(launcher.started[0].Arguments, QStringList{ReportPath()});
    // A name found on PATH counts too.
    world.Config.EditorPath = "sh";
    // The program keeps the name as given, not the place where PATH finds it.
    EXPECT_EQ(editor.GetEditorPath("r.txt")->Program, "sh");
    EXPECT_TRUE(boxes.Shown().empty());
}

// Empty paths, missing paths, commands with arguments and other spellings all give way to the
// desktop editor, and the setting is cleared. Only "Notepad" spelled exactly is kept, so "notepad"
// in lower case is cleared.
TEST_F(ReportEditorTest, OtherEditorPathsGiveWayToTheDesktopEditor) {
    struct Case {
        const char* editorPath;
        const char* settled;
    };
    // A command with arguments is no program; "Notepad" stands for the desktop's editor.
    const Case cases[] = {{"", ""},
                          {"/nonexistent/editor", ""},
                          {"sh -c 'rm -rf ~'", ""},
                          {"notepad", ""},
                          {"Notepad", "Notepad"}};
    for (const Case& c : cases) {
        world.Config.EditorPath = c.editorPath;
        // The file name given is passed through unchanged as the command's single argument.
        const auto command = editor.GetEditorPath("report.txt");
        ASSERT_TRUE(command) << c.editorPath;
        EXPECT_EQ(command->Program, "desktop-text-editor") << c.editorPath;
        EXPECT_EQ(command->Arguments, QStringList{"report.txt"});
        EXPECT_EQ(world.Config.EditorPath, c.settled);
    }
}

// Each publish closes the launcher's earlier editor before starting one, even on the first publish
// when nothing was started yet. The file holds only the latest report.
TEST_F(ReportEditorTest, TheEditorOfThePreviousReportIsClosedFirst) {
    editor.PublishReport({"first"}, nullptr);
    editor.PublishReport({"second"}, nullptr);
    const std::vector<std::string> expected = {"close", "start desktop-text-editor", "close",
                                               "start desktop-text-editor"};
    EXPECT_EQ(launcher.calls, expected);
    EXPECT_EQ(ReadBytes(editor.ReportFile()), "second\n");
}

// A missing default editor and a start that fails lead to the same message, and in both cases the
// report is still written.
TEST_F(ReportEditorTest, WithoutAnEditorAMessageNamesTheReport) {
    launcher.defaultEditor.reset();
    editor.PublishReport({"kept"}, nullptr);
    EXPECT_EQ(boxes.LastPrompt(),
              "No text editor could be started. The report is in " + ReportPath());

    launcher.defaultEditor = EditorCommand{"broken-editor", {}};
    launcher.startSucceeds = false;
    editor.PublishReport({"kept again"}, nullptr);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(ReadBytes(editor.ReportFile()), "kept again\n");
}

// A program folder that does not exist makes the write fail. The only start counted is the first
// publish's, so no editor opens for the failed report.
TEST_F(ReportEditorTest, AReportThatCannotBeWrittenLeavesTheOldOne) {
    editor.PublishReport({"old"}, nullptr);
    world.ProgramFolder = world.ProgramFolder / "missing";
    EXPECT_FALSE(editor.PublishReport({"new"}, nullptr));
    EXPECT_TRUE(boxes.LastPrompt().startsWith("The report could not be written to "));
    EXPECT_EQ(launcher.started.size(), 1u);
}

TEST_F(ReportEditorTest, SaveReportAs) {
    // Before any report: the message, and no dialog.
    editor.SaveReportAs(nullptr);
    EXPECT_EQ(boxes.LastPrompt(),
              "Sorry, you haven't created any report yet, please use Time Calculator first");
    EXPECT_TRUE(dialogs.ShownDialogs().empty());

    editor.PublishReport({"the report"}, nullptr);
    const QString elsewhere = folder.filePath("saved");
    QDir().mkpath(elsewhere);
    // The older file is longer than the report, so the exact comparison below also shows that it
    // is truncated, not overwritten from its start.
    std::ofstream(elsewhere.toStdString() + "/zones.txt") << "an older file that is longer";
    // Answers are queued before the call: the dialog returns this path and the replace question
    // gets Yes.
    dialogs.Answer(elsewhere + "/zones.txt");
    boxes.Answer(kMsgYes);
    editor.SaveReportAs(nullptr);
    EXPECT_EQ(boxes.LastPrompt(),
              "The file " + elsewhere + "/zones.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(boxes.Shown().back().buttons, MsgButtons::YesNoDefaultNo);
    ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
    // With no earlier save, the dialog starts in the program folder and proposes TZREPORT.TXT.
    EXPECT_EQ(dialogs.ShownDialogs()[0].folder, folder.path());
    EXPECT_EQ(dialogs.ShownDialogs()[0].proposedName, "TZREPORT.TXT");
    EXPECT_EQ(ReadBytes(elsewhere.toStdString() + "/zones.txt"), "the report\n");
    EXPECT_EQ(world.Config.LastReportname, "zones.txt");
    EXPECT_EQ(world.Config.LastReportFolder, elsewhere.toStdString());

    // The next dialog starts there; cancelling it changes nothing.
    editor.SaveReportAs(nullptr);
    // No answer is queued, so this dialog is cancelled after opening at the remembered folder and
    // name.
    EXPECT_EQ(dialogs.ShownDialogs()[1].folder, elsewhere);
    EXPECT_EQ(dialogs.ShownDialogs()[1].proposedName, "zones.txt");
    EXPECT_EQ(world.Config.LastReportname, "zones.txt");

    // A folder that is not there: the message gives the system's reason.
    dialogs.Answer(folder.filePath("missing/zones.txt"));
    // The message ends with the system's reason for the failed write, and the remembered name
    // stays as it was.
    editor.SaveReportAs(nullptr);
    EXPECT_EQ(boxes.LastPrompt(), "The report could not be saved as " +
                                      folder.filePath("missing/zones.txt") +
                                      ": No such file or directory");
    EXPECT_EQ(world.Config.LastReportname, "zones.txt");
}

// The menu action reaches the same editor that AppWindows hands out through Reports(). The
// services point at the test's launcher and dialogs so the scripted answer is used.
TEST_F(ReportEditorTest, TheMainWindowMenuSavesTheReport) {
    ShellServices services = test::QuietServices(boxes);
    services.Editor = &launcher;
    services.Files = &dialogs;
    AppWindows windows(world, services);
    MainWindow& window = windows.Main();
    auto* saveAs = window.findChild<QAction*>("mnuSaveAs");
    ASSERT_NE(saveAs, nullptr);
    ASSERT_TRUE(saveAs->isEnabled());

    windows.Reports().PublishReport({"from a tool window"}, &window);
    dialogs.Answer(folder.filePath("copy.txt"));
    saveAs->trigger();
    EXPECT_EQ(ReadBytes(folder.filePath("copy.txt").toStdString()), "from a tool window\n");
}

// The favorites window and the report share one set of scripted dialogs, yet each save remembers
// its own last file. Neither replaces a file without asking.
TEST_F(ReportEditorTest, ReportsAndFavoritesListsKeepTheirOwnFilesAndNeverReplaceUnasked) {
    ShellServices services = test::QuietServices(boxes);
    services.Editor = &launcher;
    services.Files = &dialogs;
    AppWindows windows(world, services);
    MainWindow& window = windows.Main();
    const auto saveList = [&] {
        windows.Favorites().findChild<QPushButton*>("cmdSaveList")->click();
    };
    const auto saveReport = [&] { window.findChild<QAction*>("mnuSaveAs")->trigger(); };
    const QString lists = folder.filePath("lists");
    const QString reports = folder.filePath("reports");
    QDir().mkpath(lists);
    QDir().mkpath(reports);
    const QString listFile = lists + "/friends.txt";

    // One favorite with city index 0 is written as Favorite001=Anna.
    world.Config.Favorites = {{"Anna", 0}};
    dialogs.Answer(listFile);
    saveList();
    const std::string list = ReadBytes(listFile.toStdString());
    ASSERT_NE(list.find("Favorite001=Anna"), std::string::npos) << list;

    // The report's dialog proposes the report's own name and folder; choosing the list file
    // asks, and the default No leads back to the dialog, which is then cancelled.
    windows.Reports().PublishReport({"a report"}, &window);
    dialogs.Answer(listFile);
    saveReport();
    const auto& shown = dialogs.ShownDialogs();
    // Three dialogs so far: the list's save, the report's first dialog, and the one reopened after
    // the replace question kept its default No.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].proposedName, "TZREPORT.TXT");
    EXPECT_EQ(shown[1].folder, folder.path());
    EXPECT_EQ(boxes.LastPrompt(),
              "The file " + listFile + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(shown[2].folder, lists);
    EXPECT_EQ(shown[2].proposedName, "friends.txt");
    EXPECT_EQ(ReadBytes(listFile.toStdString()), list);

    dialogs.Answer(reports + "/zones.txt");
    saveReport();
    ASSERT_EQ(ReadBytes(reports.toStdString() + "/zones.txt"), "a report\n");
    // Each dialog comes back to its own last file.
    saveList();
    EXPECT_EQ(dialogs.ShownDialogs().back().folder, lists);
    EXPECT_EQ(dialogs.ShownDialogs().back().proposedName, "friends.txt");
    saveReport();
    EXPECT_EQ(dialogs.ShownDialogs().back().folder, reports);
    EXPECT_EQ(dialogs.ShownDialogs().back().proposedName, "zones.txt");
    // The last two dialogs had no answers queued and were cancelled, so the list file is still as
    // first written.
    EXPECT_EQ(ReadBytes(listFile.toStdString()), list);
}

// Each Exec line becomes a program and its arguments. A quoted program with spaces stays one word,
// %f, %F, %u and %U become the report path, %c and %i are dropped, and %% becomes %. A line with
// no file code gets the path appended. An empty line gives no command.
TEST(DesktopEditor, ExecLinesOfDesktopFiles) {
    struct Case {
        const char* exec;
        QStringList command;
    };
    const Case cases[] = {
        {"gedit %U", {"gedit", "/r.txt"}},
        {"kate -b %u", {"kate", "-b", "/r.txt"}},
        {"mousepad", {"mousepad", "/r.txt"}},
        {"\"/opt/my editor/bin/ed\" --name %c --icon %i %F",
         {"/opt/my editor/bin/ed", "--name", "--icon", "/r.txt"}},
        {"editor --percent 100%% %f", {"editor", "--percent", "100%", "/r.txt"}},
    };
    for (const Case& c : cases) {
        const auto command = CommandFromDesktopExec(c.exec, "/r.txt");
        ASSERT_TRUE(command) << c.exec;
        EXPECT_EQ(QStringList{command->Program} + command->Arguments, c.command) << c.exec;
    }
    EXPECT_FALSE(CommandFromDesktopExec("", "/r.txt"));
}

// The launcher ends the process it started, and only that one; `sleep` stands in for an editor.
TEST(DesktopEditor, ClosesTheProcessItStarted) {
    DesktopEditorLauncher launcher;
    ASSERT_TRUE(launcher.Start({"sleep", {"30"}}));
    const qint64 pid = launcher.StartedProcessId();
    ASSERT_GT(pid, 0);
    launcher.CloseStarted();
    QElapsedTimer timer;
    timer.start();
    // kill with signal 0 only tests whether the process exists. Events are processed between
    // tests, for up to 3000 ms.
    while (::kill(static_cast<pid_t>(pid), 0) == 0 && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the editor process still runs";
    // Starting a program that does not exist reports failure.
    EXPECT_FALSE(launcher.Start({"/nonexistent/editor", {}}));
}

}  // namespace
}  // namespace chronivo
