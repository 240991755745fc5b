/*
 * Turns report lines into file text and replaces the report file with that text in one atomic
 * write.
 */
#include "reports/report_file.h"

#include "base/text_file.h"
#include "base/text_writer.h"

namespace chronivo {

std::string ReportText(const ReportLines& lines) {
    return TextFileContent(lines);
}

bool WriteReportFile(const std::filesystem::path& file, const ReportLines& lines) {
    return WriteFileAtomically(file, ReportText(lines));
}

}  // namespace chronivo
