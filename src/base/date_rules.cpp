#include "base/date_rules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/fatal_error.h"
#include "base/text_file.h"

namespace chronivo {
namespace {

constexpr std::array<std::string_view, 8> kWeekdayAbbrevs{"",    "Sun", "Mon", "Tue",
                                                          "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 13> kMonthAbbrevs{
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// More hours than any offset or time of day can hold; beyond this a text is garbage, and
// turning it into whole seconds would overflow.
constexpr double kMaxHours = 1.0e6;

// The number at the start of `text`: blanks are skipped wherever they stand, then an optional
// sign, digits and an optional "." with more digits. Reading stops at the first character that
// cannot continue the number; a text without digits gives 0. Never allocates.
double LeadingNumber(std::string_view text) {
    // Enough digits for any value the callers accept; a longer whole part is out of range
    // anyway and reads as infinity so that the range checks catch it.
    char buffer[48];
    std::size_t length = 0;
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool digitSeen = false;
    bool wholePartTooLong = false;
    bool wholeDigitKept = false;
    for (const char c : text) {
        if (c == ' ') continue;
        if ((c == '+' || c == '-') && !signSeen && !digitSeen && !pointSeen) {
            signSeen = true;
            negative = c == '-';
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            if (length < sizeof buffer - 1) buffer[length++] = '.';
        } else if (IsAsciiDigit(c)) {
            digitSeen = true;
            // Leading zeros add nothing to the value, so they never make the whole part too
            // long: "000…0" is nought, as the table's own checks read it.
            if (c == '0' && !pointSeen && !wholeDigitKept) continue;
            if (!pointSeen) wholeDigitKept = true;
            if (length < sizeof buffer - 1) {
                buffer[length++] = c;
            } else if (!pointSeen) {
                wholePartTooLong = true;
            }
        } else {
            break;
        }
    }
    if (!digitSeen) return 0.0;
    if (wholePartTooLong) return negative ? -HUGE_VAL : HUGE_VAL;
    // from_chars wants a digit on at least one side of the point, which digitSeen ensures;
    // a trailing "." ("5.") is dropped for its sake.
    if (length > 0 && buffer[length - 1] == '.') --length;
    if (length == 0) return negative ? -0.0 : 0.0;
    double value = 0.0;
    std::from_chars(buffer, buffer + length, value, std::chars_format::fixed);
    return negative ? -value : value;
}

// True when `text`, apart from blanks around it, is a decimal number: an optional sign, digits
// and at most one "." (always the decimal point, whatever the user's locale).
bool IsDecimalNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    bool pointSeen = false;
    bool digitSeen = false;
    for (const char c : text) {
        if (IsAsciiDigit(c)) {
            digitSeen = true;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            return false;
        }
    }
    return digitSeen;
}

// One component of ExtractHourMinSec, kept in the 16-bit range the time engine works in.
int HourMinSecComponent(std::string_view text, int factor) {
    const double value = factor * LeadingNumber(text);
    if (std::abs(value) < kMaxHours) {
        const std::int64_t rounded = RoundHalfEven(value);
        if (rounded >= -32768 && rounded <= 32767) return static_cast<int>(rounded);
    }
    throw FatalError("ExtractHourMinSec",
                     "Overflow: \"" + std::string(text) + "\" is out of range");
}

[[noreturn]] void ThrowRuleError(std::string_view problem, std::string_view rule) {
    throw FatalError("GetSpecificDate",
                     std::string(problem) + " in rule \"" + std::string(rule) + "\"");
}

// Cuts the first `count` characters off `text` and returns them (fewer when the text is
// shorter). Rule positions count characters, not bytes: a month name the user chose for display
// (such as "Mär") is one character per letter, so the time after it is still found.
std::string_view TakeChars(std::string_view& text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end);
    return taken;
}

// The day of two characters, when they form a number.
bool ReadTwoCharacterDay(std::string_view text, int& day) {
    if (text.size() != 2 || !IsDecimalNumber(text)) return false;
    day = static_cast<int>(RoundHalfEven(LeadingNumber(text)));
    return true;
}

// Hours after midnight of a rule's time-of-day text.
double TimeOfDayHours(std::string_view timeText, std::string_view rule) {
    if (timeText.empty()) ThrowRuleError("Time of day missing", rule);
    if (timeText.find(':') != std::string_view::npos) return HoursOf(timeText);
    if (!IsDecimalNumber(timeText)) ThrowRuleError("Time of day is not a number", rule);
    const double hours = LeadingNumber(timeText);
    if (!(std::abs(hours) < kMaxHours)) ThrowRuleError("Time of day out of range", rule);
    return hours;
}

// The first day with `weekday` on or after day `startDay` of the month, searching no further
// than day 38 (with roll-over, so it may lie in the next month). The match is computed
// directly instead of trying each day in turn.
std::optional<SerialDate> FindFirstWeekdayFrom(int weekday, int month, int year, int startDay) {
    constexpr int kLastDaySearched = 38;
    if (weekday < 1 || weekday > 7 || startDay > kLastDaySearched) return std::nullopt;
    const SerialDate first = SerialDate::Compose(year, month, startDay);
    const int daysAhead = (weekday - first.Weekday() + 7) % 7;
    if (startDay + daysAhead > kLastDaySearched) return std::nullopt;
    return first.AddSeconds(daysAhead * kSecondsPerDay);
}

std::optional<SerialDate> FindLastWeekdayOf(int weekday, int month, int year) {
    if (weekday < 1 || weekday > 7 || month < 1 || month > 12) return std::nullopt;
    const SerialDate lastDay = SerialDate::Compose(year, month + 1, 0);
    const int daysBack = (lastDay.Weekday() - weekday + 7) % 7;
    return lastDay.AddSeconds(-daysBack * kSecondsPerDay);
}

}  // namespace

