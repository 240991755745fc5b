#include "base/date_rules.h"

#include <gtest/gtest.h>

#include "base/fatal_error.h"

namespace chronivo {
namespace {

// A date no rule evaluation produces by accident, to see whether a rule left it alone.
SerialDate Preset() {
    return SerialDate::Compose(1999, 6, 15, 12, 0, 0);
}

std::string Evaluate(std::string_view rule, int year) {
    SerialDate date = Preset();
    GetSpecificDate(date, year, rule);
    return date.ToIsoText();
}

TEST(DateRules, RuleFormsGiveTheirDay) {
    struct Case {
        const char* rule;
        int year;
        const char* expected;
    } cases[] = {
        {"LastSunMar@2:00", 2008, "2008-03-30 02:00:00"},
        {"LastSunOct@3:00", 2024, "2024-10-27 03:00:00"},
        {"FirstSunAfter08Mar@2:00", 2008, "2008-03-09 02:00:00"},
        {"FirstSunNov@2:00", 2008, "2008-11-02 02:00:00"},
        {"FirstSunAfter30Apr@0:00", 2008, "2008-05-04 00:00:00"},  // runs into the next month
        {"25Mar@2.5", 2000, "2000-03-25 02:30:00"},
        {"01Jan@-1:30", 2000, "1999-12-31 22:30:00"},  // the sign covers the minutes too
        // "After" means on or after: 8 March 2009 is itself a Sunday.
        {"FirstSunAfter08Mar@2:00", 2009, "2009-03-08 02:00:00"},
        {"31Apr@0:00", 2008, "2008-05-01 00:00:00"},
        // Last weekday of February in leap years: 29 Feb 2020 is a Saturday, 29 Feb 2008 a Friday.
        {"LastSatFeb@0", 2020, "2020-02-29 00:00:00"},
        {"LastSatFeb@0", 2008, "2008-02-23 00:00:00"},
        {"LastSunOct@0", 2008, "2008-10-26 00:00:00"},
        {"LastSunDec@24:00", 2023, "2024-01-01 00:00:00"},
        {"05Mar@1:30:30", 2010, "2010-03-05 01:30:30"},
        {"FirstMonJan#+0:00", 2024, "2024-01-01 00:00:00"},  // any separator character
        // A month that is no abbreviation is month 0: December of the year before.
        {"25Xyz@0:00", 2008, "2007-12-25 00:00:00"},
        {"FirstSunXyz@0:00", 2008, "2007-12-02 00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Evaluate(c.rule, c.year), c.expected) << c.rule;
}

TEST(DateRules, RuleNamingNoDayLeavesDateUnchanged) {
    for (const char* rule : {
             "Lastsunmar@2:00", "firstSunApr@2:00", "SecondSunMar@2:00", "", "5Mar@2:00", "7",
             "(UTC)",
             // The form is recognised but names no day; the time must not move the preset date.
             "FirstXyzApr@2:00", "FirstXyzAfter08Mar@2", "LastSunXyz@2:00", "LastSunMär@2:00",
             "FirstSunAfter40Mar@2:00",  // the search ends at day 38
             "LastSunXyz",               // no day, so the missing time is never read
         })
        EXPECT_EQ(Evaluate(rule, 2008), Preset().ToIsoText()) << '"' << rule << '"';
}

TEST(DateRules, PositionsCountCharactersNotBytes) {
    // Rules recomposed with the user's month names: "Mär" is three characters but four bytes,
    // it reads as month 0 and the time after it is still found.
    EXPECT_EQ(Evaluate("30Mär@2:00", 2008), "2007-12-30 02:00:00");
    EXPECT_EQ(Evaluate("FirstSunMär@2:00", 2008), "2007-12-02 02:00:00");
}

TEST(DateRules, UnexpectedRuleErrorsAreFatal) {
    for (const char* rule : {"25Mar", "25Mar@", "LastSunOct", "LastSunOct@", "FirstSunApr@2h",
                             "25Mar@two", "FirstSunAfterX8Mar@2:00", "FirstSunAfter8Mar@2:00"}) {
        SerialDate date = Preset();
        try {
            GetSpecificDate(date, 2008, rule);
            ADD_FAILURE() << "no error for " << rule;
        } catch (const FatalError& e) {
            EXPECT_EQ(e.where(), "GetSpecificDate") << rule;
        }
        EXPECT_EQ(date, Preset()) << "a failed rule must not change the date: " << rule;
    }
}

TEST(DateRules, ExtractHourMinSecReadsSignedComponents) {
    struct Case {
        const char* text;
        int h, m, s;
    } cases[] = {
        {"+5:45", 5, 45, 0},
        {"-3:30", -3, -30, 0},
        {"2", 2, 0, 0},
        {"", 0, 0, 0},
        {"-0:30", 0, -30, 0},
        {"1:02:03", 1, 2, 3},
        {"-1:02:03", -1, -2, -3},
        {"5.5", 6, 0, 0},
        {"4.5", 4, 0, 0},
        {"-4.5", -4, 0, 0},  // halves to even
        {"2:00s", 2, 0, 0},
        {"1:00s:30", 1, 0, 30},  // reading stops at the first non-digit
        {"x:30", 0, 30, 0},
        {" 5 : 30 ", 5, 30, 0},  // blanks are ignored
        {"+10", 10, 0, 0},
        {"-", 0, 0, 0},
        {"0", 0, 0, 0},
        {"-0.", 0, 0, 0},
        {"007:05", 7, 5, 0},
        {"0.5", 0, 0, 0},
        // leading zeros never make a number too long to read
        {"000000000000000000000000000000000000000000000000000000000000000", 0, 0, 0},
        {"00000000000000000000000000000000000000000000000000000000000000002:0000000000000000000"
         "000000000000000000000000000000000000000000000030",
         2, 30, 0},
    };
    for (const auto& c : cases) {
        int h = 99, m = 99, s = 99;
        ExtractHourMinSec(c.text, h, m, s);
        EXPECT_EQ(h, c.h) << '"' << c.text << '"';
        EXPECT_EQ(m, c.m) << '"' << c.text << '"';
        EXPECT_EQ(s, c.s) << '"' << c.text << '"';
    }
}

TEST(DateRules, HoursOfBuildsExactHourFractions) {
    EXPECT_EQ(HoursOf("5:45"), 5 + 45 / 60.0);
    EXPECT_EQ(HoursOf("-3:30"), -3.5);
    EXPECT_EQ(HoursOf("-0:17:30"), -(17 / 60.0 + 30 / 3600.0));
    EXPECT_EQ(HoursOf("0"), 0.0);
}

TEST(DateRules, ExtractHourMinSecRejectsOutOfRangeNumbers) {
    int h, m, s;
    EXPECT_THROW(ExtractHourMinSec("40000", h, m, s), FatalError);
    EXPECT_THROW(ExtractHourMinSec("1:99999999999999999999999999999999999999999999999999", h, m, s),
                 FatalError);
    try {
        ExtractHourMinSec("-1:40000", h, m, s);
        ADD_FAILURE();
    } catch (const FatalError& e) {
        EXPECT_EQ(e.where(), "ExtractHourMinSec");
    }
}

TEST(DateRules, NameTablesMatchExactly) {
    EXPECT_EQ(WeekdayNumber("Sun"), 1);
    EXPECT_EQ(WeekdayNumber("Sat"), 7);
    EXPECT_EQ(WeekdayNumber("sun"), 0);
    EXPECT_EQ(WeekdayNumber("Sunday"), 0);
    EXPECT_EQ(MonthNumber("Jan"), 1);
    EXPECT_EQ(MonthNumber("Dec"), 12);
    EXPECT_EQ(MonthNumber("DEC"), 0);
    EXPECT_EQ(MonthNumber(""), 0);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(WeekdayNumber(WeekdayAbbrev(i)), i);
    EXPECT_EQ(WeekdayAbbrev(0), "");
    EXPECT_EQ(WeekdayAbbrev(8), "");
}

TEST(DateRules, FirstWeekdayFromSetsStartDayAndStopsAtDay38) {
    SerialDate result = Preset();
    int start = 0;
    FirstWeekdayFrom(result, 1, 4, 2008, start);  // first Sunday of April 2008
    EXPECT_EQ(start, 1);
    EXPECT_EQ(result.ToIsoText(), "2008-04-06 00:00:00");

    start = 37;  // day 37 of February 2008 is Saturday 8 March, day 38 Sunday 9 March
    result = Preset();
    FirstWeekdayFrom(result, 1, 2, 2008, start);
    EXPECT_EQ(result.ToIsoText(), "2008-03-09 00:00:00");
    result = Preset();
    FirstWeekdayFrom(result, 2, 2, 2008, start);  // the Monday would be day 39
    EXPECT_EQ(result, Preset());

    FirstWeekdayFrom(result, 0, 2, 2008, start);
    EXPECT_EQ(result, Preset());
}

TEST(DateRules, LastWeekdayOfLeavesResultForBadInput) {
    SerialDate result = Preset();
    LastWeekdayOf(result, 1, 0, 2008);
    EXPECT_EQ(result, Preset());
    LastWeekdayOf(result, 1, 13, 2008);
    EXPECT_EQ(result, Preset());
    LastWeekdayOf(result, 8, 3, 2008);
    EXPECT_EQ(result, Preset());
    LastWeekdayOf(result, 2, 12, 2008);  // Monday 29 December 2008
    EXPECT_EQ(result.ToIsoText(), "2008-12-29 00:00:00");
}

}  // namespace
}  // namespace chronivo
