/*
 * Turns UTC offsets in hours into the text of a city line, and reads numbers typed with the user's
 * decimal separator. The formatter works on the digits snprintf has already rounded, not on the
 * double itself.
 */
#include "base/offset_text.h"

#include <charconv>
#include <cstdio>

namespace chronivo {

std::string FormatUtcOffset(double hours, char decimalSeparator) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", hours);
    std::string number = buf;
    // -0.001 prints as "-0.00". Dropping the sign lets the next steps make "+0" of it, as they do
    // for zero itself.
    if (number == "-0.00") number = "0.00";
    if (decimalSeparator != '.') {
        if (auto pos = number.find('.'); pos != std::string::npos) number[pos] = decimalSeparator;
    }
    std::string text = (hours >= 0 || number[0] != '-') ? "+" + number : number;
    if (!text.empty() && text.back() == '0') text.pop_back();
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

std::string ToLocaleDecimal(std::string_view text, char decimalSeparator) {
    std::string out(text);
    if (auto pos = out.find('.'); pos != std::string::npos) out[pos] = decimalSeparator;
    return out;
}

double LocaleTextToNumber(std::string_view text, char decimalSeparator) {
    std::string s;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // from_chars accepts no leading "+", so one is skipped here. When nothing parses, `value`
    // keeps its 0.
    if (i < text.size() && text[i] == '+') ++i;
    for (; i < text.size(); ++i) s += text[i] == decimalSeparator ? '.' : text[i];
    double value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

}  // namespace chronivo