int WeekdayNumber(std::string_view text) {
    for (int i = 1; i <= 7; ++i)
        if (kWeekdayAbbrevs[static_cast<std::size_t>(i)] == text) return i;
    return 0;
}

std::string WeekdayAbbrev(int weekday) {
    if (weekday < 1 || weekday > 7) return {};
    return std::string(kWeekdayAbbrevs[static_cast<std::size_t>(weekday)]);
}

int MonthNumber(std::string_view text) {
    for (int i = 1; i <= 12; ++i)
        if (kMonthAbbrevs[static_cast<std::size_t>(i)] == text) return i;
    return 0;
}

void ExtractHourMinSec(std::string_view text, int& hours, int& minutes, int& seconds) {
    hours = minutes = seconds = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // The sign belongs to the whole text: "-1:30" is -1 hour and -30 minutes.
    const int factor = negative ? -1 : 1;

    const std::size_t firstColon = text.find(':');
    if (firstColon == std::string_view::npos) {
        hours = HourMinSecComponent(text, factor);
        return;
    }
    hours = HourMinSecComponent(text.substr(0, firstColon), factor);
    const std::string_view rest = text.substr(firstColon + 1);
    const std::size_t secondColon = rest.find(':');
    if (secondColon == std::string_view::npos) {
        minutes = HourMinSecComponent(rest, factor);
    } else {
        minutes = HourMinSecComponent(rest.substr(0, secondColon), factor);
        seconds = HourMinSecComponent(rest.substr(secondColon + 1), factor);
    }
}

double HoursOf(std::string_view text) {
    int hours, minutes, seconds;
    ExtractHourMinSec(text, hours, minutes, seconds);
    return hours + minutes / 60.0 + seconds / 3600.0;
}

void FirstWeekdayFrom(SerialDate& result, int weekday, int month, int year, int& startDay) {
    if (startDay == 0) startDay = 1;
    if (const auto found = FindFirstWeekdayFrom(weekday, month, year, startDay)) result = *found;
}

