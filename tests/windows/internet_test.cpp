// The table update and the time synchronisation windows, against servers on 127.0.0.1 that the
// tests run themselves.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/app_windows.h"
#include "net/windows/table_info_window.h"
#include "net/windows/time_sync_window.h"
#include "places/select_zone_window.h"
#include "program_folder.h"
#include "settings/settings_file.h"
#include "shell/main_window.h"
#include "support/loopback_servers.h"
#include "support/temp_files.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

using test::ReadBytes;

namespace fs = std::filesystem;
using test::HttpAnswer;
using test::LoopbackHttpServer;
using test::LoopbackTimeServer;
using test::WaitUntil;

// Used as the world's Now, so local times and version checks do not depend on the real clock.
const SerialDate kInternetNow = SerialDate::Compose(2026, 6, 1, 12, 0, 0);

// A clock that records what it was set to, and may refuse.
class FakeClock : public SystemClock {
public:
    // Every requested time is recorded, even when the clock refuses, so tests can check what the
    // window asked for. On refusal it fills error with the system's text and returns false.
    bool SetSystemTime(SerialDate utc, std::string& error) override {
        calls.push_back(utc);
        if (refuse) error = "Operation not permitted";
        return !refuse;
    }
    std::vector<SerialDate> calls;
    bool refuse = false;
};

// A main window on a copy of the shell fixture, with its home site on a loopback server.
class Internet : public ::testing::Test {
protected:
    Internet() {
        // Each test gets its own temporary copy of the shell program folder, so downloads and
        // sorts never touch the fixtures.
        test::CopyShellProgramFolder(Folder());
        // No flags (and no UTC row below, whose flag is fixed): these tests are about the
        // tables, and the rows then need no picture archive.
        std::ofstream(Folder() / "FLAG.INF", std::ios::trunc) << "1 ZZZ:zz.gif\n";
        world.ProgramFolder = Folder();
        world.Now = [] { return kInternetNow; };
        // The server offers table version 2030a, which is not the 2026a that WriteSettings puts in
        // use. Only when the two match does the menu ask before downloading.
        site.SetFile("/files/server.inf", "ProgramVersion=2.0\nTimezonetableVersion=2030a\n");
        site.SetFile("/files/Historic.txt", NewHistoric());
        site.SetFile("/files/city.txt", NewCityList());
        // The notes file is named after the offered version. Its two lines are what the table
        // changes window lists.
        site.SetFile("/files/2030a.txt",
                     "Greenland, Nuuk: new place, UTC-2, no DST\nSecond line\n");
    }

    // The QTemporaryDir removes the folder when the test object is destroyed.
    fs::path Folder() const { return folder.path().toStdString(); }
    static std::string NewCityList() {
        // The new city list is the shipped one with a Nuuk line added. Tests look Nuuk up to tell
        // the new tables from the old ones.
        return ReadBytes(CHRONIVO_FIXTURES "/shell/city.txt") + "@ Greenland, Nuuk GRL\n";
    }
    static std::string NewHistoric() {
        return ReadBytes(CHRONIVO_FIXTURES "/shell/Historic.txt") +
               "Greenland, Nuuk\n-2:00\t-\tmax\n";
    }

    // Settings with Oslo as own place and Bergen as entry 3 in the rows, the home site, and `more`.
    void WriteSettings(const std::string& more) {
        // The home site setting points at index.html in the loopback server's /files/ folder, and
        // server.inf is then requested from that same folder.
        std::ofstream(Folder() / "timezone.ini")
            << "MyLocal=Norway, Oslo\nLocal1=Norway, Bergen\nFirstTime=0\nSelectedEntries=1,3\n"
               "TimezonetableVersion=2026a\nCHV_Server="
            << site.Url("/files/index.html") << "\n"
            << more;
    }

    std::unique_ptr<AppWindows> StartWindow(FetchLimits limits = {}) {
        ShellServices services = test::QuietServices(boxes);
        // Anything that would end the program fails the test instead.
        services.EndAtOnce = [](int) { ADD_FAILURE() << "the program ended"; };
        services.DownloadLimits = limits;
        // A 5-second time-out for time servers. The silent-server test shortens it with
        // SetTimeout.
        services.TimeSyncTimeoutMs = 5000;
        services.Clock = &clock;
        auto windows = std::make_unique<AppWindows>(world, services);
        // Start returns false when start-up fails, and the last prompt then tells why.
        EXPECT_TRUE(windows->Main().Start()) << boxes.LastPrompt().toStdString();
        return windows;
    }

