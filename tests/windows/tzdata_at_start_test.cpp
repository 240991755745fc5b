// The main window takes the computer's tz database after it comes up when that is a newer
// release than the tables: a small tz source compiled with zic stands for the computer's, given
// to the window as its zoneinfo folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/app_windows.h"
#include "import/tz_import.h"
#include "platform/editor_launcher.h"
#include "shell/main_window.h"
#include "support/gui_test_base.h"
#include "support/temp_files.h"
#include "support/zic.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

using test::ReadBytes;

namespace fs = std::filesystem;
using test::WaitUntil;

// The fixture's tz source and its copies of the three table files; each test copies the tables
// from here and compiles or truncates the source from here.
const fs::path kTzFixture = fs::path(CHRONIVO_FIXTURES) / "tzimport";

// Reads the three table files into a map keyed by file name, so comparing two snapshots shows
// whether any table file's bytes changed between them.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : {"city.txt", "Historic.txt", "zone-ids.txt"})
        files[name] = ReadBytes(folder / name);
    return files;
}

// Each test gets its own temporary folder holding "tables" (the program folder, filled from the
// fixture) and "zoneinfo" (the computer's database). The World and the scripted boxes outlive the
// windows built on them in each test.
class TzdataAtStart : public ::testing::Test {
protected:
    TzdataAtStart() {
        tables = folder.path().toStdString() + "/tables";
        zoneinfo = folder.path().toStdString() + "/zoneinfo";
        fs::create_directories(tables);
        for (const char* f : {"city.txt", "zone-ids.txt", "Historic.txt"})
            fs::copy_file(kTzFixture / f, tables / f);
        std::ofstream(tables / "FLAG.INF");  // no flags
        world.ProgramFolder = tables;
        world.Now = [] { return SerialDate::Compose(2024, 6, 1, 12, 0, 0); };
        // A fixed system zone keeps the tests from depending on the time zone of the machine that
        // runs them.
        world.SystemTimeZone = std::make_shared<test::FixedSystemZone>("America/Testtown", 10800);
    }

    // The computer's database: the fixture's source (release 2099a), compiled unless `broken`,
    // in which case the source is cut short and nothing is compiled.
    void MakeZoneinfo(bool broken) {
        fs::create_directories(zoneinfo);
        const std::string source = ReadBytes(kTzFixture / "tzdata.zi");
        // The broken source keeps only the text up to a point just past the "Z America/Testtown"
        // marker, and no zic run follows, so the import has no usable database and must refuse.
        if (broken) {
            std::ofstream(zoneinfo / "tzdata.zi", std::ios::binary)
                << source.substr(0, source.find("Z America/Testtown") + 22);
            return;
        }
        // Both the compiled zones and the source file are placed in zoneinfo, so the window sees
        // the same layout as a real system folder.
        test::CompileZones(kTzFixture / "tzdata.zi", zoneinfo);
        fs::copy_file(kTzFixture / "tzdata.zi", zoneinfo / "tzdata.zi");
    }

    // Table version 2000a is older than the fixture's 2099a, which is what makes the window offer
    // or take the newer database; `extra` lets a test append option lines such as
    // CHV_FollowSystemTzdata=0.
    void WriteSettings(const std::string& extra) {
        std::ofstream(world.WriteFolder() / "timezone.ini")
            << "MyLocal=Testland, North\nSelectedEntries=1,2\nTimezonetableVersion=2000a\n"
            << extra;
    }

    // Points the window at the fixture's zoneinfo and zone id rather than the real system's,
    // routes prompts to the scripted boxes and editor launches to the recording launcher.
    ShellServices Services() {
        ShellServices services = test::QuietServices(boxes);
        services.Editor = &launcher;
        services.SystemZoneId = "America/Testtown";
        services.SystemZoneinfo = zoneinfo;
        return services;
    }

