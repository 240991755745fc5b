/*
 * Tests for TimeFormats and its helpers. ParseTimeFormat splits a pattern into token and literal
 * parts under a format number from 1 to 3. DisplayTime renders an instant for that number from an
 * offset, a DST amount and an optional place, and ReportTime does the same for reports. Free
 * functions cover the offset text, zone abbreviations, short times and the placing of AM/PM
 * markers in a pattern. A format must be parsed before it is rendered. UseAMPM and the name tables
 * are read when a time is rendered, not when it is parsed.
 */
#include "engine/time_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/date_rules.h"
#include "base/fatal_error.h"

namespace chronivo {
namespace {

// Tuesday 4 December 2001 16:17:33.
SerialDate Tuesday() {
    return SerialDate::Compose(2001, 12, 4, 16, 17, 33);
}
// Monday 5 March 2001 04:07:09: single-digit day, hour, minute and second.
SerialDate EarlyMonday() {
    return SerialDate::Compose(2001, 3, 5, 4, 7, 9);
}

// Format 1 is reparsed on every call, so one TimeFormats object can serve many cases.
std::string Render(TimeFormats& formats, std::string_view pattern, SerialDate t, double offset = 0,
                   double dst = 0, std::optional<std::string_view> place = std::nullopt) {
    formats.ParseTimeFormat(pattern, 1);
    return formats.DisplayTime(t, offset, dst, 1, place);
}

TEST(TimeFormat, WorkedExample) {
    TimeFormats formats;
    formats.UseAMPM = true;
    // The instant is shown as given, 16:17 becoming 4:17p; the offset -6 feeds only TZO (-0600)
    // and TZA (CST).
    EXPECT_EQ(Render(formats, "h:mm:ssa/p TZO (TZA) 'hours on'  WWWW DD. MMMM YYYY", Tuesday(), -6),
              "4:17:33p -0600 (CST) hours on  Tuesday 04. December 2001");
    // With UseAMPM on, "h" uses the 12-hour clock even with no marker in the pattern, so 16 shows
    // as 4.
    EXPECT_EQ(Render(formats, "YYYY-MM-DD h:mm:ss", Tuesday(), -6), "2001-12-04 4:17:33");
    formats.UseAMPM = false;
    EXPECT_EQ(Render(formats, "YYYY-MM-DD h:mm:ss", Tuesday(), -6), "2001-12-04 16:17:33");
}

TEST(TimeFormat, TokensAndTheirTraps) {
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"MMMMM", "MarchM"},  // the long month is taken first, the fifth M is literal
        {"MMMM MMM MM", "March Mar 03"},
        {"mm MM", "07 03"},  // minutes and month
        {"M H", "M H"},      // not tokens
        {"yyyy hH", "yyyy 4H"},
        {"YYYY YY", "2001 01"},
        {"DD D _D", "05 5  5"},
        {"hh:mm:ss", "04:07:09"},
        {"h:m:s", "4:7:9"},
        {"WWWW WWW", "Monday Mon"},
        {"ISDST", "0"},
        {"hh:mm AM/PM", "04:07 "},  // markers render nothing on the 24-hour clock
        {"'D h m s' D", "D h m s 5"},
        {"''D", "5"},
        {"hh'h'mm", "04h07"},
        {"hh 'h", "04 h"},  // an unclosed quote runs to the end of the pattern
        {"'open ended", "open ended"},
        {"x'", "x"},
        {"UTC: YYYY-MM-DDThh:mm:ss.000Z,", "UTC: 2001-03-05T04:07:09.000Z,"},
    };
    TimeFormats formats;
    for (const auto& c : cases)
        EXPECT_EQ(Render(formats, c.pattern, EarlyMonday()), c.expected) << c.pattern;
}

TEST(TimeFormat, TwelveHourClockAtMidnightAndNoon) {
    struct Case {
        int hour;
        const char* expected;
    } cases[] = {
        {0, "12:05 AM am a"},  {11, "11:05 AM am a"}, {12, "12:05 PM pm p"},
        {13, "01:05 PM pm p"}, {23, "11:05 PM pm p"},
    };
    TimeFormats formats;
    formats.UseAMPM = true;
    // One pattern holds all three marker forms, so each case checks them together.
    formats.ParseTimeFormat("hh:mm AM/PM am/pm a/p", 1);
    for (const auto& c : cases)
        EXPECT_EQ(
            formats.DisplayTime(SerialDate::Compose(2001, 1, 1, c.hour, 5), 0, 0, 1, std::nullopt),
            c.expected)
            << c.hour;
}

