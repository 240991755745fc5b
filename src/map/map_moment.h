#pragma once

#include <optional>
#include <string>

#include "base/serial_date.h"

namespace chronivo {

// The moment of a map colouring as the user types it: the texts of its fields and the month's
// number (1..12).
struct MomentFields {
    std::string hour;
    std::string minute;
    std::string second;
    std::string day;
    int month = 1;
    std::string year;
};

enum class MomentField { Hour, Minute, Second, Year, Day, City };

struct FieldProblem {
    std::string message;
    MomentField field;
};

// The first problem of the fields, in the order hour, minute, second, year, day, place; none
// when the moment can be built. Negative numbers pass and count backwards.
std::optional<FieldProblem> CheckMomentFields(const MomentFields& fields, bool placeChosen);

// Whether the fields make a moment the preview can show (no message, no place needed).
bool CanPreviewMoment(const MomentFields& fields);

// The moment: the date from year, month and day (a day beyond the month's end runs on into the
// next month), plus the hours, minutes and seconds as counts. Only for checked fields.
SerialDate ComposeMoment(const MomentFields& fields);

// The number a field's text holds (blanks around it allowed); none when it is not a number.
std::optional<double> FieldNumber(const std::string& text);

}  // namespace chronivo
