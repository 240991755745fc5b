/*
 * Parses time format patterns into parts that are either tokens or literal text, and renders a
 * SerialDate through those parts. It also finds, inserts and removes the AM/PM marker in a
 * pattern's text. One scanner, ScanPattern, walks a pattern for parsing, for finding a token and
 * for placing a marker, so all of these agree on what is quoted text and what is a token.
 * ParseTimeFormat stores each format's parts in TimeFormats, and Render switches over them, taking
 * month and weekday names from the NameTables the object points at. DisplayTime and ReportTime
 * both go through Render and differ only in when the 12-hour clock applies.
 */
#include "engine/time_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/fatal_error.h"
#include "base/text_file.h"

namespace chronivo {
namespace {

// Because kTokens is tried in order, "MMMMM" reads as MMMM followed by a literal "M", since no
// token is the single letter M.
struct TokenSpec {
    std::string_view text;
    FormatToken token;
};

// In the order they are tried: a longer token before the shorter one it starts with.
constexpr std::array<TokenSpec, 23> kTokens{{
    {"YYYY", FormatToken::kYear4},
    {"YY", FormatToken::kYear2},
    {"MMMM", FormatToken::kMonthLong},
    {"MMM", FormatToken::kMonthShort},
    {"MM", FormatToken::kMonth2},
    {"DD", FormatToken::kDay2},
    {"D", FormatToken::kDay},
    {"WWWW", FormatToken::kWeekdayLong},
    {"WWW", FormatToken::kWeekdayShort},
    {"TZO", FormatToken::kUtcOffset},
    {"TZA", FormatToken::kZoneAbbrev},
    {"hh", FormatToken::kHour2},
    {"h", FormatToken::kHour},
    {"mm", FormatToken::kMinute2},
    {"m", FormatToken::kMinute},
    {"ss", FormatToken::kSecond2},
    {"s", FormatToken::kSecond},
    {"AM/PM", FormatToken::kAmPmUpper},
    {"am/pm", FormatToken::kAmPmLower},
    {"a/p", FormatToken::kAP},
    {"CITY", FormatToken::kCity},
    {"ISDST", FormatToken::kIsDst},
    {"_D", FormatToken::kDayBlank},
}};

// Whether a token starts with `c`; most characters of a pattern are literal text and are
// passed over without trying every token.
constexpr bool StartsSomeToken(char c) {
    for (const TokenSpec& spec : kTokens)
        if (spec.text.front() == c) return true;
    return false;
}

// Built at compile time with one flag per byte value, so TokenAt rejects most literal characters
// with a single lookup instead of a pass over all 23 tokens.
constexpr std::array<bool, 256> kTokenStarts = [] {
    std::array<bool, 256> starts{};
    for (int c = 0; c < 256; ++c)
        starts[static_cast<std::size_t>(c)] = StartsSomeToken(static_cast<char>(c));
    return starts;
}();

const TokenSpec* TokenAt(std::string_view pattern, std::size_t pos) {
    // The cast to unsigned char keeps bytes above 127 from becoming a negative index. In "DDThh"
    // the T passes this test because it starts TZO and TZA, but neither matches, so it falls
    // through as literal.
    if (!kTokenStarts[static_cast<unsigned char>(pattern[pos])]) return nullptr;
    // Only the few tokens that start with this character are compared in full.
    const std::string_view rest = pattern.substr(pos);
    for (const TokenSpec& spec : kTokens)
        if (spec.text.front() == rest.front() && rest.starts_with(spec.text)) return &spec;
    return nullptr;
}

// Walks `pattern` as the parser reads it, calling onLiteral(text) for literal text and
// onToken(spec, position) for each token. Quoted text is literal without its quotes; a quote
// that is never closed makes the whole rest of the pattern literal.
template <typename OnLiteral, typename OnToken>
void ScanPattern(std::string_view pattern, OnLiteral&& onLiteral, OnToken&& onToken) {
    // Example: "h 'at' m" gives token h, literal " ", literal "at", literal " ", token m. Letters
    // outside quotes are read as tokens where they can be, so an unquoted "am" gives literal a
    // followed by the minute token m. With an unclosed quote, i becomes size + 1, which ends the
    // loop.
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '\'') {
            std::size_t close = pattern.find('\'', i + 1);
            if (close == std::string_view::npos) close = pattern.size();
            onLiteral(pattern.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (const TokenSpec* spec = TokenAt(pattern, i)) {
            onToken(*spec, i);
            i += spec->text.size();
        } else {
            onLiteral(pattern.substr(i, 1));
            ++i;
        }
    }
}

// Position of the first `token` of `pattern`, if any.
std::optional<std::size_t> FindToken(std::string_view pattern, FormatToken token) {
    std::optional<std::size_t> found;
    ScanPattern(
        pattern, [](std::string_view) {},
        [&](const TokenSpec& spec, std::size_t pos) {
            // Only the first match is kept; later matches are scanned but ignored.
            if (!found && spec.token == token) found = pos;
        });
    return found;
}

// Only an exact match with a token's text counts. Any other text, such as a misspelt marker,
// yields nullopt, which HasFormatToken and RemoveAmPm treat as not present.
std::optional<FormatToken> TokenOfText(std::string_view text) {
    for (const TokenSpec& spec : kTokens)
        if (spec.text == text) return spec.token;
    return std::nullopt;
}

void AppendNumber(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The number preceded by "0" and cut to its last two characters.
void AppendTwoDigits(std::string& out, int value) {
    // Example: 7 gives "07" and 123 gives "23". A negative value is written in full with its sign
    // and no padding, so -5 gives "-5".
    if (value >= 0) {
        value %= 100;
        if (value < 10) out += '0';
    }
    AppendNumber(out, value);
}

// Pads on the left to `width` and never cuts: year 987 at width 4 gives "0987", and 12345 stays
// "12345". A minus sign counts toward the length.
void AppendPadded(std::string& out, long long value, std::size_t width, char pad) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const auto length = static_cast<std::size_t>(result.ptr - buffer);
    if (length < width) out.append(width - length, pad);
    out.append(buffer, result.ptr);
}

// The city of a place name "Country, City": the text after the first comma and the blanks
// after it; the whole name when it has no comma.
std::string_view CityOfPlaceName(std::string_view name) {
    // "Denmark, Copenhagen" gives "Copenhagen", and "A, B, C" gives "B, C".
    const std::size_t comma = name.find(',');
    if (comma == std::string_view::npos) return name;
    name.remove_prefix(comma + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    return name;
}

// A standard UTC offset in hours with its standard and daylight abbreviations.
struct ZoneName {
    double offset;
    std::string_view standard;
    std::string_view daylight;
};

constexpr std::array<ZoneName, 15> kZoneNames{{
    {10, "AEST", "AEDT"},
    {9.5, "ACST", "ACDT"},
    {8.75, "ACWST", "ACWDT"},
    {8, "AWST", "AWDT"},
    {3, "MSK", "MSD"},
    {2, "EET", "EEST"},
    {1, "CET", "CEST"},
    {0, "WET", "WEST"},
    {-4, "AST", "ADT"},
    {-5, "EST", "EDT"},
    {-6, "CST", "CDT"},
    {-7, "MST", "MDT"},
    {-8, "PST", "PDT"},
    {-9, "AKST", "AKDT"},
    {-10, "HST", "HDT"},
}};

// The first entry whose offset equals `offset` exactly wins; `dst` only chooses which name, and
// its size is not looked at. An offset missing from kZoneNames, such as 5.5, gives empty text.
std::string_view ZoneAbbreviationText(double offset, double dst) {
    for (const ZoneName& zone : kZoneNames)
        if (zone.offset == offset) return dst != 0 ? zone.daylight : zone.standard;
    return {};
}

// Format numbers run from 1 to kFormatCount. Every index format - 1 into parts_ or
// kDefaultPatterns is taken only after this check has passed for that number.
void CheckFormatNumber(int format, const char* where) {
    if (format < 1 || format > TimeFormats::kFormatCount)
        throw FatalError(where, "Format number " + std::to_string(format) + " out of range");
}

// A function-local static, built on first use and kept for the whole run, so the default
// constructor's pointer stays valid.
const NameTables& EnglishNames() {
    static const NameTables names;
    return names;
}

}  // namespace

TimeFormats::TimeFormats() : names_(&EnglishNames()) {}

TimeFormats::TimeFormats(const NameTables& names) : names_(&names) {}

void TimeFormats::ParseTimeFormat(std::string_view pattern, int format) {
    CheckFormatNumber(format, "ParseTimeFormat");
    // Built aside and swapped in, so a pattern that fails leaves the format as it was.
    std::vector<FormatPart> parts;
    // Literal characters collect here so that each run of them, quoted or not, becomes one part.
    // "h:mm" gives the three parts h, ":" and mm, and "'x' y" gives the single literal "x y".
    std::string pendingLiteral;
    const auto addPart = [&](FormatPart part) {
        // The limit counts literal runs and tokens together and is checked before each push, so
        // the 51st part throws and the vector built here is dropped.
        if (static_cast<int>(parts.size()) == kMaxParts)
            throw FatalError("ParseTimeFormat", "More than " + std::to_string(kMaxParts) +
                                                    " parts in time format \"" +
                                                    ShortenForMessage(pattern, 100) + "\"");
        parts.push_back(std::move(part));
    };
    const auto flushLiteral = [&] {
        if (pendingLiteral.empty()) return;
        // The moved-from string is cleared so that the next literal run starts empty.
        addPart({std::move(pendingLiteral), false, FormatToken::kLiteral});
        pendingLiteral.clear();
    };
    ScanPattern(
        pattern, [&](std::string_view literal) { pendingLiteral += literal; },
        [&](const TokenSpec& spec, std::size_t) {
            // Pending literal text is stored before the token, which keeps the parts in pattern
            // order.
            flushLiteral();
            addPart({std::string(spec.text), true, spec.token});
        });
    flushLiteral();
    parts_[static_cast<std::size_t>(format - 1)] = std::move(parts);
}

const std::vector<FormatPart>& TimeFormats::Parts(int format) const {
    // "DisplayTime" names the source in the FatalError for a bad format number, whoever calls
    // Parts.
    CheckFormatNumber(format, "DisplayTime");
    return parts_[static_cast<std::size_t>(format - 1)];
}

std::string TimeFormats::DisplayTime(SerialDate t, double offset, double dst, int format,
                                     std::optional<std::string_view> placeName) const {
    // Uses the 12-hour switch as it is set, even for a format without a marker token, unlike
    // ReportTime.
    return Render(t, offset, dst, format, placeName, UseAMPM);
}

bool TimeFormats::HasAmPmMarker(int format) const {
    const std::vector<FormatPart>& parts = Parts(format);
    return std::any_of(parts.begin(), parts.end(), [](const FormatPart& part) {
        return part.token == FormatToken::kAmPmUpper || part.token == FormatToken::kAmPmLower ||
               part.token == FormatToken::kAP;
    });
}

std::string TimeFormats::Render(SerialDate t, double offset, double dst, int format,
                                std::optional<std::string_view> placeName, bool twelveHour) const {
    const std::vector<FormatPart>& parts = Parts(format);
    const CivilTime c = t.Civil();
    // pm is taken from the 24-hour hour before conversion. Hour 0 becomes 12 with pm false, 13
    // becomes 1 with pm true, and 12 stays 12 with pm true.
    const bool pm = c.hour >= 12;
    int hour = c.hour;
    if (twelveHour) {
        if (hour == 0) hour = 12;
        if (hour > 12) hour -= 12;
    }
    // The name tables count weekdays from Monday; SerialDate from Sunday.
    const int weekdayFromMonday = (t.Weekday() + 5) % 7 + 1;

    std::string out;
    out.reserve(64);
    // Each part appends its text in order. weekdayFromMonday above turns Weekday() 1 into
    // (1+5)%7+1 = 7 and 2 into 1.
    for (const FormatPart& part : parts) {
        switch (part.token) {
            case FormatToken::kLiteral:
                out += part.text;
                break;
            case FormatToken::kYear4:
                AppendPadded(out, c.year, 4, '0');
                break;
            case FormatToken::kYear2:
                // Brought into the range 0..99 even for negative years: 2024 gives 24, and -5
                // gives 95.
                AppendTwoDigits(out, (c.year % 100 + 100) % 100);
                break;
            case FormatToken::kMonthLong:
                out += names_->LongMonthNames[static_cast<std::size_t>(c.month)];
                break;
            case FormatToken::kMonthShort:
                out += names_->ShortMonthNames[static_cast<std::size_t>(c.month)];
                break;
            case FormatToken::kMonth2:
                AppendTwoDigits(out, c.month);
                break;
            case FormatToken::kDay2:
                AppendTwoDigits(out, c.day);
                break;
            case FormatToken::kDay:
                AppendNumber(out, c.day);
                break;
            case FormatToken::kDayBlank:
                // Pads the day with a blank to two characters, so 5 gives " 5".
                AppendPadded(out, c.day, 2, ' ');
                break;
            case FormatToken::kWeekdayLong:
                out += names_->LongDayNames[static_cast<std::size_t>(weekdayFromMonday)];
                break;
            case FormatToken::kWeekdayShort:
                out += names_->ShortDayNames[static_cast<std::size_t>(weekdayFromMonday)];
                break;
            case FormatToken::kUtcOffset:
                out += GetTZoffset(offset, dst);
                break;
            case FormatToken::kZoneAbbrev:
                // Empty for an offset that kZoneNames does not list.
                out += ZoneAbbreviationText(offset, dst);
                break;
            case FormatToken::kHour2:
                AppendTwoDigits(out, hour);
                break;
            case FormatToken::kHour:
                AppendNumber(out, hour);
                break;
            case FormatToken::kMinute2:
                AppendTwoDigits(out, c.minute);
                break;
            case FormatToken::kMinute:
                AppendNumber(out, c.minute);
                break;
            case FormatToken::kSecond2:
                AppendTwoDigits(out, c.second);
                break;
            case FormatToken::kSecond:
                AppendNumber(out, c.second);
                break;
            // Each marker token renders from the hour itself, so several in one pattern agree.
            case FormatToken::kAmPmUpper:
                // With the 24-hour clock every marker token renders as nothing, so a pattern can
                // keep its marker while the 12-hour switch is off.
                if (twelveHour) out += pm ? "PM" : "AM";
                break;
            case FormatToken::kAmPmLower:
                if (twelveHour) out += pm ? "pm" : "am";
                break;
            case FormatToken::kAP:
                if (twelveHour) out += pm ? 'p' : 'a';
                break;
            case FormatToken::kCity:
                // Only the part after the first comma of the place name is shown; "unknown city"
                // when no place is given.
                out += placeName ? CityOfPlaceName(*placeName) : "unknown city";
                break;
            case FormatToken::kIsDst:
                // Any non-zero DST amount gives 1.
                out += dst != 0 ? '1' : '0';
                break;
        }
    }
    return out;
}

std::string TimeFormats::ReportTime(SerialDate t, double offset, double dst, int format,
                                    std::optional<std::string_view> placeName) const {
    // A 12-hour time without its marker reads as either half of the day; a report states its
    // times plainly, so a format without a marker keeps the 24-hour clock.
    std::string text = Render(t, offset, dst, format, placeName, UseAMPM && HasAmPmMarker(format));
    // Empty text, or text of only blanks and tabs, counts as rendering nothing. Render has already
    // checked the format number, so format - 1 below is a valid index.
    if (text.find_first_not_of(" \t") != std::string::npos) return text;
    // A temporary TimeFormats with the same names and 12-hour switch parses the default pattern.
    // The recursion stops there, because each default pattern renders digits.
    TimeFormats fallback(*names_);
    fallback.UseAMPM = UseAMPM;
    fallback.ParseTimeFormat(kDefaultPatterns[static_cast<std::size_t>(format - 1)], format);
    return fallback.ReportTime(t, offset, dst, format, placeName);
}

void TimeFormats::DetectAmPmType(std::string_view pattern) {
    // Markers are tried in this order, so a pattern holding both "am/pm" and "a/p" sets "am/pm".
    for (const std::string_view marker : {"AM/PM", "am/pm", "a/p"}) {
        if (HasFormatToken(pattern, marker)) {
            LastAMPMtype = marker;
            return;
        }
    }
}

std::string MendedReportPattern(std::string_view pattern) {
    // Only these two exact texts are replaced: the first becomes default pattern 2, and the second
    // loses its quoted prefix.
    if (pattern == "'America/'CITY  WWW MMM _D hh:mm:ss YYYY UTC =")
        return TimeFormats::kDefaultPatterns[1];
    if (pattern == " 'America/'CITY: YYYY-MM-DDThh:mm:ss.000TZO")
        return " CITY: YYYY-MM-DDThh:mm:ss.000TZO";
    return std::string(pattern);
}

bool HasFormatToken(std::string_view pattern, std::string_view token) {
    const std::optional<FormatToken> kind = TokenOfText(token);
    // A token text that kTokens lacks gives false, and a token inside quotes is literal to the
    // scanner, so it is not found.
    return kind && FindToken(pattern, *kind).has_value();
}

std::string GetTZoffset(double offset, double dst) {
    // Example: offset 5.75 with no DST gives 20700 seconds, which is 5 hours and 45 minutes,
    // "+0545".
    const double seconds = (offset + dst) * 3600.0;
    // Far beyond any offset; also keeps the conversion to whole seconds defined.
    if (!(std::abs(seconds) < 1.0e12))
        throw FatalError("GetTZoffset", "Overflow: offset " + std::to_string(offset + dst));
    const long long total = RoundHalfEven(seconds);
    long long hours = total / 3600;
    long long minutes = (total - hours * 3600) / 60;  // seconds are dropped
    char sign = '+';
    // Division truncates toward zero, so -0.5 hours gives hours 0 and minutes -30. Testing minutes
    // as well keeps the minus sign and gives "-0030".
    if (hours < 0 || minutes < 0) {
        sign = '-';
        hours = -hours;
        minutes = -minutes;
    }
    std::string out(1, sign);
    // Two characters each: a leading "0" below 10, the first two digits from 100 on.
    const auto appendField = [&out](long long value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        if (value < 10) out += '0';
        out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(result.ptr - buffer), 2));
    };
    appendField(hours);
    appendField(minutes);
    return out;
}

