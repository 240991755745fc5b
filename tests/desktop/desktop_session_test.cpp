#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QWindow>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/app_windows.h"
#include "shell/main_window.h"
#include "status_notifier_watcher.h"
#include "ui/message_boxes.h"
#include "windows/window_test_support.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

using test::WaitUntil;

bool Shown(const QWidget* window) {
    return window && window->isVisible() && window->windowHandle() &&
           window->windowHandle()->isExposed();
}

// Whether a picture of a window holds more than its background: some text or frame was drawn.
bool HasContent(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) {
            colours.insert(picture.pixel(x, y));
            if (colours.size() > 2) return true;
        }
    return false;
}

// The PC clock of the tests: it moves on one second at every reading.
const SerialDate kStart = SerialDate::Compose(2024, 7, 1, 12, 0, 0);

// Settings that keep a run off the network and free of first-start questions, with the main
// window's position from an earlier run.
const char kQuietSettings[] =
    "MyLocal=Japan, Tokyo\nSelectedEntries=1\nFirstTime=0\nUseAutomaticDownload=0\n"
    "CHV_Server=http://127.0.0.1:9/\nMainTop=1500\nMainLeft=3000\n";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped tables in a program folder of the test's own, with quiet settings.
void MakeProgramFolder(const fs::path& folder, const fs::path& executable = {}) {
    const fs::path build = CHRONIVO_BUILD_FOLDER;
    for (const char* table :
         {"city.txt", "Historic.txt", "FLAG.INF", "FLAG.ZIP", "zone-ids.txt", "WorldMap"})
        fs::copy(build / table, folder / table, fs::copy_options::recursive);
    if (!executable.empty()) fs::copy(executable, folder / executable.filename());
    std::ofstream(folder / "timezone.ini") << kQuietSettings;
}

// A main window on a copy of the shipped tables, as the program makes it, with ways out that
// only count so that the test process lives on.
class DesktopSession : public ::testing::Test, protected test::CountedWaysOut {
protected:
    DesktopSession() {
        MakeProgramFolder(folder.path().toStdString());
        world.ProgramFolder = folder.path().toStdString();
        world.Now = [this] { return kStart.AddSeconds(clockReadings++); };
        world.UtcNow = [this] { return kStart.AddSeconds(clockReadings - 9 * 3600); };
        world.SystemTimeZone = std::make_shared<test::FixedSystemZone>("Asia/Tokyo", 9 * 3600);
    }

    ShellServices Services() {
        ShellServices services = CountedWaysOut::Services();
        // As the program finds out whether the desktop shows tray icons.
        const ShellServices desktop = ShellServices::ForDesktop(boxes);
        services.TrayAvailable = desktop.TrayAvailable;
        services.TrayStillShown = desktop.TrayStillShown;
        return services;
    }

    // Saves a picture of `window` where the session script asks for them, for a person to look
    // at; returns the picture.
    static QImage Picture(QWidget& window, const QString& name) {
        const QImage picture = window.grab().toImage();
        const QString folder = qEnvironmentVariable("CHRONIVO_SCREENSHOT_DIR");
        if (!folder.isEmpty()) picture.save(QDir(folder).filePath(name + ".png"));
        return picture;
    }

    // The whole screen as the compositor shows it, beside the windows' own pictures; taken when
    // Weston's screenshooter is installed (Debian's weston package has it).
    static void ScreenshotOfTheCompositor() {
        const QString folder = qEnvironmentVariable("CHRONIVO_SCREENSHOT_DIR");
        if (folder.isEmpty() || QStandardPaths::findExecutable("weston-screenshooter").isEmpty())
            return;
        QProcess shooter;
        shooter.setWorkingDirectory(folder);
        shooter.start("weston-screenshooter", {});
        WaitUntil([&] { return shooter.state() == QProcess::NotRunning; }, 10000);
    }

    QTemporaryDir folder;
    World world;
    int clockReadings = 0;
};

// ---- Under a Wayland compositor ----