TEST(TimeFormat, TrailingLiteralSurvivesReparsing) {
    TimeFormats formats;
    formats.ParseTimeFormat("hh:mm'h'", 1);
    formats.ParseTimeFormat("'x'", 1);
    formats.ParseTimeFormat("hh:mm'h'", 1);
    // Reparsing replaces the earlier parts, so the 'x' pattern leaves nothing behind.
    EXPECT_EQ(formats.DisplayTime(Tuesday(), 0, 0, 1, std::nullopt), "16:17h");
    // The four parts are hh, ":", mm and the literal "h".
    ASSERT_EQ(formats.Parts(1).size(), 4u);
    EXPECT_FALSE(formats.Parts(1).back().isToken);
    EXPECT_EQ(formats.Parts(1).back().text, "h");
}

TEST(TimeFormat, FormatsAreKeptApart) {
    TimeFormats formats;
    // Each format number keeps its own parts; parsing format 1 afterwards must not touch 2 or 3.
    formats.ParseTimeFormat("'America/'CITY  WWW MMM _D hh:mm:ss YYYY UTC =", 2);
    formats.ParseTimeFormat(" WWW MMM _D hh:mm:ss YYYY TZA 'isdst='ISDST", 3);
    formats.ParseTimeFormat("hh:mm", 1);
    const SerialDate utc = SerialDate::Compose(2008, 3, 9, 7, 0, 0);
    const SerialDate local = SerialDate::Compose(2008, 3, 9, 3, 0, 0);
    const std::string_view place = "USA - New York, New York";
    // Format 3 gets offset -5 with DST 1, hence EDT. CITY gives "New York" from the full place
    // name.
    EXPECT_EQ(
        formats.DisplayTime(utc, 0, 0, 2, place) + formats.DisplayTime(local, -5, 1, 3, place),
        "America/New York  Sun Mar  9 07:00:00 2008 UTC = Sun Mar  9 03:00:00 2008 EDT "
        "isdst=1");
    EXPECT_EQ(formats.DisplayTime(utc, 0, 0, 1, place), "07:00");
}

TEST(TimeFormat, CityIsTheNameAfterTheFirstComma) {
    struct Case {
        std::optional<std::string_view> place;
        const char* expected;
    } cases[] = {
        {"Denmark, Copenhagen", "Copenhagen"},   {"Greenland", "Greenland"},
        {"Korea, South, Seoul", "South, Seoul"}, {"Denmark,Copenhagen", "Copenhagen"},
        {std::nullopt, "unknown city"},
    };
    TimeFormats formats;
    // The place name is the part after its first comma with the blanks trimmed, or the whole name
    // without a comma.
    for (const auto& c : cases)
        EXPECT_EQ(Render(formats, "CITY", Tuesday(), 0, 0, c.place), c.expected)
            << c.place.value_or("(none)");
}

TEST(TimeFormat, NamesComeFromTheCurrentTables) {
    NameTables names;
    // The formats read the names from this NameTables when rendering, so the edits below show
    // without reparsing.
    TimeFormats formats(names);
    formats.ParseTimeFormat("WWWW WWW MMMM MMM", 1);
    const SerialDate sunday = SerialDate::Compose(2001, 12, 9);
    EXPECT_EQ(formats.DisplayTime(sunday, 0, 0, 1, std::nullopt), "Sunday Sun December Dec");
    // The tables are 1-based: day 7 is Sunday and month 12 is December.
    names.LongDayNames[7] = "Sonntag";
    names.ShortMonthNames[12] = "Dez";
    EXPECT_EQ(formats.DisplayTime(sunday, 0, 0, 1, std::nullopt), "Sonntag Sun December Dez");
}