    // Starts the window and waits until it is up and any import has finished.
    void StartAndSettle(MainWindow& window) {
        // On failure the last prompt shown is printed, since a refused start usually explains
        // itself in a message box.
        ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 5000));
        // The import starts after the window comes up, so events are handled briefly first;
        // polling TzdataImportRunning at once could see false before the import has begun and
        // settle too early.
        test::HandleEventsFor(100);
        ASSERT_TRUE(WaitUntil([&] { return !window.TzdataImportRunning(); }, 30000));
        test::HandleEventsFor(50);
    }

    QTemporaryDir folder;
    fs::path tables, zoneinfo;
    World world;
    ScriptedMessageBoxes boxes;
    test::RecordingLauncher launcher;
};

TEST_F(TzdataAtStart, NewerDatabaseIsTakenAndSaidSoWithItsChanges) {
    MakeZoneinfo(false);
    WriteSettings("");
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start());
    // Read right after Start, before the import has finished, so this is the entry's index in the
    // old tables; the later check compares it against the index of the same place in the new
    // tables.
    const int ownBefore = world.Entries[kOwnEntry].EntryCity;
    const std::string historicBefore = ReadBytes(tables / "Historic.txt");
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }, 5000));
    ASSERT_TRUE(WaitUntil(
        [&] { return window.findChild<QLabel*>("lblTzdataNotice")->isVisibleTo(&window); }, 30000));

    EXPECT_EQ(window.findChild<QLabel*>("lblTzdataNotice")->text().toStdString(),
              "Time-zone tables updated from 2000a to 2099a (this computer's time-zone "
              "database): 5 zones changed");
    // The update is reported only through the label: no message box prompt may contain
    // "time-zone".
    for (const auto& shown : boxes.Shown())
        EXPECT_EQ(shown.prompt.indexOf("time-zone"), -1) << "the notice is no message box";
    EXPECT_EQ(TablesTzRelease(tables), "2099a");
    EXPECT_NE(ReadBytes(tables / "Historic.txt"), historicBefore);
    EXPECT_EQ(world.Config.TimezonetableVersion, "2099a");
    // The tables in memory are the new ones and the entries point into them again.
    EXPECT_GT(ownBefore, 0);
    EXPECT_EQ(world.Entries[kOwnEntry].EntryCity, world.Cities.GetCountryBinary("Testland, North"));
    EXPECT_EQ(world.Entries[kOwnEntry].EntryCityName, "Testland, North");

    auto* changes = window.findChild<QPushButton*>("cmdTzdataChanges");
    ASSERT_TRUE(changes->isVisibleTo(&window));
    // The changes button writes TZREPORT.TXT into the write folder; the report must name both
    // releases and at least one changed place.
    changes->click();
    const std::string report = ReadBytes(world.WriteFolder() / "TZREPORT.TXT");
    EXPECT_NE(report.find("from 2000a to 2099a"), std::string::npos) << report;
    EXPECT_NE(report.find("Testland, Old: "), std::string::npos) << report;

    window.findChild<QPushButton*>("cmdTzdataNoticeHide")->click();
    EXPECT_FALSE(window.findChild<QLabel*>("lblTzdataNotice")->isVisibleTo(&window));
}

// A program installed read-only: the new tables go to the user's data folder beside it.
TEST_F(TzdataAtStart, ReadOnlyInstallGetsTheNewTablesInItsDataFolder) {
    MakeZoneinfo(false);
    const fs::path data = folder.path().toStdString() + "/data";
    fs::create_directories(data);
    // With a data folder set, the imported tables go there and the program folder stays as
    // shipped, which the snapshot comparison and TableFile below check.
    world.DataFolder = data;
    WriteSettings("");
    const auto shipped = Snapshot(tables);
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    StartAndSettle(window);

    EXPECT_EQ(Snapshot(tables), shipped);
    EXPECT_EQ(TablesTzRelease(data), "2099a");
    EXPECT_EQ(world.TableFile("Historic.txt"), data / "Historic.txt");
    EXPECT_EQ(world.Config.TimezonetableVersion, "2099a");
}

