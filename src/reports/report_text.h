#pragma once

// Small text helpers shared by the report writers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/serial_date.h"

namespace chronivo {

// The lines of a report, without line ends.
using ReportLines = std::vector<std::string>;

// An input a report refuses: the message the user sees and the control it concerns (its
// objectName; empty when the focus stays where it is).
struct ReportRefusal {
    std::string Message;
    std::string Field;
};

std::string Trimmed(std::string_view text);

// The value of a text that is a number as a whole (blanks around it allowed, "." as decimal
// point, an optional sign); nothing for any other text.
std::optional<double> NumericValue(std::string_view text);

// The number a text begins with (after blanks); 0 when it begins with none.
double LeadingNumber(std::string_view text);

// A number written plainly: "." and no trailing zeros (8, 8.5, -3.5, 5.75, 0).
std::string PlainNumber(double value);

// "yyyy-mm-dd hh.mm.ss": a date as a sort key, without colons.
std::string SortKeyDate(SerialDate t);

// n with at least four digits (0012).
std::string FourDigits(int n);

}  // namespace chronivo

namespace chronivo {

struct World;

// "Report was generated : " and the computer's time `now` on the own place's clock.
std::string GeneratedLine(const World& world, SerialDate now);

// " - Daylight Saving is active" when `dstAmount` is not 0, else nothing.
std::string DstActiveSuffix(double dstAmount);

}  // namespace chronivo