TEST(TimeFormat, TooManyPartsIsFatalAndKeepsTheFormat) {
    TimeFormats formats;
    std::string fifty;
    // 25 repetitions of "h-" make exactly 50 parts, the most accepted.
    for (int i = 0; i < 25; ++i) fifty += "h-";
    formats.ParseTimeFormat(fifty, 1);
    EXPECT_EQ(formats.Parts(1).size(), 50u);
    try {
        formats.ParseTimeFormat(fifty + "h", 1);
        ADD_FAILURE() << "51 parts accepted";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.where(), "ParseTimeFormat");
    }
    // The failed parse leaves the earlier 50 parts in place.
    EXPECT_EQ(formats.Parts(1).size(), 50u);
}

TEST(TimeFormat, FormatNumberOutOfRangeIsFatal) {
    TimeFormats formats;
    // Only the format numbers 1 to 3 are accepted, both for parsing and for display.
    EXPECT_THROW(formats.ParseTimeFormat("hh", 0), FatalError);
    EXPECT_THROW(formats.ParseTimeFormat("hh", 4), FatalError);
    EXPECT_THROW(formats.DisplayTime(Tuesday(), 0, 0, 4, std::nullopt), FatalError);
}

TEST(TimeFormat, GetTZoffsetTable) {
    struct Case {
        double offset, dst;
        const char* expected;
    } cases[] = {
        {1, 0, "+0100"},
        {-5, 0, "-0500"},
        {5.5, 0, "+0530"},
        {5.75, 0, "+0545"},
        {-3.5, 0, "-0330"},
        {-0.5, 0, "-0030"},
        {0, 0, "+0000"},
        {5.75, 1, "+0645"},
        {-3.5, 1, "-0230"},
        {-0.5, 0.5, "+0000"},
        {12.75, 1, "+1345"},
        {-10, 0, "-1000"},
        {HoursOf("-0:17:30"), 0, "-0017"},  // seconds are dropped
        {HoursOf("0:00:59"), 0, "+0000"},
    };
    // Offset and DST are added before rendering: 5.75 + 1 = 6.75 gives +0645, -3.5 + 1 = -2.5
    // gives -0230, and -0.5 + 0.5 = 0 gives +0000.
    for (const auto& c : cases)
        EXPECT_EQ(GetTZoffset(c.offset, c.dst), c.expected) << c.offset << " + " << c.dst;
    try {
        GetTZoffset(std::numeric_limits<double>::infinity(), 0);
        ADD_FAILURE();
    } catch (const FatalError& e) {
        EXPECT_EQ(e.where(), "GetTZoffset");
    }
}

TEST(TimeFormat, ZoneAbbreviationTable) {
    struct Case {
        double offset, dst;
        const char* expected;
    } cases[] = {
        {1, 0, "CET"},      {1, 1, "CEST"}, {1, 0.5, "CEST"}, {-6, 0, "CST"},  {9.5, 1, "ACDT"},
        {8.75, 0, "ACWST"}, {0, 0, "WET"},  {0, 1, "WEST"},   {-10, 1, "HDT"}, {10, 0, "AEST"},
        {5.5, 0, ""},       {-6.5, 0, ""},  {0, -1, "WEST"},  // any DST amount but 0
    };
    // The abbreviation depends on the offset and on whether DST is non-zero; offsets it doesn't
    // know, such as 5.5, give an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(ZoneAbbreviation(c.offset, c.dst), c.expected) << c.offset << " + " << c.dst;
}

TEST(TimeFormat, ShortTimeText) {
    // The hour is not padded, and with the 12-hour clock a single a or p follows the time;
    // midnight shows as 12.
    EXPECT_EQ(ShortTimeText(Tuesday(), false), "16:17");
    EXPECT_EQ(ShortTimeText(Tuesday(), true), "4:17p");
    EXPECT_EQ(ShortTimeText(SerialDate::Compose(2001, 1, 1, 0, 5), true), "12:05a");
    EXPECT_EQ(ShortTimeText(SerialDate::Compose(2001, 1, 1, 9, 5), false), "9:05");
    EXPECT_EQ(ShortTimeText(SerialDate::Compose(2001, 1, 1, 12, 0), true), "12:00p");
}

