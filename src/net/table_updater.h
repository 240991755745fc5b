#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/serial_date.h"
#include "data/server_file.h"
#include "net/http_fetch.h"

class QNetworkAccessManager;

namespace chronivo {

struct Settings;

// The user's side of a check: the window answers with message boxes and shows progress, the
// command line answers from its options.
class UpdateDialogue {
public:
    virtual ~UpdateDialogue() = default;
    virtual void ShowNewProgram(const QString& message) = 0;
    // Asks AskSameVersion (Yes/No) or AskNewVersion (OK/Cancel); true = download.
    virtual bool Ask(TableQuestion question, const QString& text) = 0;
    // The one message of a failed or refused update.
    virtual void ShowFailure(const QString& message) = 0;
    // Something the user should know that stops nothing (the home site moved).
    virtual void ShowNotice(const QString& message) = 0;
    // New tables drop places in use or many places: `text` tells which, with the version's
    // notes, and asks; true = install them anyway.
    virtual bool AcceptDroppedPlaces(const QString& text) = 0;
    // A download of `file` starts; `cancel` stops it (valid until the next download starts).
    virtual void DownloadStarted(const QString& /*file*/, std::function<void()> /*cancel*/) {}
    virtual void Progress(qint64 /*received*/, qint64 /*total*/) {}
    // The downloads are over (the progress indication may go).
    virtual void DownloadsDone() {}
};

struct UpdateOutcome {
    enum class Result {
        Updated,   // the new tables are in use
        UpToDate,  // the server offers nothing to download
        Declined,  // the user said no
        Refused,   // the downloaded tables failed their check; the old ones stay
        Failed,    // a download failed or was cancelled; the old tables stay
        NoServer,  // no home site to ask (no connection, or no address set)
    };
    Result Outcome = Result::Failed;
    ServerInfo Info;  // what server.inf said, when it arrived
    QString Message;  // for a failure: what the user was told
};

// The server check and table download: fetches server.inf from the directory of the server
// address, tells of a newer program, asks as the check's kind requires, downloads Historic.txt
// and city.txt into temporary files, reads them with the program's own readers, and only when
// both are sound moves them into place (the previous pair kept in WorldMap). Then fetches the
// notes file <version>.txt. Nothing is replaced on any failure.
class TableUpdater {
public:
    // The tables are installed in `folder`, the folder the program writes to. `shippedFolder`,
    // when it differs (a read-only program folder), holds the tables in use until the first
    // update puts copies in `folder`; they are what is backed up then.
    TableUpdater(QNetworkAccessManager& network, std::filesystem::path folder,
                 FetchLimits limits = {}, std::filesystem::path shippedFolder = {})
        : network_(network),
          folder_(std::move(folder)),
          shipped_(std::move(shippedFolder)),
          limits_(limits) {}

    // The names of the places the user's entries and favorites use; new tables that drop one
    // are installed only when the user agrees.
    void SetPlacesInUse(std::vector<std::string> names) { placesInUse_ = std::move(names); }

    // ReadServerVersion with the download before it. `settings` gives ServerAddress and
    // TimezonetableVersion, and takes the new ones (the table version only once the new tables
    // are in place). `manual` is the menu's check; the automatic one says nothing when the
    // server cannot be reached. A NewServer of server.inf is taken for the next check (only
    // over https or the scheme in use); this one stays with the server it asked.
    UpdateOutcome Run(Settings& settings, const std::string& programVersion, bool manual,
                      UpdateDialogue& dialogue, SerialDate now);

private:
    FetchResult Fetch(const std::string& directory, const std::string& file,
                      UpdateDialogue& dialogue, qint64 maxBytes);
    // Takes the home site's new address for the next check when it may be taken, and says so.
    void MoveHomeSite(Settings& settings, const std::string& proposed, UpdateDialogue& dialogue);
    // Downloads both tables into temporary files, checks them, fetches the notes of `version`,
    // asks when the new tables drop places in use or many places, and puts them in place; the
    // failure and its reason, or nothing when the new tables are in use.
    std::optional<std::pair<UpdateOutcome::Result, QString>> DownloadAndInstall(
        const std::string& directory, const std::string& version, UpdateDialogue& dialogue,
        SerialDate now);
    // Moves the checked downloads over city.txt and Historic.txt, backing the old pair up.
    bool InstallTables(QString& error);

    QNetworkAccessManager& network_;
    std::filesystem::path folder_;
    std::filesystem::path shipped_;
    FetchLimits limits_;
    std::vector<std::string> placesInUse_;
    // The end of the exchange under way.
    QDeadlineTimer deadline_;
};

// Whether an address points at a reserved placeholder domain (".example"), which is never asked.
bool IsPlaceholderAddress(const std::string& address);
// Whether a server address names a home site to ask: a web address, not a placeholder.
bool IsHomeSiteSet(const std::string& address);
QString NoHomeSiteMessage(const std::string& address);

// The folder beside the tables where their previous copies are kept.
inline constexpr const char* kBackupFolderName = "WorldMap";

}  // namespace chronivo