    // Closes the table changes window when it shows, keeping what it listed.
    void CloseTableChangesWhenShown(QWidget& mainWindow) {
        // Trigger does not return until the download is over, and the changes window opens during
        // that call. A timer on the main window, fired by the event loop that runs meanwhile, is
        // what can reach it.
        auto* poll = new QTimer(&mainWindow);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, &mainWindow] {
            auto* info = mainWindow.findChild<QDialog*>("frmInfo");
            if (!info || !info->isVisible()) return;
            infoShown = true;
            for (int i = 0; i < info->findChild<QListWidget*>("lstChanges")->count(); ++i)
                infoLines << info->findChild<QListWidget*>("lstChanges")->item(i)->text();
            // Clicking OK closes the window. The timer then deletes itself, so only the first
            // showing is recorded.
            info->findChild<QPushButton*>("cmdOK")->click();
            poll->deleteLater();
        });
        poll->start(20);
    }

    void ExpectOldTablesInUse() {
        EXPECT_EQ(ReadBytes(Folder() / "city.txt"), ReadBytes(CHRONIVO_FIXTURES "/shell/city.txt"));
        EXPECT_EQ(ReadBytes(Folder() / "Historic.txt"),
                  ReadBytes(CHRONIVO_FIXTURES "/shell/Historic.txt"));
        EXPECT_EQ(world.Config.TimezonetableVersion, "2026a");
        // A lookup result of 0 shows that Nuuk, which only the new city list has, is not in the
        // tables in memory.
        EXPECT_EQ(world.Cities.GetCountryBinary("Greenland, Nuuk"), 0);
    }

    static void Trigger(QWidget& window, const char* action) {
        // Triggering the named QAction runs the menu command just as choosing it would.
        window.findChild<QAction*>(action)->trigger();
    }

    QTemporaryDir folder;
    World world;
    ScriptedMessageBoxes boxes;
    FakeClock clock;
    LoopbackHttpServer site;
    bool infoShown = false;
    QStringList infoLines;
};

TEST_F(Internet, TheMenuDownloadsNewerTablesRebuildsThemAndShowsTheirNotes) {
    WriteSettings("");
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    // Bergen's index in the old table is kept, so a later check can show the entry was looked up
    // again in the new one.
    const int bergenBefore = world.Entries[3].EntryCity;
    const SelectZoneWindow& list = windows->SelectList();
    CloseTableChangesWhenShown(*window);
    Trigger(*window, "mnuDownload");

    EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();
    EXPECT_EQ(world.Config.TimezonetableVersion, "2030a");
    EXPECT_EQ(ReadBytes(Folder() / "city.txt"), NewCityList());
    // The program folder's WorldMap folder keeps the shipped Historic.txt, the tables from before
    // the update.
    EXPECT_EQ(ReadBytes(Folder() / "WorldMap/Historic.txt"),
              ReadBytes(CHRONIVO_FIXTURES "/shell/Historic.txt"));
    // The tables in memory are the new ones, and the entries found their places again.
    const int nuuk = world.Cities.GetCountryBinary("Greenland, Nuuk");
    ASSERT_GT(nuuk, 0);
    EXPECT_GT(world.Cities.CityZoneLink(nuuk), 0);
    EXPECT_EQ(world.Entries[3].EntryCityName, "Norway, Bergen");
    EXPECT_EQ(world.Entries[3].EntryCity, world.Cities.GetCountryBinary("Norway, Bergen"));
    EXPECT_NE(world.Entries[3].EntryCity, bergenBefore) << "the new place sorts before Bergen";
    // The place selection list is marked to be rebuilt from the new tables.
    EXPECT_TRUE(list.ListStale());
    EXPECT_TRUE(infoShown);
    EXPECT_EQ(infoLines, QStringList({"Greenland, Nuuk: new place, UTC-2, no DST", "Second line"}));
    // The changes window that was closed is no longer counted as open.
    EXPECT_FALSE(window->State().Open.IsOpen(ToolWindowId::TableInfo));
}

