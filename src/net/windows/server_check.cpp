#include "net/windows/server_check.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>
#include <system_error>

#include "base/atomic_file.h"
#include "engine/world.h"
#include "net/windows/table_info_window.h"
#include "settings/settings_file.h"
#include "ui/app_info.h"
#include "ui/engine_texts.h"
#include "ui/message_boxes.h"
#include "ui/window_hub.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

// The updater's messages are written in English (the command line shows them as they are); the
// windows show them in the user's language.
QString Translated(const QString& message) {
    return EngineText(message.toStdString());
}

// Questions and messages over the main window; a progress window for the table files.
class WindowDialogue : public UpdateDialogue {
public:
    WindowDialogue(MessageBoxes& boxes, QWidget* mainWindow)
        : boxes_(boxes), mainWindow_(mainWindow) {}
    ~WindowDialogue() override { DownloadsDone(); }

    void ShowNewProgram(const QString& message) override {
        boxes_.Inform(mainWindow_, Translated(message));
    }
    bool Ask(TableQuestion question, const QString& text) override {
        if (question == TableQuestion::AskSameVersion)
            return boxes_.AskYesNo(mainWindow_, Translated(text));
        return boxes_.AskOkCancel(mainWindow_, Translated(text));
    }
    void ShowFailure(const QString& message) override {
        DownloadsDone();
        boxes_.Inform(mainWindow_, Translated(message));
    }
    void ShowNotice(const QString& message) override {
        boxes_.Inform(mainWindow_, Translated(message));
    }
    bool AcceptDroppedPlaces(const QString& text) override {
        return boxes_.AskYesNo(mainWindow_, Translated(text));
    }
    void DownloadStarted(const QString& file, std::function<void()> cancel) override {
        // The small version file comes without a window: the check at start stays unseen
        // unless there is something to tell.
        if (file == kServerFileName) return;
        if (!progress_) {
            progress_ = new QProgressDialog(mainWindow_);
            progress_->setObjectName("dlgDownloadProgress");
            progress_->setWindowTitle(kAppTitle);
            progress_->setWindowModality(Qt::WindowModal);
            progress_->setMinimumDuration(0);
            progress_->setAutoReset(false);
            progress_->setAutoClose(false);
        }
        QObject::disconnect(progress_, &QProgressDialog::canceled, &this_, nullptr);
        QObject::connect(progress_, &QProgressDialog::canceled, &this_, std::move(cancel));
        progress_->setLabelText(
            QCoreApplication::translate("chronivo::ServerCheck", "Downloading %1 ...").arg(file));
        progress_->setRange(0, 0);
        progress_->show();
    }
    void Progress(qint64 received, qint64 total) override {
        if (!progress_ || total <= 0) return;
        progress_->setMaximum(static_cast<int>(std::min<qint64>(total, INT_MAX)));
        progress_->setValue(static_cast<int>(std::min(received, total)));
    }
    void DownloadsDone() override {
        if (!progress_) return;
        // Hidden now: the deletion waits for an outer event loop, and the changes window's own
        // loop comes first.
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }

private:
    MessageBoxes& boxes_;
    QWidget* mainWindow_;
    QPointer<QProgressDialog> progress_;
    // The receiver of the Cancel button's signal, so that each download's connection can go.
    QObject this_;
};

// The places the clocks and the favorites name.
std::vector<std::string> PlacesInUse(const World& world) {
    std::vector<std::string> names;
    for (int entry = 1; entry < static_cast<int>(world.Entries.size()); ++entry)
        if (entry != kUtcEntry && !world.Entries[entry].EntryCityName.empty())
            names.push_back(world.Entries[entry].EntryCityName);
    for (const Favorite& favorite : world.Config.Favorites)
        if (favorite.CityIndex > 0 && favorite.CityIndex <= world.Cities.CityCount())
            names.emplace_back(world.Cities.Name(favorite.CityIndex));
    return names;
}

}  // namespace

ServerCheck::ServerCheck(World& world, WindowHub& host, MessageBoxes& boxes,
                         std::function<void()> rebuildTables)
    : world_(world), host_(host), boxes_(boxes), rebuildTables_(std::move(rebuildTables)) {}

UpdateOutcome ServerCheck::Run(bool manual) {
    QWidget* mainWindow = host_.MainWindowWidget();
    WindowDialogue dialogue(boxes_, mainWindow);
    TableUpdater updater(network_, world_.WriteFolder(), limits_, world_.ProgramFolder);
    updater.SetPlacesInUse(PlacesInUse(world_));
    const UpdateOutcome outcome =
        updater.Run(world_.Config, world_.Config.ProgramVersion, manual, dialogue, world_.Now());
    if (outcome.Outcome != UpdateOutcome::Result::Updated) return outcome;

    rebuildTables_();
    TableInfoWindow changes(world_.WriteFolder(), world_.Config.TimezonetableVersion, host_,
                            mainWindow);
    changes.exec();
    return outcome;
}

bool ServerCheck::RunAtStart() {
    Settings& s = world_.Config;
    if (!s.UseAutomaticDownload) return false;
    if (s.CheckServerAt1 != 1) {
        --s.CheckServerAt1;
        return false;
    }
    // A copy of what the check may replace, to go back to.
    std::error_code ec;
    const fs::path backup = world_.WriteFolder() / kBackupFolderName;
    fs::create_directories(backup, ec);
    for (const char* name : {"city.txt", "Historic.txt"})
        if (fs::exists(world_.TableFile(name), ec))
            CopyFileAtomically(world_.TableFile(name), backup / name);
    if (fs::exists(world_.WriteFolder() / kSettingsFileName, ec))
        CopyFileAtomically(world_.WriteFolder() / kSettingsFileName, backup / kSettingsFileName);
    Run(false);
    s.CheckServerAt1 = 5;
    return true;
}

}  // namespace chronivo
