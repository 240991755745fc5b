#pragma once

#include <string>
#include <string_view>

namespace chronivo {

// The offset text of a city line's columns 1-7: "+" for zero or positive, the value with two
// decimals, then one trailing "0" removed and after that a trailing ".0" ("+1", "-3.5",
// "+5.75", "+0"). `decimalSeparator` is the user's locale's; with "," the ".0" rule does not
// apply, so 1 gives "+1,0".
std::string FormatUtcOffset(double hours, char decimalSeparator = '.');

// Replaces the first "." of a number text by the locale's decimal separator.
std::string ToLocaleDecimal(std::string_view text, char decimalSeparator);

// Reads a number written with the given decimal separator (leading blanks and "+" allowed);
// 0 when the text holds no number.
double LocaleTextToNumber(std::string_view text, char decimalSeparator);

}  // namespace chronivo