TEST_F(Internet, ReadOnlyProgramFolderGetsTheNewTablesInTheDataFolder) {
    QTemporaryDir data;
    world.DataFolder = data.path().toStdString();
    WriteSettings("");
    // The settings now live only in the data folder, so that is where the program reads them and
    // writes the new tables.
    fs::rename(Folder() / "timezone.ini", world.DataFolder / "timezone.ini");
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    CloseTableChangesWhenShown(*window);
    Trigger(*window, "mnuDownload");

    EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();
    EXPECT_EQ(ReadBytes(world.DataFolder / "city.txt"), NewCityList());
    EXPECT_EQ(ReadBytes(world.DataFolder / "Historic.txt"), NewHistoric());
    // The shipped pair is what is kept to go back to; the program folder stays as it was.
    EXPECT_EQ(ReadBytes(world.DataFolder / "WorldMap/Historic.txt"),
              ReadBytes(CHRONIVO_FIXTURES "/shell/Historic.txt"));
    EXPECT_EQ(ReadBytes(Folder() / "city.txt"), ReadBytes(CHRONIVO_FIXTURES "/shell/city.txt"));
    EXPECT_FALSE(fs::exists(Folder() / "WorldMap"));
    EXPECT_GT(world.Cities.GetCountryBinary("Greenland, Nuuk"), 0);
    EXPECT_EQ(infoLines, QStringList({"Greenland, Nuuk: new place, UTC-2, no DST", "Second line"}));
}

TEST_F(Internet, TheMenuAsksBeforeDownloadingTheVersionInUseAndTellsOfANewProgram) {
    WriteSettings("");
    // The server offers program 2.1 and the very table version in use, so two boxes come, one for
    // each.
    site.SetFile("/files/server.inf", "ProgramVersion=2.1\nTimezonetableVersion=2026a\n");
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    // Scripted answers are used in the order the boxes appear: OK to the program notice, No to the
    // download question.
    boxes.Answer(kMsgOk);
    boxes.Answer(kMsgNo);
    Trigger(*window, "mnuDownload");

    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_TRUE(boxes.Shown()[0].prompt.startsWith(
        "There is a new version of this program (Chronivo ver. 2.1)"));
    EXPECT_EQ(
        boxes.Shown()[1].prompt,
        "Your version of the Time Zone Table (ver. 2026a) is the same as the file on the server. "
        "Are you sure you want to download it now?");
    EXPECT_EQ(boxes.Shown()[1].buttons, MsgButtons::YesNoDefaultNo);
    // Only server.inf was fetched. Answering No stops before any table is requested.
    EXPECT_EQ(site.Requested(), std::vector<std::string>{"/files/server.inf"});
    ExpectOldTablesInUse();
}

TEST_F(Internet, TheCheckAtStartComesEveryFifthStartAfterTheWindowIsUp) {
    // With the count at 1, this start checks the server and the count starts over at 5. With 3,
    // the start only counts down to 2.
    WriteSettings("CheckServerAt1=1\n");
    boxes.Answer(kMsgCancel);
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    // The check runs after the window is up, so the box arrives from the event loop and the test
    // must wait for it.
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Shown().empty(); }, 3000));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(
        boxes.LastPrompt(),
        "There is a new version of the Time Zone Table (ver. 2030a).\nDo you want to download it now?");
    EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(world.Config.CheckServerAt1, 5);
    // Even with the download cancelled, the WorldMap folder holds a copy of the city list,
    // Historic.txt and the settings.
    for (const char* name : {"city.txt", "Historic.txt", "timezone.ini"})
        EXPECT_TRUE(fs::exists(Folder() / "WorldMap" / name)) << name;
    ExpectOldTablesInUse();

    windows.reset();
    // The settings are reset so the second start reads only the file just written.
    world.Config = Settings{};
    WriteSettings("CheckServerAt1=3\n");
    windows = StartWindow();
    window = &windows->Main();
    ASSERT_TRUE(WaitUntil([&] { return world.Config.CheckServerAt1 == 2; }, 3000));
    // The single request is still the one from the first start.
    EXPECT_EQ(site.Requested().size(), 1u) << "no check at this start";
}

TEST_F(Internet, TheCheckAtStartSaysNothingWhenTheServerCannotBeReached) {
    // The server is stopped before the start, so its port refuses connections.
    site.Stop();
    WriteSettings("CheckServerAt1=1\n");
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    // The count starts over at 5 even though the check failed.
    ASSERT_TRUE(WaitUntil([&] { return world.Config.CheckServerAt1 == 5; }, 5000));
    // Lets any late box appear before checking that there is none.
    test::HandleEventsFor(100);
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();

    // The stopped server's port refuses: the computer is online, the server is not there.
    Trigger(*window, "mnuDownload");
    // The menu command reports the failure that the check at start kept quiet.
    EXPECT_TRUE(boxes.LastPrompt().endsWith("/server.inf failed: Connection refused."))
        << boxes.LastPrompt().toStdString();
}

