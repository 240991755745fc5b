#pragma once

// The computer's own tz database as a source of the tables: whether it is a newer release than
// the tables in use, and what the main window says after taking it.

#include <filesystem>
#include <string>

#include "import/tz_import.h"
#include "reports/report_text.h"

namespace chronivo {

// The computer's compiled tz database: $TZDIR when set, else /usr/share/zoneinfo.
std::filesystem::path SystemZoneinfoFolder();

// The release named by the "# version" line at the top of `zoneinfo`'s tzdata.zi ("" when the
// file is missing or names none). Reads only the first lines, so it costs nothing at start.
std::string ZoneinfoRelease(const std::filesystem::path& zoneinfo);

// The release of `zoneinfo` when it is newer than the one the tables of `tables` were made
// from; "" otherwise, and when either names no release (tables that do not say where they came
// from are not ours to replace).
std::string NewerSystemRelease(const std::filesystem::path& zoneinfo,
                               const std::filesystem::path& tables);

// ImportTzdata for the tables in use, from `tables`, into `writeFolder`, the folder the
// program writes in. When that is another folder (a program installed read-only), the tables are
// copied there first and the copies dropped again unless the import updated them, so the
// shipped tables stay in use until a newer release has been installed beside them.
TzImport ImportSystemTzdata(const std::filesystem::path& zoneinfo,
                            const std::filesystem::path& tables,
                            const std::filesystem::path& writeFolder, SerialDate now);

// The main window's line after an import: the update with the number of zones it changed, or
// the refusal with its reason. Empty for an import that had nothing to do.
std::string TzImportNotice(const TzImport& import);

// The change notes of an import, one line a place, under a heading naming both releases.
ReportLines TzImportReport(const TzImport& import);

}  // namespace chronivo
