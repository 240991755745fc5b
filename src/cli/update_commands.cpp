// The command line's Internet services: the table update from a home site, the Time Protocol
// client, and the notes that a published table version carries.

#include "cli/update_commands.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

#include "base/text_file.h"
#include "base/text_writer.h"
#include "cli/pc_clock.h"
#include "data/time_protocol.h"
#include "engine/settings.h"
#include "engine/table_update.h"
#include "engine/world.h"
#include "net/system_clock.h"
#include "net/table_updater.h"
#include "net/time_exchange.h"
#include "reports/table_changes.h"
#include "ui/app_info.h"

namespace chronivo::cli {
namespace {

namespace fs = std::filesystem;

// Qt's networking needs an application object for its events; it lives until the program ends.
void EnsureApplication() {
    // QCoreApplication keeps references to argc and argv for its lifetime, so they are static. The
    // object is created at most once and never deleted.
    static int argc = 1;
    static char name[] = "chronivo-cli";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// The value of the last "Key=" line of a settings file.
std::optional<std::string> SettingValue(const fs::path& file, const std::string& key) {
    // A missing or unreadable file reads as no lines and gives nothing; "Key=" with nothing after
    // it gives an empty value.
    std::optional<std::string> value;
    for (const std::string& line : ReadTextLines(file).value_or(std::vector<std::string>{}))
        if (line.rfind(key + "=", 0) == 0) value = line.substr(key.size() + 1);
    return value;
}

// Sets "Key=value" lines of a settings file, leaving every other line as it is.
bool SetSettingValues(const fs::path& file,
                      const std::vector<std::pair<std::string, std::string>>& values) {
    // Every line starting with "Key=" is replaced, not just the first, and keys not found are
    // appended at the end. A missing file becomes a new one holding only these lines.
    std::vector<std::string> lines = ReadTextLines(file).value_or(std::vector<std::string>{});
    for (const auto& [key, value] : values) {
        bool found = false;
        for (std::string& line : lines)
            if (line.rfind(key + "=", 0) == 0) {
                line = key + "=" + value;
                found = true;
            }
        if (!found) lines.push_back(key + "=" + value);
    }
    return WriteFileAtomically(file, TextFileContent(lines));
}

// The places a settings file's entries and favorites name.
std::vector<std::string> PlacesInUse(const fs::path& settingsFile) {
    // The keys counted are MyLocal, Local1 to Local9 (six characters with a digit 1 to 9) and any
    // key starting with FavoriteCity; lines with an empty value are skipped.
    std::vector<std::string> names;
    for (const std::string& line :
         ReadTextLines(settingsFile).value_or(std::vector<std::string>{})) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || eq + 1 == line.size()) continue;
        const std::string key = line.substr(0, eq);
        const bool entry = key == "MyLocal" || (key.size() == 6 && key.rfind("Local", 0) == 0 &&
                                                key[5] >= '1' && key[5] <= '9');
        if (entry || key.rfind("FavoriteCity", 0) == 0) names.push_back(line.substr(eq + 1));
    }
    return names;
}

// Questions answered by --yes, tables that drop places in use by --allow-dropped-places;
// messages on standard error.
class CommandLineDialogue : public UpdateDialogue {
public:
    // Every question is answered by --yes alone, so without it all of them are declined.
    CommandLineDialogue(bool yes, bool allowDropped) : yes_(yes), allowDropped_(allowDropped) {}
    void ShowNewProgram(const QString& message) override {
        std::cerr << message.toStdString() << '\n';
    }
    bool Ask(TableQuestion, const QString&) override { return yes_; }
    // Only the latest failure is kept, and nothing is printed.
    void ShowFailure(const QString& message) override { failure_ = message.toStdString(); }
    void ShowNotice(const QString& message) override {
        std::cerr << "chronivo-cli: " << message.toStdString() << '\n';
    }
    // Prints the list of dropped places and what was done, then answers according to
    // --allow-dropped-places.
    bool AcceptDroppedPlaces(const QString& text) override {
        std::cerr << text.toStdString() << '\n'
                  << (allowDropped_ ? "Installed as --allow-dropped-places says.\n"
                                    : "Not installed: --allow-dropped-places installs them.\n");
        return allowDropped_;
    }
    const std::string& Failure() const { return failure_; }

private:
    bool yes_;
    bool allowDropped_;
    std::string failure_;
};

// A time-out in seconds, as given on the command line.
std::optional<int> TimeoutMs(const std::string& text) {
    // The whole text must be a number above 0 and up to 3600 seconds: "1.5" gives 1500 ms; "0",
    // "2s", an empty text and NaN are refused.
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !(seconds > 0) || seconds > 3600) return std::nullopt;
    return static_cast<int>(std::lround(seconds * 1000));
}

