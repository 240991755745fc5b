#include <QApplication>
#include <QDateTime>

#include "engine/world.h"
#include "platform/termination_signal.h"
#include "shell/app_info.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"

namespace {

// The PC clock: the system's local wall-clock time, to the second.
chronivo::SerialDate LocalTimeNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return chronivo::SerialDate::Compose(date.year(), date.month(), date.day(), time.hour(),
                                         time.minute(), time.second());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(chronivo::kAppTitle);
    // The clock lives on in the tray while its window is hidden; only the shutdown handling
    // ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    chronivo::World world;
    world.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    world.Now = LocalTimeNow;

    chronivo::QtMessageBoxes boxes;
    chronivo::MainWindow window(world, chronivo::ShellServices::ForDesktop(boxes));
    chronivo::TerminationSignal termination;
    QObject::connect(&termination, &chronivo::TerminationSignal::Received, &window,
                     &chronivo::MainWindow::Shutdown);

    if (!window.Start()) return 1;
    return app.exec();
}
