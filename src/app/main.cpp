#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_windows.h"
#include "base/app_folders.h"
#include "engine/world.h"
#include "platform/qt_system_zone.h"
#include "platform/termination_signal.h"
#include "shell/main_window.h"
#include "shell/single_instance.h"
#include "ui/app_info.h"
#include "ui/message_boxes.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
    // First of all, so that a request to end that comes during start-up runs the shutdown.
    chronivo::TerminationSignal::InstallHandlers();

    QApplication app(argc, argv);
    QApplication::setApplicationName(chronivo::kAppTitle);
    // The menu entry installed as chronivo.desktop, by which the desktop finds the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("chronivo"));
    // The clock lives on in the tray while its window is hidden; only the shutdown handling
    // ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    chronivo::World world;
    // The shipped tables beside the executable (a build folder) or in ../share/chronivo (an
    // installed program); the program's own files go to the user's data folder when the
    // program folder is read-only.
    const chronivo::AppFolders folders = chronivo::ResolveAppFoldersOfExecutable();
    world.ProgramFolder = folders.Program;
    if (folders.Separate()) world.DataFolder = folders.Data;
    if (!folders.Problem.empty()) std::fprintf(stderr, "chronivo: %s\n", folders.Problem.c_str());
    world.FolderProblem = folders.Problem;
    // The windows speak the system's language when Chronivo has a translation for it; this comes
    // before any window is built, since captions are set as windows are made.
    chronivo::InstallTranslations(
        app, QString::fromStdString((folders.Program / chronivo::kTranslationsFolder).string()),
        QLocale::system());
    // A second start on the same settings brings the running program forward instead.
    chronivo::SingleInstance instance(world.WriteFolder());
    if (!instance.Claim()) {
        std::fprintf(stderr, "chronivo: already running on the settings in %s; brought forward\n",
                     world.WriteFolder().string().c_str());
        return 0;
    }
    chronivo::RecoverInterruptedWrites(folders);
    world.Now = chronivo::PcClockNow;
    world.UtcNow = chronivo::UtcClockNow;
    // CHRONIVO_CLOCK_AT="YYYY-MM-DD hh:mm:ss" (UTC) starts the clocks at that moment, from where
    // they run on with the computer's clock: for pictures and demonstrations of a chosen day.
    // The computer's clock itself is never touched.
    if (const char* at = std::getenv("CHRONIVO_CLOCK_AT"); at && *at) {
        chronivo::SerialDate start;
        if (chronivo::ParseIsoText(at, start)) {
            const std::int64_t shift = start.Seconds() - chronivo::UtcClockNow().Seconds();
            world.Now = [shift] { return chronivo::PcClockNow().AddSeconds(shift); };
            world.UtcNow = [shift] { return chronivo::UtcClockNow().AddSeconds(shift); };
        } else {
            std::fprintf(stderr, "chronivo: CHRONIVO_CLOCK_AT is not \"YYYY-MM-DD hh:mm:ss\": %s\n",
                         at);
        }
    }
    world.SystemTimeZone = std::make_shared<chronivo::QtSystemZone>();
    // The user's decimal separator: the sixth character of 1234 written with grouping and two
    // decimals ("1,234.00").
    const QString sample = QLocale().toString(1234.0, 'f', 2);
    if (sample.size() >= 6 && sample[5].unicode() < 128)
        world.DecimalSeparator = sample[5].toLatin1();

    chronivo::QtMessageBoxes boxes;
    chronivo::ShellServices services = chronivo::ShellServices::ForDesktop(boxes);
    // A shutdown during start-up (a signal while a start-up message is up) comes before the
    // event loop that quit() would end: the settings are written by then, so the program ends
    // at once instead of starting the clocks.
    bool mainLoopRunning = false;
    services.Quit = [&mainLoopRunning] {
        if (mainLoopRunning) {
            QCoreApplication::quit();
            return;
        }
        std::fflush(nullptr);
        std::_Exit(0);
    };
    chronivo::AppWindows windows(world, std::move(services));
    chronivo::MainWindow& window = windows.Main();
    chronivo::TerminationSignal termination;
    QObject::connect(&termination, &chronivo::TerminationSignal::Received, &window,
                     &chronivo::MainWindow::Shutdown);
    // As a click on the tray icon: the tool window in use, or the main window.
    QObject::connect(&instance, &chronivo::SingleInstance::ComeForward, &window,
                     [&window] { window.HandleTrayActivation(QSystemTrayIcon::Trigger); });

    if (!window.Start()) return 1;
    QTimer::singleShot(0, [&mainLoopRunning] { mainLoopRunning = true; });
    return app.exec();
}
