#pragma once

// The report file every report replaces: TZREPORT.TXT in the folder the program writes to.

#include <filesystem>
#include <string>

#include "reports/report_text.h"

namespace chronivo {

inline constexpr const char* kReportFileName = "TZREPORT.TXT";

// The report's text: each line ended by a line feed, with what a line cannot hold dropped
// (FileLine), so the file reads back as these lines.
std::string ReportText(const ReportLines& lines);

// Replaces the report file with `lines`, written whole to a temporary file beside it and then
// renamed, so a failure never leaves half a report (the old one then stays). False on failure.
bool WriteReportFile(const std::filesystem::path& file, const ReportLines& lines);

}  // namespace chronivo
