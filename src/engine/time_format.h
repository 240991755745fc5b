#pragma once

// The time format language: patterns of case-sensitive tokens ("YYYY", "MMM", "hh", "TZO",
// "CITY", ...) and literal text, where anything between single quotes is literal. A pattern is
// parsed once into parts; every clock tick then renders the stored parts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/serial_date.h"
#include "engine/name_tables.h"

namespace chronivo {

enum class FormatToken : std::uint8_t {
    kLiteral,       // not a token: the part's text is shown as it is
    kYear4,         // YYYY
    kYear2,         // YY
    kMonthLong,     // MMMM
    kMonthShort,    // MMM
    kMonth2,        // MM
    kDay2,          // DD
    kDay,           // D
    kWeekdayLong,   // WWWW
    kWeekdayShort,  // WWW
    kUtcOffset,     // TZO
    kZoneAbbrev,    // TZA
    kHour2,         // hh
    kHour,          // h
    kMinute2,       // mm
    kMinute,        // m
    kSecond2,       // ss
    kSecond,        // s
    kAmPmUpper,     // AM/PM
    kAmPmLower,     // am/pm
    kAP,            // a/p
    kCity,          // CITY
    kIsDst,         // ISDST
    kDayBlank,      // _D
};

struct FormatPart {
    std::string text;  // the literal text, or the token as written
    bool isToken = false;
    FormatToken token = FormatToken::kLiteral;
};

// The three time formats: 1 the clocks and every other display of a time, 2 the UTC column and
// 3 the local column of the historic transitions report.
class TimeFormats {
public:
    static constexpr int kFormatCount = 3;
    static constexpr int kMaxParts = 50;
    // The longest pattern the settings file and the options window take (characters); longer
    // ones are cut there, since rendering megabytes of literal text every second freezes the
    // clocks.
    static constexpr int kMaxPatternLength = 255;

    // Uses the English default names.
    TimeFormats();
    // `names` must outlive this object; changed names show at the next rendering.
    explicit TimeFormats(const NameTables& names);

    // The 12-hour clock, for all three formats.
    bool UseAMPM = false;
    // The marker token the 12-hour switch inserts and removes: "AM/PM", "am/pm" or "a/p".
    std::string LastAMPMtype = "AM/PM";

    void SetNames(const NameTables& names) { names_ = &names; }

    // Replaces the parts of `format` (1..3). A pattern of more than 50 parts throws
    // FatalError("ParseTimeFormat") and leaves the format as it was.
    void ParseTimeFormat(std::string_view pattern, int format);

    const std::vector<FormatPart>& Parts(int format) const;

    // Renders `t` unchanged with the parts of `format`; `offset` and `dst` (hours) serve only
    // "TZO", "TZA" and "ISDST". `placeName` is the place's name ("Denmark, Copenhagen") for
    // "CITY", nullopt for no place.
    std::string DisplayTime(SerialDate t, double offset, double dst, int format,
                            std::optional<std::string_view> placeName) const;

    // The pattern of each format (1..3) on a first start: the clocks' default and the first
    // presets of the historic report's two columns.
    static constexpr std::array<const char*, kFormatCount> kDefaultPatterns = {
        "h:mm:ss on WWWW D MMMM YYYY",
        "CITY  WWW MMM _D hh:mm:ss YYYY UTC =", " WWW MMM _D hh:mm:ss YYYY TZA 'isdst='ISDST"};

    // Whether `format` (1..3) holds an AM/PM marker token.
    bool HasAmPmMarker(int format) const;

    // DisplayTime for a line of a report: with UseAMPM, a format without a marker token keeps
    // the 24-hour clock, so that no report time reads as the other half of the day; a format that
    // renders nothing but blanks (an empty pattern in the settings) renders with its default
    // pattern instead, so that no report line lacks its time.
    std::string ReportTime(SerialDate t, double offset, double dst, int format,
                           std::optional<std::string_view> placeName) const;

    // Sets LastAMPMtype from the marker token in `pattern` ("AM/PM" before "am/pm" before
    // "a/p"); leaves it unchanged when the pattern holds none.
    void DetectAmPmType(std::string_view pattern);

private:
    std::string Render(SerialDate t, double offset, double dst, int format,
                       std::optional<std::string_view> placeName, bool twelveHour) const;

    const NameTables* names_;
    std::array<std::vector<FormatPart>, kFormatCount> parts_;
};

// The historic report's column presets as they once were, labelling every place
// "America/<city>", are given the place's own name ("CITY  WWW ..."); any other pattern is
// returned as it is. Settings files written with those presets read through this.
std::string MendedReportPattern(std::string_view pattern);

// True when `token` occurs in `pattern` as a token, not inside quoted text or another token.
bool HasFormatToken(std::string_view pattern, std::string_view token);

// The "TZO" text of offset + DST: sign, two-digit hours and minutes ("+0545", "-0030").
std::string GetTZoffset(double offset, double dst);

// The "TZA" abbreviation of a standard offset (the daylight name when `dst` is not 0), or empty
// text for an offset without one.
std::string ZoneAbbreviation(double offset, double dst);

// The short clock text of the search, selection and map windows: "16:17", or "4:17p".
std::string ShortTimeText(SerialDate t, bool useAmPm);

// `pattern` with the marker token inserted after the seconds (else the minutes) token; a blank
// goes before it unless it is "a/p". Empty text when the pattern already holds the marker.
std::string InsertAmPm(std::string_view pattern, std::string_view marker);

// `pattern` without its first marker token (and the blank before an "AM/PM" or "am/pm").
std::string RemoveAmPm(std::string_view pattern, std::string_view marker);

}  // namespace chronivo
