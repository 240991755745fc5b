/*
 * Runs the tz data import from the command line. It parses --zoneinfo and --check, falls back to
 * $TZDIR or /usr/share/zoneinfo, and runs ImportTzdata on the program folder's tables with the
 * current UTC time. It then prints the versions and each changed place as lines and maps the
 * outcome to an exit status. After a real update it also records the new table version in the data
 * folder's timezone.ini, so an installed update can still end with status 1.
 */
#include "cli/import_command.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

#include "base/atomic_file.h"
#include "base/text_file.h"
#include "base/text_writer.h"
#include "import/tz_import.h"

namespace chronivo::cli {

const char* const kImportTzdataUsage =
    "       chronivo-cli [--tables DIR] import-tzdata [--zoneinfo DIR] [--check]\n"
    "         the tables made from a newer tz release: DIR's tzdata.zi converted, proved against\n"
    "         DIR's compiled zones and installed (default DIR: $TZDIR, else /usr/share/zoneinfo);\n"
    "         a zone of DIR's zone.tab that no place uses gets a new place;\n"
    "         --check says whether it would update and writes nothing\n";

namespace {

// Sets the table version in the settings file, when there is one, leaving every other line.
bool SetTableVersion(const std::filesystem::path& file, const std::string& version) {
    std::error_code ec;
    // A missing settings file counts as success: there is nothing to update, and no new file is
    // created just to hold the version.
    if (!std::filesystem::exists(file, ec)) return true;
    auto lines = ReadTextLines(file);
    if (!lines) return false;
    bool found = false;
    // Every line starting with the key is rewritten, so duplicate keys all get the new version;
    // only when none is found is one appended.
    for (std::string& line : *lines)
        if (line.rfind("TimezonetableVersion=", 0) == 0) {
            line = "TimezonetableVersion=" + version;
            found = true;
        }
    if (!found) lines->push_back("TimezonetableVersion=" + version);
    return WriteFileAtomically(file, TextFileContent(*lines));
}

}  // namespace

int RunImportTzdata(const AppFolders& folders, const std::vector<std::string>& args) {
    std::filesystem::path zoneinfo;
    bool check = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Each option may appear at most once; a repeated --check or --zoneinfo, or an empty DIR,
        // falls through to the usage error.
        if (args[i] == "--check" && !check) {
            check = true;
        } else if (args[i] == "--zoneinfo" && i + 1 < args.size() && zoneinfo.empty() &&
                   !args[i + 1].empty()) {
            zoneinfo = args[++i];
        } else {
            std::cerr << "usage:\n" << kImportTzdataUsage;
            return 1;
        }
    }
    if (zoneinfo.empty()) {
        const char* tzdir = std::getenv("TZDIR");
        zoneinfo = tzdir && *tzdir ? tzdir : "/usr/share/zoneinfo";
    }
    // The present UTC time, as the seconds since the epoch added to 1970-01-01.
    const SerialDate now =
        SerialDate::Compose(1970, 1, 1).AddSeconds(static_cast<std::int64_t>(std::time(nullptr)));
    const TzImport result = ImportTzdata(zoneinfo, folders.Program, check, now);
    std::cout << "version_before=" << result.VersionBefore << '\n'
              << "version_after=" << result.VersionAfter << '\n'
              << "changed_places=" << result.ChangedPlaces() << '\n';
    for (const PlaceChange& change : result.Changes) std::cout << ChangeLine(change) << '\n';
    switch (result.Result) {
        case TzImport::Outcome::Updated:
            std::cout << "result=updated\n";
            if (!SetTableVersion(folders.Data / "timezone.ini", result.VersionAfter)) {
                std::cerr << "chronivo-cli: the tables are installed, but "
                          << (folders.Data / "timezone.ini").string() << " could not be written\n";
                return 1;
            }
            return 0;
        case TzImport::Outcome::UpToDate:
            std::cout << "result=up-to-date\n";
            return 0;
        case TzImport::Outcome::WouldUpdate:
            std::cout << "result=would-update\n";
            return 0;
        // Refused leaves the switch so that its reason is printed after the result line, with
        // status 1.
        case TzImport::Outcome::Refused:
            break;
    }
    std::cout << "result=refused\n"
              << "reason=" << result.Reason << '\n';
    return 1;
}

}  // namespace chronivo::cli
