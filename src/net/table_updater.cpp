/*
 * Runs one server check. Run fetches server.inf, reads it, reports a newer program, takes a moved
 * home site for the next check, and decides whether to ask before any table is downloaded.
 * DownloadAndInstall fetches both tables into download paths under an install lock, checks them,
 * fetches the version's notes and asks when places disappear. It then hands over to InstallTables,
 * which backs up the pair in use and moves the downloads into place. Every download goes through
 * Fetch, shares the deadline_ set at the start of Run, and sends its progress and cancel to the
 * dialogue.
 */
#include "net/table_updater.h"

#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cerrno>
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

// The bytes are passed with their exact size, so embedded zero bytes are kept. When given, `why`
// receives the reason for a failed write.
bool WriteBytes(const fs::path& path, const QByteArray& bytes, std::string* why = nullptr) {
    return WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), why);
}

// The notes file of a version is a list of changed places; a few hundred kilobytes at most.
constexpr qint64 kMaxNotesBytes = 1024 * 1024;

// "no longer list 3 of the 4812 places, among them places you use: A, B".
QString DroppedPlacesText(const DroppedPlaces& dropped) {
    // The caller finishes the sentence: a full stop, or the notes and the question.
    QString text = QString("no longer list %1 of the %2 places of the tables in use")
                       .arg(dropped.Dropped)
                       .arg(dropped.Before);
    if (!dropped.InUse.empty()) {
        QStringList names;
        for (const std::string& name : dropped.InUse) names << QString::fromStdString(name);
        text += ", among them places you use: " + names.join(", ");
    }
    return text;
}

// The first lines of the notes, for the question.
QString NotesExcerpt(const QByteArray& notes) {
    constexpr std::size_t kLines = 15;
    const std::vector<std::string> lines =
        TextLines(std::string_view(notes.constData(), static_cast<std::size_t>(notes.size())));
    if (lines.empty()) return "The server gives no notes for this version.";
    QString text = "The notes of this version:";
    for (std::size_t i = 0; i < lines.size() && i < kLines; ++i)
        text += "\n" + QString::fromStdString(lines[i]).left(200);
    // Example: notes of 20 lines show the first 15, then "(and 5 more lines)".
    if (lines.size() > kLines) text += QString("\n(and %1 more lines)").arg(lines.size() - kLines);
    return text;
}

}  // namespace

QString NoHomeSiteMessage(const std::string& address) {
    return QString("No home site is set (the setting CHV_Server is \"%1\").")
        .arg(QString::fromStdString(address));
}

bool IsHomeSiteSet(const std::string& address) {
    // Both must hold: the address's directory must be a web address, and its host must not be a
    // placeholder.
    return IsWebAddress(ServerDirectory(address)) && !IsPlaceholderAddress(address);
}

bool IsPlaceholderAddress(const std::string& address) {
    const QString host = QUrl(QString::fromStdString(address)).host().toLower();
    // Example: the host "tables.example" matches, "example.com" does not. Lowercasing lets
    // "EXAMPLE" match too.
    return host == "example" || host.endsWith(".example");
}

FetchResult TableUpdater::Fetch(const std::string& directory, const std::string& file,
                                UpdateDialogue& dialogue, qint64 maxBytes) {
    FetchObserver observer;
    // These lambdas capture dialogue and file by reference. That holds because FetchUrl runs to
    // the end within this call.
    observer.Started = [&](std::function<void()> cancel) {
        dialogue.DownloadStarted(QString::fromStdString(file), std::move(cancel));
    };
    observer.Progress = [&](qint64 received, qint64 total) { dialogue.Progress(received, total); };
    // A copy, so the per-file cap never changes limits_, and the smaller cap applies. Example: 64
    // MiB against kMaxNotesBytes gives 1 MiB for the notes.
    FetchLimits limits = limits_;
    limits.MaxBytes = std::min(limits.MaxBytes, maxBytes);
    // The file name is appended to the directory string as it stands.
    return FetchUrl(network_, QUrl(QString::fromStdString(directory + file)), limits, observer,
                    deadline_);
}

void TableUpdater::MoveHomeSite(Settings& settings, const std::string& proposed,
                                UpdateDialogue& dialogue) {
    // No address, or the one already in use, leaves everything as it is and shows no notice.
    if (proposed.empty() || proposed == settings.ServerAddress) return;
    const QString address = QString::fromStdString(proposed);
    // A rejected address leaves ServerAddress untouched, so the next check asks the old server.
    if (!IsAcceptableNewServer(settings.ServerAddress, proposed) || !IsHomeSiteSet(proposed)) {
        dialogue.ShowNotice(
            QString("The home site names a new address, %1, which is not taken: a new address "
                    "must be a web address reached over https (or over the scheme in use). The "
                    "checks stay with %2.")
                .arg(address, QString::fromStdString(settings.ServerAddress)));
        return;
    }
    settings.ServerAddress = proposed;
    dialogue.ShowNotice(
        QString("The home site has moved to %1; the next check asks there.").arg(address));
}