TEST_F(Internet, DamagedOrStalledDownloadsLeaveTheTablesInUseAndSaySoOnce) {
    WriteSettings("");
    FetchLimits limits;
    limits.StallTimeoutMs = 1000;
    // With MaxBytes at 4096, the 5000-byte answer below is refused by size.
    limits.MaxBytes = 4096;
    auto windows = StartWindow(limits);
    MainWindow* window = &windows->Main();
    struct Case {
        const char* what;
        const char* path;
        HttpAnswer answer;
        const char* told;
    };
    const Case cases[] = {
        {"error page", "/files/Historic.txt",
         HttpAnswer::Serve("<html>Service unavailable</html>\n"), "error lines"},
        {"empty city list", "/files/city.txt", HttpAnswer::Serve(""), "no places"},
        {"stalled", "/files/city.txt", HttpAnswer::Stall(), "timed out"},
        {"too large", "/files/Historic.txt", HttpAnswer::Serve(std::string(5000, '#') + "\n"),
         "larger than 4096 bytes"},
    };
    for (const Case& c : cases) {
        // Both tables are put back before each case, so only the path named in the case is
        // damaged.
        site.SetFile("/files/Historic.txt", NewHistoric());
        site.SetFile("/files/city.txt", NewCityList());
        site.Set(c.path, c.answer);
        const std::size_t before = boxes.Shown().size();
        Trigger(*window, "mnuDownload");
        // Each failure shows exactly one box.
        ASSERT_EQ(boxes.Shown().size(), before + 1) << c.what;
        EXPECT_TRUE(boxes.LastPrompt().contains(c.told))
            << c.what << ": " << boxes.LastPrompt().toStdString();
        EXPECT_TRUE(boxes.LastPrompt().endsWith("The tables in use stay as they are.")) << c.what;
        ExpectOldTablesInUse();
        // No changes window was ever created.
        EXPECT_EQ(window->findChild<QDialog*>("frmInfo"), nullptr) << c.what;
    }
}

TEST_F(Internet, TheWholeExchangeHasADeadlineThatATrickleCannotEscape) {
    WriteSettings("");
    // A byte every 200 ms never stalls a download that allows 1 s without data.
    site.Set("/files/Historic.txt", HttpAnswer::Trickle(NewHistoric(), 200));
    FetchLimits limits;
    limits.StallTimeoutMs = 1000;
    // TotalTimeoutMs limits the whole exchange, while StallTimeoutMs only limits a gap without
    // data.
    limits.TotalTimeoutMs = 2000;
    auto windows = StartWindow(limits);
    MainWindow* window = &windows->Main();
    QElapsedTimer took;
    took.start();
    Trigger(*window, "mnuDownload");
    // The 8-second bound leaves room for a slow machine. The box text itself reports the 2-second
    // deadline.
    EXPECT_LT(took.elapsed(), 8000);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.LastPrompt().contains("did not finish within 2 seconds"))
        << boxes.LastPrompt().toStdString();
    ExpectOldTablesInUse();
}

TEST_F(Internet, AServerInfThatIsNotOneIsToldOnceAndShowsNothingOfItself) {
    WriteSettings("");
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    // The three answers are an empty file, a sign-in page and a version line of 2 MiB.
    for (const std::string& answer :
         {std::string(), std::string("<html><body>Sign in to this network</body></html>\n"),
          "ProgramVersion=" + std::string(2 * 1024 * 1024, '9') + "\n"}) {
        site.SetFile("/files/server.inf", answer);
        boxes.Clear();
        Trigger(*window, "mnuDownload");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_TRUE(boxes.LastPrompt().contains("is not a server.inf") ||
                    boxes.LastPrompt().contains("server.inf was refused: the file is larger"))
            << boxes.LastPrompt().toStdString();
        // The box stays short because the server's text is not copied into it.
        EXPECT_LT(boxes.LastPrompt().size(), 400);
        ExpectOldTablesInUse();
    }
}

