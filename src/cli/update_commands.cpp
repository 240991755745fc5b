// The command line's Internet services: the table update from a home site, the Time Protocol
// client, and the notes that a published table version carries.

#include "cli/update_commands.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <cmath>
#include <ctime>
#include <iostream>
#include <optional>

#include "base/text_file.h"
#include "data/time_protocol.h"
#include "engine/settings.h"
#include "engine/table_update.h"
#include "engine/world.h"
#include "net/system_clock.h"
#include "net/table_updater.h"
#include "net/time_exchange.h"
#include "shell/app_info.h"

namespace chronivo::cli {
namespace {

namespace fs = std::filesystem;

// Qt's networking needs an application object for its events; it lives until the program ends.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "chronivo-cli";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

SerialDate UtcNow() {
    return SerialDate::Compose(1970, 1, 1)
        .AddSeconds(static_cast<std::int64_t>(std::time(nullptr)));
}

// The value of the last "Key=" line of a settings file.
std::optional<std::string> SettingValue(const fs::path& file, const std::string& key) {
    std::optional<std::string> value;
    for (const std::string& line : ReadTextLines(file).value_or(std::vector<std::string>{}))
        if (line.rfind(key + "=", 0) == 0) value = line.substr(key.size() + 1);
    return value;
}

// Sets "Key=value" lines of a settings file, leaving every other line as it is.
bool SetSettingValues(const fs::path& file,
                      const std::vector<std::pair<std::string, std::string>>& values) {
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
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return WriteFileAtomically(file, text);
}

// Questions answered by --yes; messages on standard error.
class CommandLineDialogue : public UpdateDialogue {
public:
    explicit CommandLineDialogue(bool yes) : yes_(yes) {}
    void ShowNewProgram(const QString& message) override {
        std::cerr << message.toStdString() << '\n';
    }
    bool Ask(TableQuestion, const QString&) override { return yes_; }
    void ShowFailure(const QString& message) override { failure_ = message.toStdString(); }
    const std::string& Failure() const { return failure_; }

private:
    bool yes_;
    std::string failure_;
};

// A time-out in seconds, as given on the command line.
std::optional<int> TimeoutMs(const std::string& text) {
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

int RunUpdate(const AppFolders& folders, const std::vector<std::string>& args) {
    std::string server;
    bool yes = false;
    fs::path settingsFile = folders.Data / "timezone.ini";
    bool settingsGiven = false;
    FetchLimits limits;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--yes") {
            yes = true;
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
    if (const auto version = SettingValue(settingsFile, "TimezonetableVersion");
        version && !version->empty())
        settings.TimezonetableVersion = *version;
    const std::string programVersion =
        std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);

    QNetworkAccessManager network;
    TableUpdater updater(network, folders.Data, limits, folders.Program);
    CommandLineDialogue dialogue(yes);
    const UpdateOutcome outcome = updater.Run(settings, programVersion, false, dialogue, UtcNow());

    using Result = UpdateOutcome::Result;
    if (outcome.Outcome == Result::Failed || outcome.Outcome == Result::NoServer) {
        std::cerr << "chronivo-cli: " << outcome.Message.toStdString() << '\n';
        return 1;
    }
    std::cout << "server_table_version=" << outcome.Info.TimezonetableVersion.value_or("") << '\n'
              << "program_version=" << outcome.Info.ProgramVersion.value_or("") << '\n';
    switch (outcome.Outcome) {
        case Result::Updated:
            std::cout << "result=updated\n";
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
        default:
            std::cout << "result=refused\n";
            std::cerr << "chronivo-cli: " << outcome.Message.toStdString() << '\n';
            return 1;
    }
}

int RunTimesync(const std::vector<std::string>& args) {
    std::optional<HostAndPort> server;
    int timeoutMs = kTimeExchangeTimeoutMs;
    bool set = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--set") {
            set = true;
        } else if (args[i] == "--timeout" && i + 1 < args.size()) {
            const auto ms = TimeoutMs(args[++i]);
            if (!ms) return Usage();
            timeoutMs = *ms;
        } else if (!server) {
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
    if (!exchange.Closed) {
        std::cerr << "chronivo-cli: " << exchange.Error.toStdString() << '\n';
        return 1;
    }
    const std::optional<SerialDate> moment = ProcessTimeReply(std::string_view(
        exchange.Reply.constData(), static_cast<std::size_t>(exchange.Reply.size())));
    if (!moment) {
        std::cerr << "Time passed not valid. Clock not synchronized\n";
        return 1;
    }
    std::cout << "utc=" << moment->ToIsoText() << '\n'
              << "offset_seconds=" << moment->Seconds() - UtcNow().Seconds() << '\n';
    if (!set) return 0;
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

int RunTableChanges(const std::vector<std::string>& args) {
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--from-year")) return Usage();
    int fromYear = UtcNow().Year();
    if (args.size() == 4) {
        char* end = nullptr;
        fromYear = static_cast<int>(std::strtol(args[3].c_str(), &end, 10));
        if (*end != '\0' || fromYear < 1900 || fromYear > 2900) return Usage();
    }
    const auto load = [](World& world, const fs::path& folder) {
        world.ProgramFolder = folder;
        world.StartupDate = UtcNow();
        world.Now = UtcNow;
        world.LoadTables(World::HistoricErrorLog::Skip);
    };
    World before, after;
    load(before, args[0]);
    load(after, args[1]);
    // Ten years ahead catches the rule changes that are already announced.
    for (const PlaceChange& change : CompareTables(before, after, fromYear, fromYear + 10))
        std::cout << ChangeLine(change) << '\n';
    return 0;
}

}  // namespace chronivo::cli
