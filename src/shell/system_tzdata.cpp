/*
 * Finds the computer's compiled tz database, reads its release from the top of tzdata.zi, and
 * compares it with the release the tables came from. NewerSystemRelease decides whether an import
 * is worth offering. ImportSystemTzdata runs ImportTzdata on the folder the program writes in,
 * copying the tables there first when needed. TzImportNotice and TzImportReport turn the resulting
 * TzImport into the main window's line and the report's lines.
 */
#include "shell/system_tzdata.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "ui/engine_texts.h"

namespace chronivo {

std::filesystem::path SystemZoneinfoFolder() {
    // A TZDIR that is set but empty counts as unset, so the default folder is used.
    const char* tzdir = std::getenv("TZDIR");
    return tzdir && *tzdir ? std::filesystem::path(tzdir)
                           : std::filesystem::path("/usr/share/zoneinfo");
}

std::string ZoneinfoRelease(const std::filesystem::path& zoneinfo) {
    std::ifstream in(zoneinfo / "tzdata.zi", std::ios::binary);
    std::string line;
    // zic's output puts the version first; a few comment lines before it are allowed.
    for (int i = 0; i < 5 && std::getline(in, line); ++i) {
        // Drops a trailing carriage return so that a file with CRLF line ends still matches, and
        // the release carries no stray character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // "# version " is ten characters long, so substr(10) leaves just the release name.
        if (line.rfind("# version ", 0) == 0) return line.substr(10);
        if (line.empty() || line.front() != '#') break;
    }
    return {};
}

std::string NewerSystemRelease(const std::filesystem::path& zoneinfo,
                               const std::filesystem::path& tables) {
    const std::string system = ZoneinfoRelease(zoneinfo);
    // An empty result from the comparison means the two releases cannot be ordered, and then no
    // release is returned, as when one is missing.
    const auto order = CompareTzReleases(system, TablesTzRelease(tables));
    return order && *order > 0 ? system : std::string();
}

TzImport ImportSystemTzdata(const std::filesystem::path& zoneinfo,
                            const std::filesystem::path& tables,
                            const std::filesystem::path& writeFolder, SerialDate now) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With no write folder, or one that is the tables' own folder, the import works in place. When
    // the check fails, ec is set and the comparison yields false, so the copying path is taken.
    if (writeFolder.empty() || fs::equivalent(tables, writeFolder, ec))
        return ImportTzdata(zoneinfo, tables, false, now);
    std::vector<fs::path> copies;
    const auto dropCopies = [&] {
        for (const fs::path& copy : copies) fs::remove(copy, ec);
    };
    for (const char* name : {"city.txt", "Historic.txt", "zone-ids.txt"}) {
        const fs::path copy = writeFolder / name;
        // A table already in the write folder is kept and not added to copies, so dropCopies
        // removes only files this call created.
        if (fs::exists(copy, ec)) continue;
        // On the first failed copy the copies made so far are removed. The result then carries
        // both releases and the reason.
        if (!fs::copy_file(tables / name, copy, ec)) {
            dropCopies();
            TzImport refused;
            refused.VersionBefore = TablesTzRelease(tables);
            refused.VersionAfter = ZoneinfoRelease(zoneinfo);
            refused.Reason =
                "the tables cannot be copied to " + writeFolder.string() + ": " + ec.message();
            return refused;
        }
        copies.push_back(copy);
    }
    TzImport result = ImportTzdata(zoneinfo, writeFolder, false, now);
    // The copies stay only when the import updated them; any other outcome leaves the shipped
    // tables in use.
    if (result.Result != TzImport::Outcome::Updated) dropCopies();
    return result;
}

std::string TzImportNotice(const TzImport& import) {
    switch (import.Result) {
        case TzImport::Outcome::Updated: {
            // Picks the singular text only for exactly one changed zone; 0 and 2 both take the
            // plural.
            const int zones = import.ChangedPlaces();
            return (zones == 1 ? QCoreApplication::translate(
                                     "chronivo::SystemTzdata",
                                     "Time-zone tables updated from %1 to %2 (this computer's "
                                     "time-zone database): %3 zone changed")
                               : QCoreApplication::translate(
                                     "chronivo::SystemTzdata",
                                     "Time-zone tables updated from %1 to %2 (this computer's "
                                     "time-zone database): %3 zones changed"))
                .arg(QString::fromStdString(import.VersionBefore),
                     QString::fromStdString(import.VersionAfter), QString::number(zones))
                .toStdString();
        }
        case TzImport::Outcome::Refused:
            return QCoreApplication::translate("chronivo::SystemTzdata",
                                               "This computer's time-zone database %1 was not "
                                               "taken, the tables stay at %2: %3")
                .arg(QString::fromStdString(import.VersionAfter),
                     QString::fromStdString(import.VersionBefore), EngineText(import.Reason))
                .toStdString();
        case TzImport::Outcome::UpToDate:
        case TzImport::Outcome::WouldUpdate:
            break;
    }
    return {};
}

ReportLines TzImportReport(const TzImport& import) {
    ReportLines lines = {"Time-zone tables updated from " + import.VersionBefore + " to " +
                             import.VersionAfter + " (this computer's time-zone database)",
                         ""};
    // The heading and the blank line come first in every case; with no changes this single line
    // follows them.
    if (import.Changes.empty()) lines.push_back("No place's clocks change from this year on.");
    for (const PlaceChange& change : import.Changes) lines.push_back(ChangeLine(change));
    return lines;
}

}  // namespace chronivo