void LastWeekdayOf(SerialDate& result, int weekday, int month, int year) {
    if (const auto found = FindLastWeekdayOf(weekday, month, year)) result = *found;
}

RuleSpec ParseRule(std::string_view rule) {
    RuleSpec spec;
    std::string_view rest = rule;
    const auto failLater = [&](std::string_view problem) {
        spec.Error = std::string(problem) + " in rule \"" + std::string(rule) + "\"";
    };
    int dayOfMonth = 0;
    if (ReadTwoCharacterDay(TakeChars(rest, 2), dayOfMonth)) {
        // DDMmm: a fixed day; month 0 or 13 roll over like any other date.
        spec.Form = RuleSpec::kFixedDay;
        spec.Day = dayOfMonth;
        spec.Month = MonthNumber(TakeChars(rest, 3));
    } else if (rule.starts_with("First")) {
        rest = rule.substr(5);
        spec.Weekday = WeekdayNumber(TakeChars(rest, 3));
        if (rest.starts_with("After")) {
            // FirstWwwAfterDDMmm: the first such weekday on or after the day.
            rest.remove_prefix(5);
            spec.Form = RuleSpec::kFirstAfter;
            if (!ReadTwoCharacterDay(TakeChars(rest, 2), dayOfMonth)) {
                failLater("Day after \"After\" is not a number");
                spec.AlwaysFails = true;
                return spec;
            }
            spec.Day = dayOfMonth;
            spec.Month = MonthNumber(TakeChars(rest, 3));
        } else {
            // FirstWwwMmm: the first such weekday of the month.
            spec.Form = RuleSpec::kFirstAfter;
            spec.Day = 1;
            spec.Month = MonthNumber(TakeChars(rest, 3));
        }
    } else if (rule.starts_with("Last")) {
        // LastWwwMmm: the last such weekday of the month.
        rest = rule.substr(4);
        spec.Form = RuleSpec::kLast;
        spec.Weekday = WeekdayNumber(TakeChars(rest, 3));
        spec.Month = MonthNumber(TakeChars(rest, 3));
    } else {
        return spec;  // no form: the caller's date stays as it is
    }
    TakeChars(rest, 1);  // the separator before the time
    // The common faults are told without throwing: a table holds many rules and reading it
    // should not unwind once per rule.
    if (rest.empty()) {
        failLater("Time of day missing");
        return spec;
    }
    if (rest.find(':') == std::string_view::npos && !IsDecimalNumber(rest)) {
        failLater("Time of day is not a number");
        return spec;
    }
    try {
        spec.Hours = TimeOfDayHours(rest, rule);
    } catch (const FatalError& e) {
        spec.Error = e.description();
        spec.ErrorWhere = e.where();
    }
    return spec;
}

void GetSpecificDate(SerialDate& date, int year, const RuleSpec& spec) {
    if (spec.AlwaysFails) throw FatalError(spec.ErrorWhere, spec.Error);
    std::optional<SerialDate> day;
    switch (spec.Form) {
        case RuleSpec::kNone:
            return;
        case RuleSpec::kFixedDay:
            day = SerialDate::Compose(year, spec.Month, spec.Day);
            break;
        case RuleSpec::kFirstAfter:
            day = FindFirstWeekdayFrom(spec.Weekday, spec.Month, year, spec.Day);
            break;
        case RuleSpec::kLast:
            day = FindLastWeekdayOf(spec.Weekday, spec.Month, year);
            break;
    }
    if (!day) return;  // The caller detects an unreadable rule by its preset date.
    if (!spec.Error.empty()) throw FatalError(spec.ErrorWhere, spec.Error);
    date = spec.Hours != 0 ? day->AddHours(spec.Hours) : *day;
}

void GetSpecificDate(SerialDate& date, int year, std::string_view rule) {
    GetSpecificDate(date, year, ParseRule(rule));
}

}  // namespace chronivo