TEST_F(Internet, ANewHomeSiteIsTakenForTheNextCheckAndTold) {
    WriteSettings("");
    site.SetFile("/files/server.inf",
                 "NewServer=https://mirror.test/files/\nTimezonetableVersion=2030a\n");
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    CloseTableChangesWhenShown(*window);
    Trigger(*window, "mnuDownload");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.LastPrompt(),
              "The home site has moved to https://mirror.test/files/; the next check asks there.");
    // The second request is Historic.txt on the loopback site, so this update still downloads from
    // the site in use.
    EXPECT_EQ(site.Requested()[1], "/files/Historic.txt");
    EXPECT_EQ(world.Config.TimezonetableVersion, "2030a");
    EXPECT_EQ(world.Config.ServerAddress, "https://mirror.test/files/");
}

TEST_F(Internet, TablesThatDropAPlaceInUseAreInstalledOnlyWhenTheUserAgrees) {
    WriteSettings("");
    std::string city = NewCityList();
    // Erasing the 7 characters of "Bergen\n" drops Bergen, a place an entry uses, from the new
    // list.
    city.erase(city.find("Bergen\n"), 7);
    site.SetFile("/files/city.txt", city);
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    // No to the install question; the second box then says the tables stay.
    boxes.Answer(kMsgNo);
    Trigger(*window, "mnuDownload");
    ASSERT_EQ(boxes.Shown().size(), 2u);
    const QString question = boxes.Shown()[0].prompt;
    EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::YesNoDefaultNo);
    // The question gives the count of places lost, the used ones by name, and the notes of the
    // offered version.
    EXPECT_TRUE(
        question.startsWith("The time zone tables (ver. 2030a) no longer list 1 of the 4 "
                            "places of the tables in use, among them places you use: "
                            "Norway, Bergen.\nThe notes of this version:\n"
                            "Greenland, Nuuk: new place, UTC-2, no DST\nSecond line"))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith("Install them anyway?"));
    EXPECT_TRUE(boxes.LastPrompt().endsWith("The tables in use stay as they are."));
    ExpectOldTablesInUse();
    // The entry still points at a place in the old tables.
    EXPECT_GT(world.Entries[3].EntryCity, 0);

    boxes.Clear();
    boxes.Answer(kMsgYes);
    CloseTableChangesWhenShown(*window);
    Trigger(*window, "mnuDownload");
    // This time the question is the only box.
    ASSERT_EQ(boxes.Shown().size(), 1u) << boxes.LastPrompt().toStdString();
    EXPECT_EQ(ReadBytes(Folder() / "city.txt"), city);
    EXPECT_EQ(world.Config.TimezonetableVersion, "2030a");
    EXPECT_TRUE(infoShown);
}

TEST_F(Internet, CancelInTheProgressWindowStopsTheDownload) {
    WriteSettings("");
    // The Historic answer sends a part and then stalls. The 5-second stall limit means only a
    // cancel can end it quickly.
    site.Set("/files/Historic.txt", HttpAnswer::StallAfterPart(NewHistoric()));
    FetchLimits limits;
    limits.StallTimeoutMs = 5000;
    auto windows = StartWindow(limits);
    MainWindow* window = &windows->Main();
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        auto* progress = window->findChild<QProgressDialog*>("dlgDownloadProgress");
        // The dialog's only push button is its Cancel button.
        if (progress && progress->isVisible()) progress->findChild<QPushButton*>()->click();
    });
    cancel.start(20);
    Trigger(*window, "mnuDownload");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.LastPrompt().contains("was cancelled")) << boxes.LastPrompt().toStdString();
    ExpectOldTablesInUse();
}

TEST_F(Internet, NoPlaceholderAddressIsEverAsked) {
    // No CHV_Server line is written, so the setting keeps its placeholder address.
    std::ofstream(Folder() / "timezone.ini")
        << "MyLocal=Norway, Oslo\nFirstTime=0\nSelectedEntries=1\nCheckServerAt1=1\n";
    auto windows = StartWindow();
    MainWindow* window = &windows->Main();
    // The check at start still restarts the count, without asking the placeholder address.
    ASSERT_TRUE(WaitUntil([&] { return world.Config.CheckServerAt1 == 5; }, 3000));
    EXPECT_TRUE(boxes.Shown().empty()) << "the check at start says nothing";
    Trigger(*window, "mnuDownload");
    Trigger(*window, "mnuHomePage");
    // The download and home page commands both show the same box.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const auto& box : boxes.Shown())
        EXPECT_EQ(box.prompt,
                  "No home site is set (the setting CHV_Server is \"https://chronivo.example/\").");
}

