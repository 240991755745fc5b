/*
 * Reads and writes the small pieces of text the report writers share, including the generated-at
 * line built from the own entry's offsets.
 */
#include "reports/report_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/text_file.h"

namespace chronivo {

std::string Trimmed(std::string_view text) {
    return std::string(TrimBlanks(text));
}

std::optional<double> NumericValue(std::string_view text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    // strtod would also take "inf", "nan" and hexadecimal numbers.
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The whole trimmed text must be used and the value must be finite. "1.2.3" stops at "1.2" and
    // is refused, and "1e999" overflows to infinity and is refused.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

double LeadingNumber(std::string_view text) {
    const std::string t = Trimmed(text);
    std::size_t n = 0;
    if (n < t.size() && (t[n] == '+' || t[n] == '-')) ++n;
    while (n < t.size() && ((t[n] >= '0' && t[n] <= '9') || t[n] == '.')) ++n;
    // Only a sign, digits and points are kept, so "12.5h" gives 12.5. With no digits the kept text
    // is empty or a lone sign, and strtod gives 0.
    return std::strtod(t.substr(0, n).c_str(), nullptr);
}

std::string PlainNumber(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9f", value);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string SortKeyDate(SerialDate t) {
    const CivilTime c = t.Civil();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d.%02d.%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buf;
}

std::string FourDigits(int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

}  // namespace chronivo

#include "engine/world.h"

namespace chronivo {

std::string GeneratedLine(const World& world, SerialDate now) {
    const Entry& own = world.Entries[kOwnEntry];
    return "Report was generated : " +
           world.Formats.ReportTime(now, own.EntryStdOffset, own.EntryDstOffset, 1, std::nullopt);
}

std::string DstActiveSuffix(double dstAmount) {
    return dstAmount != 0 ? " - Daylight Saving is active" : "";
}

}  // namespace chronivo