UpdateOutcome TableUpdater::Run(Settings& settings, const std::string& programVersion, bool manual,
                                UpdateDialogue& dialogue, SerialDate now) {
    const std::string directory = ServerDirectory(settings.ServerAddress);
    // Checked before any network use. The automatic check returns NoServer without a word.
    if (!IsHomeSiteSet(settings.ServerAddress)) {
        const QString message = NoHomeSiteMessage(settings.ServerAddress);
        if (manual) dialogue.ShowFailure(message);
        return Outcome(Result::NoServer, {}, message);
    }

    // Set once per Run, so server.inf, both tables and the notes all share TotalTimeoutMs.
    deadline_ = QDeadlineTimer(limits_.TotalTimeoutMs);
    const FetchResult serverFile = Fetch(directory, kServerFileName, dialogue, kMaxServerFileBytes);
    if (!serverFile.Ok()) {
        // Ends the progress indication before any failure is shown.
        dialogue.DownloadsDone();
        // The automatic check stays silent: the computer may simply be offline.
        const bool unreachable = serverFile.Result == FetchResult::Outcome::Unreachable;
        // A refused connection is a server that is down, not a computer that is offline.
        const QString message = unreachable && !serverFile.Refused
                                    ? "No internet connection detected"
                                    : serverFile.Error;
        if (manual) dialogue.ShowFailure(message);
        // Every Unreachable, a refused connection included, counts as NoServer. A cancel or any
        // other failure counts as Failed.
        return Outcome(unreachable ? Result::NoServer : Result::Failed, {}, message);
    }
    // Read from what arrived, never from a file an earlier check may have left; nothing of an
    // answer that is not a server.inf is shown or kept.
    const ServerFileReading reading = ReadServerFile(std::string_view(
        serverFile.Body.constData(), static_cast<std::size_t>(serverFile.Body.size())));
    // Returns before anything is written, so an answer that is not a server.inf is never kept on
    // disk.
    if (!reading.Problem.empty()) {
        dialogue.DownloadsDone();
        const QString message =
            QString("The answer of %1 is not a server.inf: %2. Nothing was changed.")
                .arg(QString::fromStdString(directory + kServerFileName),
                     QString::fromStdString(reading.Problem));
        if (manual) dialogue.ShowFailure(message);
        return Outcome(Result::Failed, {}, message);
    }
    const ServerInfo& info = reading.Info;
    // Saved only once it has been read as a server.inf.
    WriteBytes(folder_ / kServerFileName, serverFile.Body);

    const UpdateDecision decision =
        DecideUpdate(info, settings.TimezonetableVersion, programVersion, manual);
    if (decision.NewProgramVersion)
        dialogue.ShowNewProgram(QString::fromStdString(
            NewProgramMessage(*decision.NewProgramVersion, settings.ServerAddress)));
    // This check stays with the server it asked; a move counts from the next one.
    if (info.NewServer) MoveHomeSite(settings, *info.NewServer, dialogue);
    const QString version = QString::fromStdString(decision.TableVersion);
    // Shown even by the automatic check, since by then the server has answered.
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

    // The version-name check skips None, so an answer with nothing to download ends UpToDate
    // whatever its version string.
    switch (decision.Question) {
        case TableQuestion::None:
            dialogue.DownloadsDone();
            return Outcome(Result::UpToDate, info);
        // The decision needs no question, so the download starts at once.
        case TableQuestion::Download:
            break;
        case TableQuestion::AskSameVersion:
        case TableQuestion::AskNewVersion: {
            // Ends the progress indication while the question is open.
            dialogue.DownloadsDone();
            const std::string text = decision.Question == TableQuestion::AskSameVersion
                                         ? SameVersionQuestion(decision.TableVersion)
                                         : NewVersionQuestion(decision.TableVersion);
            // A no here ends the check before any table is downloaded.
            if (!dialogue.Ask(decision.Question, QString::fromStdString(text)))
                return Outcome(Result::Declined, info);
            break;
        }
    }

    if (const auto failure = DownloadAndInstall(directory, decision.TableVersion, dialogue, now))
        return refuse(failure->first, failure->second);
    // The table version is recorded only after the new tables are in place.
    settings.TimezonetableVersion = decision.TableVersion;
    dialogue.DownloadsDone();
    return Outcome(Result::Updated, info);
}