TEST(TableChangesWindow, ListsTheNotesOfTheVersionInUseOrNothing) {
    QTemporaryDir folder;
    std::ofstream(folder.path().toStdString() + "/2030a.txt") << "one\ntwo\n";
    // ReadInfoFile gives the lines of <version>.txt in the folder, and an empty list when that
    // file is missing.
    EXPECT_EQ(ReadInfoFile(folder.path().toStdString(), "2030a"), QStringList({"one", "two"}));
    EXPECT_TRUE(ReadInfoFile(folder.path().toStdString(), "2031a").isEmpty());
}

// ---- Time synchronisation ----

// The Time Protocol reply of a moment: seconds since 1900, most significant byte first.
std::string ReplyOf(SerialDate utc) {
    // Cast to 32 bits, as the Time Protocol carries only 32 bits of seconds.
    const auto count =
        static_cast<std::uint32_t>(utc.Seconds() - SerialDate::Compose(1900, 1, 1).Seconds());
    // Each shift brings one byte into the low 8 bits, and the char cast keeps just those bits.
    return {static_cast<char>(count >> 24), static_cast<char>(count >> 16),
            static_cast<char>(count >> 8), static_cast<char>(count)};
}

// kInternetNow is noon in Oslo, in summer time.
const SerialDate kUtcNow = SerialDate::Compose(2026, 6, 1, 10, 0, 0);

class TimeSync : public Internet {
protected:
    // Servers are set after the start, so they replace whatever the settings file gave. Open then
    // fills and shows the window.
    TimeSyncWindow& OpenWindow(std::vector<std::string> servers) {
        WriteSettings("");
        window_ = StartWindow();
        world.Config.TimeServers = std::move(servers);
        TimeSyncWindow& sync = window_->TimeSync();
        sync.Open();
        return sync;
    }
    static QStringList Log(QWidget& sync) {
        QStringList lines;
        auto* list = sync.findChild<QListWidget*>("lstOutput");
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    static void Sync(QWidget& sync, int serverIndex) {
        sync.findChild<QComboBox*>("cmbServers")->setCurrentIndex(serverIndex);
        // The sync runs in the background, so each test waits for its result.
        sync.findChild<QPushButton*>("cmdSyncSystemClock")->click();
    }
    // Keeps the windows alive for the whole test.
    std::unique_ptr<AppWindows> window_;
};

TEST_F(TimeSync, SetsTheClockFromTheServerAndPutsTheServerFirst) {
    // The server answers 7 seconds behind kUtcNow, so the computer's clock is 7 seconds ahead.
    LoopbackTimeServer server({ReplyOf(kUtcNow.AddSeconds(-7))});
    TimeSyncWindow& sync =
        OpenWindow({"first.invalid", "second.invalid", server.HostPort(), "fourth.invalid"});
    Sync(sync, 2);
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Shown().empty(); }, 3000));

    ASSERT_EQ(clock.calls.size(), 1u);
    // 10:00:00 minus 7 s gives 09:59:53. The log's local time reads 12:00:00 because Oslo is two
    // hours ahead in summer.
    EXPECT_EQ(clock.calls[0].ToIsoText(), "2026-06-01 09:59:53");
    EXPECT_EQ(
        Log(sync),
        QStringList({"target: " + QString::fromStdString(server.HostPort()), "opening connection",
                     "   connected to the time server", "   closing connection",
                     "   connection closed", "   beginning system clock synchronization",
                     "      system date (local) : \t2026-06-01 12:00:00",
                     "      synced date (GMT) : \t2026-06-01 09:59:53",
                     "      difference : \t-00:00:07", "      setting this system's clock",
                     "Clock synchronized successfully"}));
    // A few seconds' difference is set without asking.
    ASSERT_EQ(boxes.Shown().size(), 1u) << "no question for a few seconds";
    EXPECT_TRUE(boxes.LastPrompt().startsWith(
        "This computer's clock was 7 seconds ahead of the time server.\nThe clock was set to the "
        "server's time.\n\nTime before synchronization:\n"))
        << boxes.LastPrompt().toStdString();
    EXPECT_TRUE(boxes.LastPrompt().contains("\n\nTime after synchronization:\n"));
    // The server that answered moves to the front, and the others keep their order.
    EXPECT_EQ(world.Config.TimeServers,
              (std::vector<std::string>{server.HostPort(), "first.invalid", "second.invalid",
                                        "fourth.invalid"}));
    // The saved settings number the servers from Server01 in the new order.
    EXPECT_NE(FormatIniFile(world, 0, 0)
                  .find("Server01=" + server.HostPort() + "\nServer02=first.invalid\n"),
              std::string::npos);
}