TEST(TimeFormat, InsertAmPmPlacesMarkerAfterTheTime) {
    struct Case {
        const char* pattern;
        const char* marker;
        const char* expected;
    } cases[] = {
        {"hh:mm:ss TZO", "AM/PM", "hh:mm:ss AM/PM TZO"},
        {"hh:mm:ss TZO", "a/p", "hh:mm:ssa/p TZO"},
        {"h.mm.ss on WWWW D. MMMM YYYY", "am/pm", "h.mm.ss am/pm on WWWW D. MMMM YYYY"},
        {"D MMM YYYY, h:mm", "AM/PM", "D MMM YYYY, h:mm AM/PM"},
        {"h:m:s x", "AM/PM", "h:m:s AM/PM x"},
        {"h:m x", "a/p", "h:ma/p x"},
        {"hh:mm:ss  ", "AM/PM", "hh:mm:ss AM/PM"},  // trailing blanks go
        {"YYYY", "AM/PM", " AM/PMYYYY"},            // no time: at the start
        {"hh:mm AM/PM", "AM/PM", ""},               // already there
        // Quoted text is not searched: neither the "s" of "is" nor a quoted marker counts.
        {"'Time is' h:mm", "AM/PM", "'Time is' h:mm AM/PM"},
        {"h:mm 'AM/PM'", "AM/PM", "h:mm AM/PM 'AM/PM'"},
    };
    // "AM/PM" and "am/pm" go in with a blank before them, while "a/p" joins the time directly.
    // With no time token the marker goes first, and a marker already present gives an empty
    // result.
    for (const auto& c : cases)
        EXPECT_EQ(InsertAmPm(c.pattern, c.marker), c.expected) << c.pattern << " + " << c.marker;
}

TEST(TimeFormat, RemoveAmPmTakesOutTheMarker) {
    struct Case {
        const char* pattern;
        const char* marker;
        const char* expected;
    } cases[] = {
        {"hh:mm:ss AM/PM TZO", "AM/PM", "hh:mm:ss TZO"},
        {"hh:mm:ssa/p TZO", "a/p", "hh:mm:ss TZO"},
        {"hh:mm a/p", "a/p", "hh:mm "},  // only AM/PM and am/pm take their blank along
        {"hh:mm am/pm", "am/pm", "hh:mm"},
        {"hh:mm am/pm", "AM/PM", "hh:mm am/pm"},
        {"'AM/PM' h:mm AM/PM", "AM/PM", "'AM/PM' h:mm"},
    };
    // RemoveAmPm undoes InsertAmPm, so the loop below can check the round trip.
    for (const auto& c : cases)
        EXPECT_EQ(RemoveAmPm(c.pattern, c.marker), c.expected) << c.pattern << " - " << c.marker;

    // Switching the 12-hour clock on and off gives the pattern back.
    for (const char* pattern : {"h.mm.ss WWW D MMM YYYY TZO (TZA)", "MMMM D. YYYY at hh:mm:ss TZO",
                                "D MMM YYYY, h:mm", "YYYY-MM-DD h:mm:ss"})
        for (const char* marker : {"AM/PM", "am/pm", "a/p"})
            EXPECT_EQ(RemoveAmPm(InsertAmPm(pattern, marker), marker), pattern)
                << pattern << " " << marker;
}

TEST(TimeFormat, DetectAmPmTypeReadsTheMarkerToken) {
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"h:mm a/p", "a/p"},
        {"h:mm am/pm", "am/pm"},
        {"a/p am/pm AM/PM", "AM/PM"},  // AM/PM is preferred, then am/pm
        {"h:mm", "am/pm"},             // none: unchanged
        {"'am/pm' h a/p", "a/p"},      // quoted text is no marker
    };
    for (const auto& c : cases) {
        TimeFormats formats;
        formats.LastAMPMtype = "am/pm";
        // The type becomes the marker found, AM/PM before am/pm before a/p; it stays the same when
        // the pattern has no marker outside quotes.
        formats.DetectAmPmType(c.pattern);
        EXPECT_EQ(formats.LastAMPMtype, c.expected) << c.pattern;
    }
}

}  // namespace
}  // namespace chronivo

