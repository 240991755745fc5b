#include "net/table_updater.h"

#include <QUrl>
#include <system_error>

#include "base/install_journal.h"
#include "base/text_file.h"
#include "engine/settings.h"
#include "engine/table_update.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

using Result = UpdateOutcome::Result;

UpdateOutcome Outcome(Result result, const ServerInfo& info = {}, QString message = {}) {
    UpdateOutcome outcome;
    outcome.Outcome = result;
    outcome.Info = info;
    outcome.Message = std::move(message);
    return outcome;
}

bool WriteBytes(const fs::path& path, const QByteArray& bytes, std::string* why = nullptr) {
    return WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), why);
}

}  // namespace

QString NoHomeSiteMessage(const std::string& address) {
    return QString("No home site is set (the setting CHV_Server is \"%1\").")
        .arg(QString::fromStdString(address));
}

bool IsHomeSiteSet(const std::string& address) {
    return IsWebAddress(ServerDirectory(address)) && !IsPlaceholderAddress(address);
}

bool IsPlaceholderAddress(const std::string& address) {
    const QString host = QUrl(QString::fromStdString(address)).host().toLower();
    return host == "example" || host.endsWith(".example");
}

FetchResult TableUpdater::Fetch(const std::string& directory, const std::string& file,
                                UpdateDialogue& dialogue) {
    FetchObserver observer;
    observer.Started = [&](std::function<void()> cancel) {
        dialogue.DownloadStarted(QString::fromStdString(file), std::move(cancel));
    };
    observer.Progress = [&](qint64 received, qint64 total) { dialogue.Progress(received, total); };
    return FetchUrl(network_, QUrl(QString::fromStdString(directory + file)), limits_, observer);
}

UpdateOutcome TableUpdater::Run(Settings& settings, const std::string& programVersion, bool manual,
                                UpdateDialogue& dialogue, SerialDate now) {
    const std::string directory = ServerDirectory(settings.ServerAddress);
    if (!IsHomeSiteSet(settings.ServerAddress)) {
        const QString message = NoHomeSiteMessage(settings.ServerAddress);
        if (manual) dialogue.ShowFailure(message);
        return Outcome(Result::NoServer, {}, message);
    }

    const FetchResult serverFile = Fetch(directory, kServerFileName, dialogue);
    if (!serverFile.Ok()) {
        dialogue.DownloadsDone();
        // The automatic check stays silent: the computer may simply be offline.
        const bool unreachable = serverFile.Result == FetchResult::Outcome::Unreachable;
        // A refused connection is a server that is down, not a computer that is offline.
        const QString message = unreachable && !serverFile.Refused
                                    ? "No internet connection detected"
                                    : serverFile.Error;
        if (manual) dialogue.ShowFailure(message);
        return Outcome(unreachable ? Result::NoServer : Result::Failed, {}, message);
    }
    // Read from what arrived, never from a file an earlier check may have left.
    const ServerInfo info = ReadServerInfo(TextLines(std::string_view(
        serverFile.Body.constData(), static_cast<std::size_t>(serverFile.Body.size()))));
    WriteBytes(folder_ / kServerFileName, serverFile.Body);

    // Only a web address may replace the home site's; the server cannot point us at files.
    if (info.NewServer && IsHomeSiteSet(*info.NewServer)) settings.ServerAddress = *info.NewServer;
    const std::string tablesDirectory = ServerDirectory(settings.ServerAddress);

    const UpdateDecision decision =
        DecideUpdate(info, settings.TimezonetableVersion, programVersion, manual);
    if (decision.NewProgramVersion)
        dialogue.ShowNewProgram(QString::fromStdString(
            NewProgramMessage(*decision.NewProgramVersion, settings.ServerAddress)));
    const QString version = QString::fromStdString(decision.TableVersion);
    const auto refuse = [&](Result result, const QString& why) {
        dialogue.DownloadsDone();
        const QString message =
            QString(
                "The time zone tables (ver. %1) were not installed: %2\nThe tables in use stay as they are.")
                .arg(version, why);
        dialogue.ShowFailure(message);
        return Outcome(result, info, message);
    };
    // The version names the notes file; it must not name anything else.
    if (decision.Question != TableQuestion::None && !IsSafeVersionName(decision.TableVersion))
        return refuse(Result::Refused,
                      "the server names its version in a way that is not a file name.");

    switch (decision.Question) {
        case TableQuestion::None:
            dialogue.DownloadsDone();
            return Outcome(Result::UpToDate, info);
        case TableQuestion::Download:
            break;
        case TableQuestion::AskSameVersion:
        case TableQuestion::AskNewVersion: {
            dialogue.DownloadsDone();
            const std::string text = decision.Question == TableQuestion::AskSameVersion
                                         ? SameVersionQuestion(decision.TableVersion)
                                         : NewVersionQuestion(decision.TableVersion);
            if (!dialogue.Ask(decision.Question, QString::fromStdString(text)))
                return Outcome(Result::Declined, info);
            break;
        }
    }

    if (const auto failure = DownloadAndInstall(tablesDirectory, dialogue, now))
        return refuse(failure->first, failure->second);
    settings.TimezonetableVersion = decision.TableVersion;

    // The notes are a courtesy: without them the changes window shows an empty list.
    const std::string notesName = decision.TableVersion + ".txt";
    const FetchResult notes = Fetch(tablesDirectory, notesName, dialogue);
    if (notes.Ok()) WriteBytes(folder_ / notesName, notes.Body);
    dialogue.DownloadsDone();
    return Outcome(Result::Updated, info);
}