TEST_F(TimeSync, ARefusedClockIsReportedWithAHintAndTheListStays) {
    const std::string reply = ReplyOf(kUtcNow.AddSeconds(3));
    // The four reply bytes arrive in pieces of 2, 1 and 1.
    LoopbackTimeServer server({reply.substr(0, 2), reply.substr(2, 1), reply.substr(3)});
    TimeSyncWindow& sync = OpenWindow({"first.invalid", server.HostPort()});
    clock.refuse = true;
    Sync(sync, 1);
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Shown().empty(); }, 3000));
    ASSERT_EQ(clock.calls.size(), 1u);
    EXPECT_EQ(clock.calls[0].ToIsoText(), "2026-06-01 10:00:03") << "the pieces are joined";
    EXPECT_TRUE(Log(sync).contains("Setting this system's clock failed. Clock not synchronized"));
    // The log adds the hint about clock rights to the failure.
    EXPECT_TRUE(Log(sync).contains(kClockRightsHint));
    EXPECT_TRUE(
        boxes.LastPrompt().startsWith("This computer's clock is 3 seconds behind the time "
                                      "server.\nThe clock was not changed."))
        << boxes.LastPrompt().toStdString();
    // No log line names a platform call or socket layer.
    for (const QString& line : Log(sync))
        for (const char* foreign : {"winsock", "SetSystemTime", "socket"})
            EXPECT_FALSE(line.contains(foreign, Qt::CaseInsensitive)) << line.toStdString();
    // A refused clock leaves the server order as it was.
    EXPECT_EQ(world.Config.TimeServers,
              (std::vector<std::string>{"first.invalid", server.HostPort()}));
}

TEST_F(TimeSync, ATimeMoreThanADayAwayIsSetOnlyWhenTheUserAgrees) {
    // Four zero bytes read as 2036; the 2010 reply is years behind.
    LoopbackTimeServer zeros({std::string(4, '\0')});
    LoopbackTimeServer old({test::kReply2010});
    // 86401 s is one day and one second, just over the limit, so even this asks first.
    LoopbackTimeServer dayAndASecond({ReplyOf(kUtcNow.AddSeconds(86401))});
    TimeSyncWindow& sync = OpenWindow({zeros.HostPort(), old.HostPort(), dayAndASecond.HostPort()});
    struct Case {
        int server;
        int answer;
        const char* step;
    };
    // Each case gives the server index, the answer to the question and the difference text
    // expected.
    const Case cases[] = {{0, kMsgNo, "+3537 days 20:28:16"},
                          {1, kMsgNo, "-5677 days 21:07:44"},
                          {2, kMsgYes, "+1 day 00:00:01"}};
    for (const Case& c : cases) {
        boxes.Clear();
        boxes.Answer(c.answer);
        Sync(sync, c.server);
        // Two boxes come: the question, then the report.
        ASSERT_TRUE(WaitUntil([&] { return boxes.Shown().size() == 2; }, 3000)) << c.step;
        const auto& question = boxes.Shown()[0];
        EXPECT_EQ(question.buttons, MsgButtons::YesNoDefaultNo);
        EXPECT_TRUE(question.prompt.contains(QString(c.step) + " from this computer's clock"))
            << question.prompt.toStdString();
        EXPECT_TRUE(Log(sync).contains(QString("      difference : \t") + c.step));
        EXPECT_TRUE(boxes.LastPrompt().contains("\n\nTime before synchronization:"));
    }
    // Each No leaves one log line.
    EXPECT_EQ(
        Log(sync).count("Time more than a day from the computer's clock. Clock not synchronized"),
        2);
    ASSERT_EQ(clock.calls.size(), 1u) << "only the one the user agreed to";
    // Only the agreed time is set: 10:00:00 plus 86401 s is 10:00:01 the next day.
    EXPECT_EQ(clock.calls[0].ToIsoText(), "2026-06-02 10:00:01");
}