namespace chronivo {
namespace {

// Every pattern the options offer for the report columns, and the first start's: with the
// 12-hour clock on, a report shows 15:59:59 UT either with its marker or as 24-hour time.
TEST(ReportTime, TwelveHourClockShowsTheMarkerOrKeepsTheDayHalf) {
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"CITY  WWW MMM _D hh:mm:ss YYYY UTC =", "Sydney  Wed Apr  1 15:59:59 2026 UTC ="},
        {"'America/'CITY  WWW MMM _D hh:mm:ss YYYY UTC =",
         "America/Sydney  Wed Apr  1 15:59:59 2026 UTC ="},
        {"UTC: YYYY-MM-DDThh:mm:ss.000Z,", "UTC: 2026-04-01T15:59:59.000Z,"},
        {" WWW MMM _D hh:mm:ss YYYY TZA 'isdst='ISDST", " Wed Apr  1 15:59:59 2026 WET isdst=0"},
        {"hh:mm:ss AM/PM YYYY", "03:59:59 PM 2026"},
        {"h:mm:ss am/pm", "3:59:59 pm"},
        {"h:mm:ssa/p", "3:59:59p"},
        {"h:mm:ss on WWWW D MMMM YYYY", "15:59:59 on Wednesday 1 April 2026"},
    };
    const SerialDate t = SerialDate::Compose(2026, 4, 1, 15, 59, 59);
    for (const auto& c : cases) {
        // The result must be the same under every format number.
        for (int format = 1; format <= TimeFormats::kFormatCount; ++format) {
            TimeFormats formats;
            formats.UseAMPM = true;
            formats.ParseTimeFormat(c.pattern, format);
            EXPECT_EQ(formats.ReportTime(t, 0, 0, format, "Australia - New South Wales, Sydney"),
                      c.expected)
                << c.pattern << " as format " << format;
        }
    }
    // The clocks keep rendering as before: only reports take the 24-hour clock.
    TimeFormats formats;
    formats.UseAMPM = true;
    formats.ParseTimeFormat("hh:mm:ss", 1);
    // DisplayTime follows UseAMPM even without a marker, so 15 shows as 03.
    EXPECT_EQ(formats.DisplayTime(t, 0, 0, 1, std::nullopt), "03:59:59");
    // An empty column falls back to its first-start pattern, also without a marker.
    formats.ParseTimeFormat("", 2);
    // The fallback is the first-start pattern for format 2, which has no 'America/' literal.
    EXPECT_EQ(formats.ReportTime(t, 0, 0, 2, "Australia - New South Wales, Sydney"),
              "Sydney  Wed Apr  1 15:59:59 2026 UTC =");
}

TEST(ReportTime, OldPresetsGetThePlacesOwnName) {
    // Only the two preset patterns lose their 'America/' literal; any other pattern, including an
    // empty one, is returned as it is.
    EXPECT_EQ(MendedReportPattern("'America/'CITY  WWW MMM _D hh:mm:ss YYYY UTC ="),
              "CITY  WWW MMM _D hh:mm:ss YYYY UTC =");
    EXPECT_EQ(MendedReportPattern(" 'America/'CITY: YYYY-MM-DDThh:mm:ss.000TZO"),
              " CITY: YYYY-MM-DDThh:mm:ss.000TZO");
    // A pattern of the user's own keeps its text, America/ or not.
    EXPECT_EQ(MendedReportPattern("'America/'CITY hh:mm"), "'America/'CITY hh:mm");
    EXPECT_EQ(MendedReportPattern(""), "");
}

TEST(ReportTime, FirstStartPatternsUseColonsAndNoBorrowedRegion) {
    TimeFormats formats;
    for (int format = 1; format <= TimeFormats::kFormatCount; ++format)
        formats.ParseTimeFormat(TimeFormats::kDefaultPatterns[static_cast<std::size_t>(format - 1)],
                                format);
    const SerialDate t = SerialDate::Compose(2026, 12, 13, 12, 22, 8);
    EXPECT_EQ(formats.DisplayTime(t, 0, 0, 1, std::nullopt), "12:22:08 on Sunday 13 December 2026");
    EXPECT_EQ(formats.DisplayTime(t, 0, 0, 2, "Australia - New South Wales, Sydney"),
              "Sydney  Sun Dec 13 12:22:08 2026 UTC =");
}

}  // namespace
}  // namespace chronivo
