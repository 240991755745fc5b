#include "reports/report_file.h"

#include "base/text_file.h"

namespace chronivo {

std::string ReportText(const ReportLines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

bool WriteReportFile(const std::filesystem::path& file, const ReportLines& lines) {
    return WriteFileAtomically(file, ReportText(lines));
}

}  // namespace chronivo