int Usage() {
    std::cerr << "usage:\n" << kUpdateUsage;
    return 2;
}

}  // namespace

// Options may come in any order. --timeout, --server and --settings need a following value, and
// --server must be given.
int RunUpdate(const AppFolders& folders, const std::vector<std::string>& args) {
    std::string server;
    bool yes = false;
    bool allowDropped = false;
    // The settings file defaults to timezone.ini in the data folder.
    fs::path settingsFile = folders.Data / "timezone.ini";
    bool settingsGiven = false;
    FetchLimits limits;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--yes") {
            yes = true;
        } else if (args[i] == "--allow-dropped-places") {
            allowDropped = true;
        } else if (args[i] == "--timeout" && i + 1 < args.size()) {
            const auto ms = TimeoutMs(args[++i]);
            if (!ms) return Usage();
            limits.StallTimeoutMs = *ms;
        } else if (args[i] == "--server" && i + 1 < args.size()) {
            server = args[++i];
        } else if (args[i] == "--settings" && i + 1 < args.size()) {
            settingsFile = args[++i];
            settingsGiven = true;
        } else {
            return Usage();
        }
    }
    if (server.empty()) return Usage();
    // The settings are rewritten after the update: a device or a pipe under their name must be
    // refused now, not replaced by a file.
    if (std::error_code ec; fs::exists(settingsFile, ec)) {
        // An error inside exists counts as absence and skips this check.
        std::string problem;
        if (!ReadTextLines(settingsFile, problem)) {
            std::cerr << "chronivo-cli: cannot use the settings file " << settingsFile.string()
                      << ": " << problem << '\n';
            return 1;
        }
    }

    EnsureApplication();
    Settings settings;
    settings.ServerAddress = server;
    // An empty stored version is treated like a missing one, leaving the Settings default.
    if (const auto version = SettingValue(settingsFile, "TimezonetableVersion");
        version && !version->empty())
        settings.TimezonetableVersion = *version;
    const std::string programVersion =
        std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);

    QNetworkAccessManager network;
    TableUpdater updater(network, folders.Data, limits, folders.Program);
    updater.SetPlacesInUse(PlacesInUse(settingsFile));
    CommandLineDialogue dialogue(yes, allowDropped);
    const UpdateOutcome outcome =
        updater.Run(settings, programVersion, false, dialogue, UtcClockNow());
    // A move of the home site counts from the next check, whatever this one gave.
    const bool moved = settings.ServerAddress != server;
    // The file is written only when --settings named it or it already exists, so no settings file
    // is created otherwise.
    if (moved && (settingsGiven || fs::exists(settingsFile)) &&
        !SetSettingValues(settingsFile, {{"CHV_Server", settings.ServerAddress}}))
        std::cerr << "chronivo-cli: " << settingsFile.string() << " could not be written\n";

    using Result = UpdateOutcome::Result;
    // These outcomes print nothing on standard output.
    if (outcome.Outcome == Result::Failed || outcome.Outcome == Result::NoServer) {
        std::cerr << "chronivo-cli: " << outcome.Message.toStdString() << '\n';
        return 1;
    }
    // The versions the server reported are printed for every remaining outcome, empty when it gave
    // none.
    std::cout << "server_table_version=" << outcome.Info.TimezonetableVersion.value_or("") << '\n'
              << "program_version=" << outcome.Info.ProgramVersion.value_or("") << '\n';
    switch (outcome.Outcome) {
        case Result::Updated:
            std::cout << "result=updated\n";
            // The table version and the server are written in one step; a failed write after a
            // completed install exits 1.
            if ((settingsGiven || fs::exists(settingsFile)) &&
                !SetSettingValues(settingsFile,
                                  {{"TimezonetableVersion", settings.TimezonetableVersion},
                                   {"CHV_Server", settings.ServerAddress}})) {
                std::cerr << "chronivo-cli: the tables are installed, but " << settingsFile.string()
                          << " could not be written\n";
                return 1;
            }
            return 0;
        case Result::UpToDate:
            std::cout << "result=up-to-date\n";
            return 0;
        case Result::Declined:
            std::cout << "result=declined\n";
            return 0;
        // Any other outcome counts as refused and exits 1.
        default:
            std::cout << "result=refused\n";
            std::cerr << "chronivo-cli: " << outcome.Message.toStdString() << '\n';
            return 1;
    }
}