std::string ZoneAbbreviation(double offset, double dst) {
    return std::string(ZoneAbbreviationText(offset, dst));
}

std::string ShortTimeText(SerialDate t, bool useAmPm) {
    // 16:07 gives "16:07". With useAmPm it gives "4:07p", and 00:05 gives "12:05a".
    int hour = t.Hour();
    const bool pm = hour >= 12;
    if (useAmPm) {
        if (hour == 0) hour = 12;
        if (hour > 12) hour -= 12;
    }
    std::string out;
    AppendNumber(out, hour);
    out += ':';
    AppendTwoDigits(out, t.Minute());
    if (useAmPm) out += pm ? 'p' : 'a';
    return out;
}

std::string InsertAmPm(std::string_view pattern, std::string_view marker) {
    // An empty result means nothing was inserted, because the marker is already present.
    if (HasFormatToken(pattern, marker)) return {};
    // The marker goes after the end of the time: the first seconds token, else the first
    // minutes token; at the very start when there is neither.
    std::optional<std::size_t> afterSeconds2, afterSeconds, afterMinutes2, afterMinutes;
    // Each position is the end of the first token of that kind, so "ss" is preferred over "s" even
    // when "s" comes earlier.
    ScanPattern(
        pattern, [](std::string_view) {},
        [&](const TokenSpec& spec, std::size_t pos) {
            const std::size_t end = pos + spec.text.size();
            if (spec.token == FormatToken::kSecond2 && !afterSeconds2) afterSeconds2 = end;
            if (spec.token == FormatToken::kSecond && !afterSeconds) afterSeconds = end;
            if (spec.token == FormatToken::kMinute2 && !afterMinutes2) afterMinutes2 = end;
            if (spec.token == FormatToken::kMinute && !afterMinutes) afterMinutes = end;
        });
    const std::size_t at = afterSeconds2   ? *afterSeconds2
                           : afterSeconds  ? *afterSeconds
                           : afterMinutes2 ? *afterMinutes2
                           : afterMinutes  ? *afterMinutes
                                           : 0;
    // Blanks at the end are dropped so the marker is not followed by them. Examples with "AM/PM":
    // "hh:mm:ss YYYY" gives "hh:mm:ss AM/PM YYYY", "h:mm " gives "h:mm AM/PM", and a pattern
    // without minutes or seconds gets " AM/PM" at its start.
    std::string_view rest = pattern.substr(at);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);

    std::string result(pattern.substr(0, at));
    if (marker != "a/p") result += ' ';
    result += marker;
    result += rest;
    return result;
}

std::string RemoveAmPm(std::string_view pattern, std::string_view marker) {
    const std::optional<FormatToken> kind = TokenOfText(marker);
    const std::optional<std::size_t> pos = kind ? FindToken(pattern, *kind) : std::nullopt;
    if (!pos) return std::string(pattern);
    std::size_t start = *pos;
    // Only the blank that InsertAmPm adds is taken away; "a/p" is inserted without one, so none is
    // removed. Example: "hh:mm AM/PM" gives "hh:mm".
    if ((marker == "AM/PM" || marker == "am/pm") && start > 0 && pattern[start - 1] == ' ') --start;
    std::string result(pattern.substr(0, start));
    // Text after the marker is kept. The marker's own length works here because TokenOfText
    // matched it exactly to the token text.
    result += pattern.substr(*pos + marker.size());
    return result;
}

}  // namespace chronivo