std::optional<std::pair<UpdateOutcome::Result, QString>> TableUpdater::DownloadAndInstall(
    const std::string& directory, UpdateDialogue& dialogue, SerialDate now) {
    // Held until the new pair is in place, so that no other start touches the downloads.
    const InstallLock lock(folder_);
    if (!lock.Held())
        return std::pair{Result::Failed, QString("another Chronivo is installing tables in %1.")
                                             .arg(QString::fromStdString(folder_.string()))};
    const fs::path newHistoric = DownloadPathFor(folder_, "Historic.txt");
    const fs::path newCity = DownloadPathFor(folder_, "city.txt");
    const auto removeDownloads = [&] {
        // With the journal left, the next start completes the pair from them.
        std::error_code ignored;
        if (fs::exists(folder_ / kInstallJournalName, ignored)) return;
        fs::remove(newHistoric, ignored);
        fs::remove(newCity, ignored);
    };
    for (const auto& [file, path] :
         {std::pair{"Historic.txt", newHistoric}, std::pair{"city.txt", newCity}}) {
        const FetchResult fetched = Fetch(directory, file, dialogue);
        if (!fetched.Ok()) {
            removeDownloads();
            return std::pair{Result::Failed, fetched.Error};
        }
        std::string why;
        if (!WriteBytes(path, fetched.Body, &why)) {
            removeDownloads();
            return std::pair{Result::Failed, QString("%1 could not be saved in %2: %3.")
                                                 .arg(file)
                                                 .arg(QString::fromStdString(folder_.string()))
                                                 .arg(QString::fromStdString(why))};
        }
    }
    const TableCheck check = CheckTableFiles(newCity, newHistoric, now);
    if (!check.Usable) {
        removeDownloads();
        return std::pair{Result::Refused, QString::fromStdString(check.Reason)};
    }
    QString error;
    if (!InstallTables(error)) {
        removeDownloads();
        return std::pair{Result::Failed, error};
    }
    return std::nullopt;
}

bool TableUpdater::InstallTables(QString& error) {
    std::error_code ec;
    const fs::path backup = folder_ / kBackupFolderName;
    fs::create_directories(backup, ec);
    for (const char* name : {"city.txt", "Historic.txt"}) {
        fs::path inUse = folder_ / name;
        if (!fs::exists(inUse, ec) && !shipped_.empty()) inUse = shipped_ / name;
        if (!fs::exists(inUse, ec)) continue;
        std::string why;
        if (!CopyFileAtomically(inUse, backup / name, &why)) {
            error = QString("the tables in use could not be backed up (%1).")
                        .arg(QString::fromStdString(why));
            return false;
        }
    }
    // Each download is on the disk already; the renames replace the tables whole, and the
    // journal has a kill between them completed at the next start.
    std::string why;
    if (!InstallTogether(folder_, {"Historic.txt", "city.txt"}, why)) {
        error = QString::fromStdString(why) + ".";
        return false;
    }
    return true;
}

}  // namespace chronivo