// The first word that is not an option is the server as host and port. Without --set the time is
// only reported; --force also allows a step that needs consent.
int RunTimesync(const std::vector<std::string>& args) {
    std::optional<HostAndPort> server;
    int timeoutMs = kTimeExchangeTimeoutMs;
    bool set = false;
    bool force = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--set") {
            set = true;
        } else if (args[i] == "--force") {
            force = true;
        } else if (args[i] == "--timeout" && i + 1 < args.size()) {
            const auto ms = TimeoutMs(args[++i]);
            if (!ms) return Usage();
            timeoutMs = *ms;
        } else if (!server) {
            // A second server word, or one SplitHostPort cannot split, is a usage error.
            server = SplitHostPort(args[i]);
            if (!server) return Usage();
        } else {
            return Usage();
        }
    }
    if (!server) return Usage();

    EnsureApplication();
    const TimeExchangeResult exchange =
        RunTimeExchange(QString::fromStdString(server->Host), server->Port, timeoutMs);
    // Only a closed exchange is read as a reply; otherwise the exchange's error is printed.
    if (!exchange.Closed) {
        std::cerr << "chronivo-cli: " << exchange.Error.toStdString() << '\n';
        return 1;
    }
    // The reply's bytes are viewed in place, with the QByteArray's size as the length.
    const std::optional<SerialDate> moment = ProcessTimeReply(std::string_view(
        exchange.Reply.constData(), static_cast<std::size_t>(exchange.Reply.size())));
    if (!moment) {
        std::cerr << "Time passed not valid. Clock not synchronized\n";
        return 1;
    }
    // The step between the PC's UTC clock and the server's time; it is printed before any setting,
    // so a run without --set is only a report.
    const std::int64_t step = ClockStepSeconds(UtcClockNow(), *moment);
    std::cout << "utc=" << moment->ToIsoText() << '\n' << "offset_seconds=" << step << '\n';
    if (!set) return 0;
    // A large step needs --force; without it the clock stays as it is and the exit status is 1.
    if (ClockStepNeedsConsent(step) && !force) {
        std::cerr << "chronivo-cli: " << LargeClockStepText(*moment, step)
                  << " The clock was not set; --force sets it anyway.\n";
        return 1;
    }
    // On failure the system's error and a hint about the rights needed are printed, with exit
    // status 1.
    RealtimeClock clock;
    std::string error;
    if (!clock.SetSystemTime(*moment, error)) {
        std::cerr << "SetSystemTime failed. Clock not synchronized (" << error << ")\n"
                  << kClockRightsHint << '\n';
        return 1;
    }
    std::cout << "clock=set\n";
    return 0;
}

// args[0] and args[1] are the folders of the old and new tables; the rest are option and value
// pairs.
int RunTableChanges(const std::vector<std::string>& args) {
    if (args.size() < 2) return Usage();
    std::optional<int> fromYear, toYear;
    // Stepping by two keeps each option next to its value; an odd option at the end is a usage
    // error.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return Usage();
        std::optional<int>* target = args[i] == "--from-year" ? &fromYear
                                     : args[i] == "--to-year" ? &toYear
                                                              : nullptr;
        // Each option may appear once; a repeat or an unknown option is a usage error.
        if (!target || *target) return Usage();
        char* end = nullptr;
        const long year = std::strtol(args[i + 1].c_str(), &end, 10);
        // The whole text must be a base-10 year from 1800 to 9999.
        if (args[i + 1].empty() || *end != '\0' || year < 1800 || year > 9999) return Usage();
        *target = static_cast<int>(year);
    }
    // Each World gets only a program folder and is loaded at the current UTC time, so both sets of
    // tables are read the same way.
    const auto load = [](World& world, const fs::path& folder) {
        world.ProgramFolder = folder;
        world.StartupDate = UtcClockNow();
        world.Now = UtcClockNow;
        world.LoadTables(World::HistoricErrorLog::Skip);
    };
    World before, after;
    load(before, args[0]);
    load(after, args[1]);
    // Without --from-year the comparison starts at the current UTC year.
    const int from = fromYear.value_or(UtcClockNow().Year());
    // By default up to the last year either set of tables names.
    const int to = toYear.value_or(
        std::max({from, TablesLastYear(before.Historic), TablesLastYear(after.Historic)}));
    // Only reached through an explicit --to-year below the start year, since the default is at
    // least `from`.
    if (to < from) return Usage();
    for (const PlaceChange& change : CompareTables(before, after, from, to))
        std::cout << ChangeLine(change) << '\n';
    return 0;
}

}  // namespace chronivo::cli