TEST_F(DesktopSession, MainWindowAndTwoToolWindowsShowOverWaylandAndTheProgramEndsCleanly) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return Shown(&window); }, 5000));

    for (const char* action : {"mnuTimeCalculator", "mnuCalendar"}) {
        QAction* open = window.findChild<QAction*>(action);
        ASSERT_NE(open, nullptr) << action;
        open->trigger();
    }
    for (const char* name : {"frmEnterMyTime", "frmCalendar"}) {
        auto* tool = window.findChild<QWidget*>(name);
        ASSERT_TRUE(WaitUntil([&] { return Shown(tool); }, 5000)) << name;
        // A Wayland compositor places a window itself; one that belongs to the main window is
        // placed over it.
        EXPECT_EQ(tool->windowHandle()->transientParent(), window.windowHandle()) << name;
        EXPECT_TRUE(HasContent(Picture(*tool, QString("wayland-") + name))) << name;
    }
    EXPECT_TRUE(HasContent(Picture(window, "wayland-frmTimeZone")));
    ScreenshotOfTheCompositor();
    EXPECT_TRUE(boxes.LastPrompt().isEmpty()) << boxes.LastPrompt().toStdString();

    window.close();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(endCodes.empty());
    // The compositor reports no window position; the saved one stays for a later start.
    const std::string settings = ReadFile(world.ProgramFolder / "timezone.ini");
    EXPECT_NE(settings.find("MainTop=1500\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("MainLeft=3000\n"), std::string::npos) << settings;
}

// ---- The tray icon over D-Bus ----

TEST_F(DesktopSession, TrayIconRegistersWithTheHostAndItsActivationRestoresTheMainWindow) {
    auto host = std::make_unique<test::StatusNotifierWatcher>();
    test::StatusNotifierWatcher& watcher = *host;
    ASSERT_TRUE(watcher.Start());
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return Shown(&window); }, 5000));
    ASSERT_TRUE(
        WaitUntil([&] { return watcher.RegisteredStatusNotifierItems().size() == 1; }, 5000));
    // The icon the host draws, at any scale, comes from a picture at least as large.
    EXPECT_EQ(window.TrayIcon()->icon().actualSize(QSize(256, 256)), QSize(256, 256));

    // Minimised, the clock lives in the tray only...
    window.showMinimized();
    ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }, 5000));
    // ...and a click on its icon brings it back.
    ASSERT_TRUE(watcher.ActivateFirstItem());
    EXPECT_TRUE(WaitUntil([&] { return window.isVisible() && !window.isMinimized(); }, 5000));
    EXPECT_FALSE(window.State().FirstTrayRestore);

    // The tray's host leaves (the desktop shell restarts): minimising no longer hides the
    // window, which nothing could then bring back.
    host.reset();
    ASSERT_TRUE(WaitUntil([] { return !QSystemTrayIcon::isSystemTrayAvailable(); }, 5000));
    window.showMinimized();
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(window.isVisible()) << "hidden into a tray that is gone";

    window.close();
    EXPECT_EQ(quits, 1);
}

TEST_F(DesktopSession, WithoutATrayMinimisingKeepsTheMainWindowWithinReach) {
    // No host on this bus and no XEmbed tray under Wayland.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    AppWindows windows(world, Services());
    MainWindow& window = windows.Main();
    ASSERT_TRUE(window.Start()) << boxes.LastPrompt().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return Shown(&window); }, 5000));

    window.showMinimized();
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(window.isVisible()) << "hidden with no tray icon to bring it back";
    window.close();
    EXPECT_EQ(quits, 1);
}

// The program itself: started on a program folder of its own, it comes up under the session's
// compositor, its tray icon registers, and a request to end runs the shutdown.
TEST(DesktopProgram, StartsRegistersItsTrayIconAndEndsOnRequest) {
    test::StatusNotifierWatcher watcher;
    ASSERT_TRUE(watcher.Start());
    QTemporaryDir folder;
    const fs::path program = folder.path().toStdString();
    MakeProgramFolder(program, CHRONIVO_APP);

    QProcess chronivo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder.path());
    environment.insert("XDG_DATA_HOME", folder.path() + "/data");
    environment.insert("XDG_CONFIG_HOME", folder.path() + "/config");
    chronivo.setProcessEnvironment(environment);
    chronivo.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto settingsTime = fs::last_write_time(program / "timezone.ini");
    chronivo.start(QString::fromStdString((program / "chronivo").string()), {});
    ASSERT_TRUE(chronivo.waitForStarted(5000));

    EXPECT_TRUE(
        WaitUntil([&] { return watcher.RegisteredStatusNotifierItems().size() == 1; }, 15000));
    EXPECT_TRUE(watcher.ActivateFirstItem());
    WaitUntil([] { return false; }, 300);
    ASSERT_EQ(chronivo.state(), QProcess::Running);

    ASSERT_GT(chronivo.processId(), 0);  // never kill(0): that would end the test's own group
    ::kill(static_cast<pid_t>(chronivo.processId()), SIGTERM);
    ASSERT_TRUE(chronivo.waitForFinished(10000));
    EXPECT_EQ(chronivo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(chronivo.exitCode(), 0);
    // The shutdown wrote the settings.
    EXPECT_NE(fs::last_write_time(program / "timezone.ini"), settingsTime);
}

}  // namespace
}  // namespace chronivo
