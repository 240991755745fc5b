#pragma once

// Date rules: texts that name one day of a year and a time of day on it, such as
// "LastSunOct@3:00", and the reader of signed h:m:s texts used for every offset and time.
//
// A rule has one of four forms, tried in this order (positions are fixed, *s* is any one
// separator character, T a time of day):
//   DDMmmsT              25Mar@2:00               day DD of month Mmm
//   FirstWwwAfterDDMmmsT FirstSunAfter08Mar@2:00  first weekday Www on or after day DD of Mmm
//   FirstWwwMmmsT        FirstSunApr@2:00         first weekday Www of Mmm
//   LastWwwMmmsT         LastSunOct@3:00          last weekday Www of Mmm
// T is either [+|-]H:M[:S] or a decimal number of hours with "." as decimal point. Keywords,
// weekday and month abbreviations are English and case-sensitive.

#include <string>
#include <string_view>

#include "base/serial_date.h"

namespace chronivo {

// "Sun" = 1 .. "Sat" = 7; 0 for any other text.
int WeekdayNumber(std::string_view text);
// 1..7 to "Sun".."Sat"; empty text for any other number.
std::string WeekdayAbbrev(int weekday);
// "Jan" = 1 .. "Dec" = 12; 0 for any other text.
int MonthNumber(std::string_view text);

// Reads "[+|-]H[:M[:S]]". A leading "-" negates every component ("-1:30" is -1 h and -30 min).
// Each component is the leading number of its text (blanks ignored, 0 when there is none),
// rounded to a whole number with halves to even, so "5.5" without a colon gives 6 hours.
// Throws FatalError("ExtractHourMinSec") when a component is outside the 16-bit range.
void ExtractHourMinSec(std::string_view text, int& hours, int& minutes, int& seconds);

// H + M/60 + S/3600 of ExtractHourMinSec: the hours of an offset or time text.
double HoursOf(std::string_view text);

// Sets `result` to 00:00 of the first day with `weekday` (1 = Sunday) on or after day
// `startDay` of the month, looking no further than day 38 (with roll-over, so the answer may
// lie in the next month). A `startDay` of 0 is first set to 1 in the caller's variable.
// `result` is left unchanged when no day matches (weekday not 1..7).
void FirstWeekdayFrom(SerialDate& result, int weekday, int month, int year, int& startDay);

// Sets `result` to 00:00 of the last day with `weekday` in the month; left unchanged when the
// weekday is not 1..7 or the month not 1..12.
void LastWeekdayOf(SerialDate& result, int weekday, int month, int year);

// Sets `date` to the instant that `rule` names in `year`, on the clock the rule is written in.
// A text that names no day leaves `date` exactly as the caller preset it: one that matches
// none of the four forms, and a "First" or "Last" rule whose weekday (or, for "Last", month) is
// no abbreviation. A month that is no abbreviation in the other forms is month 0, which rolls
// over to December of the year before.
// Throws FatalError("GetSpecificDate") when the time part is missing, when a time without a
// colon is not a number, or when the day after "After" is not a number.
void GetSpecificDate(SerialDate& date, int year, std::string_view rule);

// A rule text read once, for evaluating it in many years: GetSpecificDate with a RuleSpec gives
// exactly what it gives with the text, failures included.
struct RuleSpec {
    enum FormKind { kNone, kFixedDay, kFirstAfter, kLast };
    FormKind Form = kNone;
    int Weekday = 0;  // 1 = Sunday; 0 = not an abbreviation
    int Month = 0;    // 0 = not an abbreviation
    int Day = 0;      // the fixed day, or the first day of the weekday search
    double Hours = 0;
    // The failure evaluating the rule reports, once a day has been found (AlwaysFails: at once).
    std::string Error;
    std::string ErrorWhere = "GetSpecificDate";
    bool AlwaysFails = false;
};
RuleSpec ParseRule(std::string_view rule);
void GetSpecificDate(SerialDate& date, int year, const RuleSpec& spec);

}  // namespace chronivo