std::optional<std::pair<UpdateOutcome::Result, QString>> TableUpdater::DownloadAndInstall(
    const std::string& directory, const std::string& version, UpdateDialogue& dialogue,
    SerialDate now) {
    // Held until the new pair is in place, so that no other start touches the downloads.
    const InstallLock lock(folder_);
    // Nothing is downloaded while the lock is held elsewhere.
    if (!lock.Held())
        return std::pair{Result::Failed, QString("another Chronivo is installing tables in %1.")
                                             .arg(QString::fromStdString(folder_.string()))};
    const fs::path newHistoric = DownloadPathFor(folder_, "Historic.txt");
    const fs::path newCity = DownloadPathFor(folder_, "city.txt");
    const auto removeDownloads = [&] {
        // With the journal left, the next start completes the pair from them.
        std::error_code ignored;
        // Once a journal exists, the downloads are what the next start needs, so they are kept.
        if (fs::exists(folder_ / kInstallJournalName, ignored)) return;
        fs::remove(newHistoric, ignored);
        fs::remove(newCity, ignored);
    };
    // Historic.txt comes first. A failure of city.txt therefore also removes the Historic.txt
    // download.
    for (const auto& [file, path] :
         {std::pair{"Historic.txt", newHistoric}, std::pair{"city.txt", newCity}}) {
        const FetchResult fetched = Fetch(directory, file, dialogue, limits_.MaxBytes);
        if (!fetched.Ok()) {
            removeDownloads();
            // FetchUrl's sentence is passed on, and a cancel also ends as Failed here.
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
    // Both downloads are read together before either replaces a table in use.
    const TableCheck check = CheckTableFiles(newCity, newHistoric, now);
    if (!check.Usable) {
        removeDownloads();
        return std::pair{Result::Refused, QString::fromStdString(check.Reason)};
    }

    // The notes are a courtesy: without them the changes window shows an empty list.
    const std::string notesName = version + ".txt";
    const FetchResult notes = Fetch(directory, notesName, dialogue, kMaxNotesBytes);
    // A failed notes download is ignored and leaves the notes empty.
    const QByteArray notesText = notes.Ok() ? notes.Body : QByteArray();

    fs::path cityInUse = folder_ / "city.txt";
    std::error_code ec;
    // Before the first update the tables in use may exist only in the shipped folder, so the
    // comparison reads them from there.
    if (!fs::exists(cityInUse, ec) && !shipped_.empty()) cityInUse = shipped_ / "city.txt";
    const DroppedPlaces dropped = FindDroppedPlaces(cityInUse, newCity, placesInUse_);
    // Opens the question only when NeedConsent says so. Otherwise the install goes ahead without
    // asking.
    if (dropped.NeedConsent()) {
        dialogue.DownloadsDone();
        const QString what = DroppedPlacesText(dropped);
        if (!dialogue.AcceptDroppedPlaces(
                QString("The time zone tables (ver. %1) %2.\n%3\n\n"
                        "Install them anyway?")
                    .arg(QString::fromStdString(version), what, NotesExcerpt(notesText)))) {
            removeDownloads();
            // The refusal names the dropped places and ends with a full stop, so refuse's message
            // reads as one sentence.
            return std::pair{Result::Refused, what + "."};
        }
    }
    QString error;
    if (!InstallTables(error)) {
        removeDownloads();
        return std::pair{Result::Failed, error};
    }
    // The notes are written only after a successful install, so the notes of a refused version are
    // never kept.
    if (!notesText.isEmpty()) WriteBytes(folder_ / notesName, notesText);
    // No value means the new tables are in use.
    return std::nullopt;
}

bool TableUpdater::InstallTables(QString& error) {
    std::error_code ec;
    const fs::path backup = folder_ / kBackupFolderName;
    // An existing backup folder is fine here. A copy into it that fails stops the install below.
    fs::create_directories(backup, ec);
    for (const char* name : {"city.txt", "Historic.txt"}) {
        fs::path inUse = folder_ / name;
        // Takes each table from the shipped folder when folder_ has none yet.
        if (!fs::exists(inUse, ec) && !shipped_.empty()) inUse = shipped_ / name;
        // A table found nowhere has nothing to back up and is skipped.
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
        // The full stop is added because refuse embeds the reason in its sentence.
        error = QString::fromStdString(why) + ".";
        return false;
    }
    return true;
}

}  // namespace chronivo
