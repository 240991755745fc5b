#include <QApplication>
#include <QLocale>
#include <memory>

#include "engine/world.h"
#include "platform/qt_system_zone.h"
#include "platform/termination_signal.h"
#include "shell/app_info.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(chronivo::kAppTitle);
    // The clock lives on in the tray while its window is hidden; only the shutdown handling
    // ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    chronivo::World world;
    world.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    world.Now = chronivo::PcClockNow;
    world.UtcNow = chronivo::UtcClockNow;
    world.SystemTimeZone = std::make_shared<chronivo::QtSystemZone>();
    // The user's decimal separator: the sixth character of 1234 written with grouping and two
    // decimals ("1,234.00").
    const QString sample = QLocale().toString(1234.0, 'f', 2);
    if (sample.size() >= 6 && sample[5].unicode() < 128) world.DecimalSeparator = sample[5].toLatin1();

    chronivo::QtMessageBoxes boxes;
    chronivo::MainWindow window(world, chronivo::ShellServices::ForDesktop(boxes));
    chronivo::TerminationSignal termination;
    QObject::connect(&termination, &chronivo::TerminationSignal::Received, &window,
                     &chronivo::MainWindow::Shutdown);

    if (!window.Start()) return 1;
    return app.exec();
}
