#include "shell/flag_loading.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include "base/fatal_error.h"
#include "data/sort_file.h"

namespace chronivo {
namespace {

// The hourglass for the time the files are being sorted, restored also when sorting fails.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

std::string FlagSortingMessage(const FlagOrderBreak& orderBreak) {
    return QCoreApplication::translate(
               "chronivo::FlagLoading",
               "There was a sorting error in the FLAG.INF file, '%1' should be before '%2'. This "
               "could happen if the sorting order is different in your computer than the authors "
               "computer. Click OK and the files will be sorted automatically.")
        .arg(QString::fromStdString(orderBreak.CurrentKey),
             QString::fromStdString(orderBreak.PreviousKey))
        .toStdString();
}

bool InitializeFlags(World& world, MessageBoxes& boxes, QWidget* mainWindow) {
    world.Flags.Clear();
    bool sortedOnce = false;
    for (;;) {
        // A sorted copy in the data folder comes before the shipped file.
        std::optional<std::filesystem::path> file;
        if (!world.DataFolder.empty()) file = FindFlagFile(world.DataFolder);
        if (!file) file = FindFlagFile(world.ProgramFolder);
        // The error boundary shows these texts in the program's fatal box and ends the program;
        // showing them here as well would put up two boxes.
        if (!file)
            throw AbortError("Fatal error trying to read the flags from " +
                             (world.ProgramFolder / kFlagFileName).string());

        FlagFileReading reading = ReadFlagFile(*file);
        if (!reading.OutOfOrder) {
            world.Flags = std::move(reading.Flags);
            return sortedOnce;
        }
        if (sortedOnce) throw AbortError("Unexpected sorting error, the program terminates");

        boxes.Inform(mainWindow, QString::fromStdString(FlagSortingMessage(*reading.OutOfOrder)));
        {
            WaitCursor hourglass;
            SortAllFiles(world.ProgramFolder, world.DataFolder);
        }
        sortedOnce = true;
    }
}

}  // namespace chronivo