TEST_F(TzdataAtStart, RefusalSaysWhyAndKeepsTheTables) {
    MakeZoneinfo(true);
    const fs::path data = folder.path().toStdString() + "/data";
    fs::create_directories(data);
    world.DataFolder = data;
    WriteSettings("");
    const auto before = Snapshot(tables);
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    StartAndSettle(window);

    auto* notice = window.findChild<QLabel*>("lblTzdataNotice");
    ASSERT_TRUE(notice->isVisibleTo(&window));
    // rfind with position 0 can only match at the start, so comparing its result with 0 is a
    // prefix check; the reason for the refusal follows the prefix and varies.
    EXPECT_EQ(notice->text().toStdString().rfind(
                  "This computer's time-zone database 2099a was not taken, the tables stay at "
                  "2000a: ",
                  0),
              0u)
        << notice->text().toStdString();
    // A refused import has no changes to report, so the changes button stays hidden.
    EXPECT_FALSE(window.findChild<QPushButton*>("cmdTzdataChanges")->isVisibleTo(&window));
    EXPECT_EQ(Snapshot(tables), before);
    // The refusal must not leave partial table files in the data folder, or the program would
    // prefer them over the shipped ones.
    for (const char* name : {"city.txt", "Historic.txt", "zone-ids.txt"})
        EXPECT_FALSE(fs::exists(data / name)) << name << ": the shipped tables stay in use";
    EXPECT_EQ(world.Config.TimezonetableVersion, "2000a");
}

TEST_F(TzdataAtStart, OptionOffLeavesTheTablesAndNamesThemInTheMismatch) {
    MakeZoneinfo(false);
    WriteSettings("CHV_FollowSystemTzdata=0\n");
    const auto before = Snapshot(tables);
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    StartAndSettle(window);

    EXPECT_FALSE(world.Config.FollowSystemTzdata);
    EXPECT_FALSE(window.findChild<QLabel*>("lblTzdataNotice")->isVisibleTo(&window));
    EXPECT_EQ(Snapshot(tables), before);
    // Entry 1 is the place of the system's zone, so only the older tables can make it differ.
    auto* mismatch = window.findChild<QLabel*>("lblZoneMismatch");
    ASSERT_TRUE(mismatch->isVisibleTo(&window));
    EXPECT_EQ(mismatch->text().toStdString(), "Entry 1: tables older than this computer's 2099a");
    EXPECT_NE(mismatch->toolTip().toStdString().find("(2000a) are older than this computer's "
                                                     "time-zone database (2099a)"),
              std::string::npos);
}

TEST_F(TzdataAtStart, DownloadMenuOffersTheNewerDatabase) {
    MakeZoneinfo(false);
    WriteSettings("CHV_FollowSystemTzdata=0\n");
    const auto before = Snapshot(tables);
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    StartAndSettle(window);
    auto* download = window.findChild<QAction*>("mnuDownload");
    ASSERT_NE(download, nullptr);

    // Counting first makes the check below prove that exactly one new box came from this trigger.
    const std::size_t shownBefore = boxes.Shown().size();
    // Cancel must leave everything alone: no import starts and the tables keep their bytes.
    boxes.Answer(kMsgCancel);
    download->trigger();
    ASSERT_EQ(boxes.Shown().size(), shownBefore + 1);
    EXPECT_NE(boxes.LastPrompt().toStdString().find(
                  "This computer's time-zone database (2099a) is newer than the time zone "
                  "tables (2000a)."),
              std::string::npos);
    EXPECT_FALSE(window.TzdataImportRunning());
    EXPECT_EQ(Snapshot(tables), before);

    // Yes starts the same import as at start-up, so the wait, the new release and the shown notice
    // match the automatic case.
    boxes.Answer(kMsgYes);
    download->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !window.TzdataImportRunning(); }, 30000));
    test::HandleEventsFor(50);
    EXPECT_EQ(TablesTzRelease(tables), "2099a");
    EXPECT_TRUE(window.findChild<QLabel*>("lblTzdataNotice")->isVisibleTo(&window));
}

}  // namespace
}  // namespace chronivo