TEST_F(TimeSync, AReplyOfFiveBytesIsRefusedAndASilentServerTimesOut) {
    LoopbackTimeServer five({test::kReply2010, "x"});
    // The silent server sends nothing at all.
    LoopbackTimeServer silent({});
    TimeSyncWindow& sync = OpenWindow({five.HostPort(), silent.HostPort()});
    Sync(sync, 0);
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Shown().empty(); }, 3000));
    EXPECT_EQ(Log(sync).last(), "Time passed not valid. Clock not synchronized");
    EXPECT_TRUE(boxes.LastPrompt().startsWith(
        "The time server's answer was no valid time. The clock was not changed."));

    // The time-out is cut to 1000 ms, so the silent server fails inside the 3-second wait.
    sync.SetTimeout(1000);
    Sync(sync, 1);
    ASSERT_TRUE(WaitUntil([&] { return Log(sync).last() == "connection closed"; }, 3000))
        << "within the 1 s time-out";
    const QStringList log = Log(sync);
    // The last seven lines: an empty separator, the target, the connection steps and two error
    // lines.
    EXPECT_EQ(log.mid(log.size() - 7),
              QStringList({"", "target: " + QString::fromStdString(silent.HostPort()),
                           "opening connection", "   connected to the time server",
                           "   error received: No answer from the time server within 1 seconds",
                           "   error received: 5", "connection closed"}));
    EXPECT_TRUE(clock.calls.empty());
    // The one box is still the first server's. The silent server adds none.
    EXPECT_EQ(boxes.Shown().size(), 1u) << "a failed exchange shows no message";
}

TEST_F(TimeSync, LoadFillsTheDefaultsOnlyIntoAnEmptyListAndAddStopsAtNinetyNine) {
    TimeSyncWindow& sync = OpenWindow({});
    auto* servers = sync.findChild<QComboBox*>("cmbServers");
    // An empty list is filled with 18 defaults, and the first one is chosen.
    EXPECT_EQ(servers->count(), 18);
    EXPECT_EQ(world.Config.TimeServers.size(), 18u);
    EXPECT_EQ(servers->currentText(), "time.nist.gov");

    QString askedPrompt, askedTitle;
    // The answers, in order, are a name, an empty text and a cancel. Only the name is added.
    std::vector<std::optional<QString>> answers = {QString("mine.example"), QString(""),
                                                   std::nullopt};
    sync.SetTextPrompt([&](const QString& prompt, const QString& title) {
        askedPrompt = prompt;
        askedTitle = title;
        auto answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    auto* add = sync.findChild<QPushButton*>("cmdAddServer");
    for (int i = 0; i < 3; ++i) add->click();
    EXPECT_EQ(askedPrompt, "Type the URL of the server, e.g. time.nist.gov");
    EXPECT_EQ(askedTitle, "Type server name");
    // 18 plus 1: the empty answer and the cancel add nothing.
    EXPECT_EQ(servers->count(), 19);
    EXPECT_EQ(world.Config.TimeServers.back(), "mine.example");
    EXPECT_EQ(servers->currentText(), "mine.example") << "the added server is the one chosen";

    // With 99 servers in the list, Add takes no hundredth.
    world.Config.TimeServers.resize(99, "x");
    sync.SetTextPrompt(
        [](const QString&, const QString&) { return std::optional<QString>("hundredth"); });
    add->click();
    EXPECT_EQ(world.Config.TimeServers.size(), 99u);

    // An opener returning false makes the window report that there are no date and time settings.
    sync.SetDateTimeOpener([] { return false; });
    sync.findChild<QPushButton*>("cmdOpenDateTime")->click();
    EXPECT_TRUE(boxes.LastPrompt().contains("no date and time settings"));
}

TEST_F(TimeSync, EscapeTheCloseBoxAndCancelCloseTheWindowWithoutAskingForAServer) {
    TimeSyncWindow& sync = OpenWindow({"first.invalid"});
    int prompts = 0;
    // Counts text prompts, so any way of closing that asked for a server would show.
    sync.SetTextPrompt([&](const QString&, const QString&) {
        ++prompts;
        return std::optional<QString>();
    });
    const std::function<void()> ways[] = {
        [&] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&sync, &escape);
        },
        [&] { sync.close(); },
        [&] { sync.findChild<QPushButton*>("cmdCancel")->click(); },
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        // The window is opened again before each way of closing it.
        sync.Open();
        ASSERT_TRUE(sync.isVisible());
        ways[way]();
        EXPECT_FALSE(sync.isVisible()) << way;
    }
    EXPECT_EQ(prompts, 0);
}

}  // namespace
}  // namespace chronivo
