/*
 * Reads Historic.txt into a HistoricTable, checks every line and ties the city table's places to
 * their zone lines. ReadHistoric keeps each line that is neither blank nor a comment, splits it
 * into tab fields and routes it to one of three handlers: a "Rule " block start, a data line
 * (checked as a rule line inside a block, or as a zone line otherwise), or a place or LinkTo line.
 * The Reading carries state from line to line. After the scan, GivePlacesTheirLines merges linked
 * zone groups and points each place at its header line, and ReadLineValues pre-reads the data
 * lines as the engine would, keeping errors for later. The file overload also writes the error
 * list when it changes.
 */
#include "data/historic_table.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "base/date_rules.h"
#include "base/fatal_error.h"
#include "base/text_file.h"
#include "base/text_writer.h"
#include "data/city_table.h"

namespace chronivo {
namespace {

// A plain decimal number: optional blanks, an optional sign, digits with at most one ".".
bool ParseNumber(std::string_view text, double& value) {
    // Blanks and tabs around the number are ignored.
    std::string_view s = TrimBlanksAndTabs(text);
    if (s.empty()) return false;
    std::string buf(s);
    // A leading "+" is removed because from_chars does not accept it.
    if (buf[0] == '+') buf.erase(0, 1);
    if (buf.empty()) return false;
    bool digit = false, point = false;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const char c = buf[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (!(c == '-' && i == 0)) {
            return false;
        }
    }
    // A lone "." or "-" has no digit and is rejected.
    if (!digit) return false;
    auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    // The whole text has to be consumed, so "12.5x" can never slip through as 12.5.
    return ec == std::errc() && ptr == buf.data() + buf.size();
}

bool ParseInt(std::string_view text, int& value) {
    double d;
    if (!ParseNumber(text, d)) return false;
    // Fractional text is accepted and rounded instead of rejected.
    value = static_cast<int>(RoundHalfEven(d));
    return true;
}

bool NumberInRange(std::string_view text, double low, double high) {
    double v;
    // Both bounds are inclusive, so "24" passes a range of -24 to 24.
    return ParseNumber(text, v) && v >= low && v <= high;
}

std::string Num(int n) {
    return std::to_string(n);
}

// The until used for "max" zone lines and as the default.
const SerialDate kEndOfTime = SerialDate::Compose(3000, 1, 1);

bool IsAllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The digits of the first four characters as a year; other characters count as 0.
int YearField(std::string_view s) {
    int y = 0;
    // For example, "1978-1999" gives 1978 and "19x8" gives 1908.
    for (char c : s.substr(0, 4)) y = y * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    return y;
}

std::string_view From(std::string_view s, std::size_t position) {
    // Unlike substr, a position past the end gives an empty view instead of throwing.
    return position < s.size() ? s.substr(position) : std::string_view();
}

bool EndsWithUtc(std::string_view rule) {
    return rule.size() >= 5 && rule.substr(rule.size() - 5) == "(UTC)";
}

std::string WithoutUtc(std::string_view rule) {
    return std::string(EndsWithUtc(rule) ? rule.substr(0, rule.size() - 5) : rule);
}

// A data line as the engine reads a zone line. The until of a line the check accepts is read
// by position: day 1-2, month 3-5, year 6-9, time from 11.
ZoneLineValues ReadZoneLine(const HistoricLine& line, const HistoricTable& table) {
    ZoneLineValues z;
    std::string_view offset = line.fields[0];
    // The search for "+" starts at index 1, so a leading sign is not a split. For example,
    // "1:00+0:30" gives a standard part of "1:00" and a fixed DST part of "+0:30".
    const std::size_t plus = offset.size() > 1 ? offset.find('+', 1) : std::string_view::npos;
    if (plus != std::string_view::npos) {
        z.FixedDst = HoursOf(offset.substr(plus));
        offset = offset.substr(0, plus);
    }
    z.StdOffset = HoursOf(offset);
    const std::string_view until = line.fields[2];
    z.UntilMax = until == "max";
    z.UntilUtc = kEndOfTime;
    if (!z.UntilMax) {
        // An until of four digits only, such as "1990", means 1 January of that year.
        if (IsAllDigits(until)) {
            z.UntilWallClock = SerialDate::Compose(YearField(until), 1, 1);
        } else {
            int h = 0, m = 0, sec = 0;
            // For example, "15Mar1990@2:00" gives day 15 (characters 1-2), month "Mar" (3-5), year
            // 1990 (6-9) and the time "2:00" from character 11 on.
            if (until.size() > 10) ExtractHourMinSec(until.substr(10), h, m, sec);
            z.UntilWallClock = SerialDate::Compose(YearField(From(until, 5)),
                                                   MonthNumber(From(until, 2).substr(0, 3)),
                                                   YearField(until.substr(0, 2)), h, m, sec);
        }
        // The until is wall-clock time, so the standard offset and the fixed DST are both
        // subtracted. If both read as 1 hour, a 00:00 until becomes 22:00 UTC on the day before.
        z.UntilUtc = z.UntilWallClock.AddHours(-z.StdOffset).AddHours(-z.FixedDst);
    }
    // The year is taken from the UTC value, so an until just after midnight on 1 January can
    // belong to the previous year.
    z.UntilYear = z.UntilUtc.Year();
    z.HasRule = line.fields[1] != "-";
    if (z.HasRule) {
        const int block = table.LastRuleBlock(line.fields[1]);
        // The last block with that name is used, and its rule lines start on the kept line right
        // after its header.
        z.FirstRuleLine = block != 0 ? table.RuleHeaderLine(block) + 1 : 1;
    }
    return z;
}

// A data line as the engine reads a rule line.
RuleLineValues ReadRuleLine(const HistoricLine& line) {
    using Years = RuleLineValues::Years;
    RuleLineValues r;
    const std::string& years = line.fields[0];
    // The form comes from the length: "1978" is one year, "1978-max" (8 characters) is open-ended
    // and "1978-1999" (9 characters) is a range. Any other length leaves Form and the years at
    // their defaults.
    if (years.size() == 4) {
        r.Form = Years::kOne;
        r.FromYear = r.ToYear = YearField(years);
    } else if (years.size() == 8) {
        r.Form = Years::kOpenEnded;
        r.FromYear = YearField(years);
    } else if (years.size() == 9) {
        r.Form = Years::kRange;
        r.FromYear = YearField(years);
        r.ToYear = YearField(std::string_view(years).substr(5));
    }
    // Only a skippable line with a closed span expires; an open-ended line never does.
    r.Expires = line.skippableRuleLine && years.size() != 8;
    // For a range this is the second year. For "1978-max" and for single years it is the first
    // four digits.
    r.LastYear =
        years.size() >= 9 ? YearField(std::string_view(years).substr(5)) : YearField(years);
    r.FromUtc = EndsWithUtc(line.fields[1]);
    r.ToUtc = EndsWithUtc(line.fields[2]);
    r.From = WithoutUtc(line.fields[1]);
    r.To = WithoutUtc(line.fields[2]);
    r.FromSpec = ParseRule(r.From);
    r.ToSpec = ParseRule(r.To);
    // An empty amount means one hour of DST.
    r.Amount = line.fields[3].empty() ? 1.0 : HoursOf(line.fields[3]);
    return r;
}

}  // namespace

bool IsDataLine(std::string_view line) {
    // Lines starting with "-" are data lines too, but only ones starting with a digit are read as
    // rule lines later.
    return !line.empty() && ((line[0] >= '0' && line[0] <= '9') || line[0] == '-');
}

// At most four fields are split off; missing fields stay empty and anything after a fourth tab is
// dropped. For example, "1:00\t-\tmax" gives "1:00", "-", "max" and "".
std::array<std::string_view, 4> SplitTabFields(std::string_view line) {
    std::array<std::string_view, 4> f{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            f[i] = line.substr(start);
            return f;
        }
        f[i] = line.substr(start, tab - start);
        start = tab + 1;
    }
    std::string_view rest = line.substr(start);
    f[3] = rest.substr(0, rest.find('\t'));
    return f;
}

namespace historic_checks {

namespace {

bool CheckSingleOffset(std::string_view text) {
    // The colon form takes hours from -24 to 24, then minutes from 0 to 59 and optional seconds
    // from 0 to 59, as in "-2:00:15".
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        if (!NumberInRange(text.substr(0, colon), -24, 24)) return false;
        std::string_view rest = text.substr(colon + 1);
        const std::size_t second = rest.find(':');
        if (second != std::string_view::npos) {
            if (!NumberInRange(rest.substr(0, second), 0, 59)) return false;
            rest = rest.substr(second + 1);
        }
        return NumberInRange(rest, 0, 59);
    }
    // Without a colon, one sign is dropped and the value must lie between 0 and 24, so "5.5" and
    // "-3" both pass.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return NumberInRange(text, 0, 24);
}

}  // namespace

bool CheckGmtOffset(std::string_view text) {
    // "1:00+0:30" is a sum: every part must be an offset. A loop, not a call per part, so that a
    // line of a million "+" cannot overflow the stack.
    for (std::size_t plus; (plus = text.size() > 1 ? text.find('+', 1) : std::string_view::npos) !=
                           std::string_view::npos;) {
        if (!CheckSingleOffset(text.substr(0, plus))) return false;
        text = text.substr(plus + 1);
    }
    return CheckSingleOffset(text);
}

bool CheckYear(std::string_view field, int& lastYear, std::vector<std::string>& errors) {
    // The year order is kept across the lines of a block: lastYear only moves on success, so after
    // 1980 a line for "1978" is rejected.
    if (field.size() != 4) {
        errors.push_back("Year wrong format, should be like 1978");
        return false;
    }
    int year;
    if (!ParseInt(field, year)) {
        errors.push_back("Year wrong, not numeric : " +
                         ShortenForMessage(TrimBlanksAndTabs(field)));
        return false;
    }
    if (year < lastYear) {
        errors.push_back("From Year " + ShortenForMessage(field) +
                         " less than previous last year : " + Num(lastYear));
        return false;
    }
    lastYear = year;
    return true;
}

bool CheckYearRange(std::string_view field, int& lastYear, std::vector<std::string>& errors) {
    // An 8-character field only makes sense as "YYYY-max"; the "-" has to be in column 5.
    if ((field.size() != 8 && field.size() != 9) || field[4] != '-') {
        errors.push_back("Year range wrong format, should be like 1978-1999");
        return false;
    }
    int first;
    if (!ParseInt(field.substr(0, 4), first)) {
        errors.push_back("From Year wrong, not numeric : " + ShortenForMessage(field.substr(0, 4)));
        return false;
    }
    const std::string_view to = field.substr(5, 4);
    const bool max = field.substr(5, 3) == "max";
    int second = 0;
    if (!max && !ParseInt(to, second)) {
        errors.push_back("To Year wrong, not numeric : " + ShortenForMessage(to));
        return false;
    }
    if (first < lastYear) {
        errors.push_back("From Year " + Num(first) +
                         " less than previous last year : " + Num(lastYear));
        return false;
    }
    lastYear = first;
    // An open-ended line pushes lastYear to 3000, so any later year line in the same block fails
    // the order check.
    if (max) {
        lastYear = 3000;
        return true;
    }
    // The start must be strictly before the end, so "1978-1978" is rejected and a single year has
    // to be written as "1978".
    if (first < second) {
        lastYear = second;
        return true;
    }
    errors.push_back("From Year " + Num(first) + " after To Year : " + Num(second));
    return false;
}

std::optional<SerialDate> ReadUntilField(std::string_view field) {
    const std::size_t at = field.find('@');
    if (at != std::string_view::npos) {
        // With "@", the day, month and year positions must all come before it. For example,
        // "15Mar1990@2:00" gives 15 March 1990 at 2:00.
        if (at < 9) return std::nullopt;
        int day, year;
        if (!ParseInt(field.substr(0, 2), day) || !ParseInt(field.substr(5, 4), year))
            return std::nullopt;
        const int month = MonthNumber(field.substr(2, 3));
        const std::string_view time = field.substr(at + 1);
        // The time is checked with the offset rules, so its hours must lie between 0 and 24.
        if (month == 0 || !CheckGmtOffset(time)) return std::nullopt;
        int h, m, s;
        ExtractHourMinSec(time, h, m, s);
        return SerialDate::Compose(year, month, day, h, m, s);
    }
    int year;
    // Without "@", only exactly four digits are accepted, and they mean 1 January of that year.
    if (field.size() != 4 || !ParseInt(field, year)) return std::nullopt;
    return SerialDate::Compose(year, 1, 1);
}

bool CheckUntilDate(std::string_view field, SerialDate& previousUntil,
                    std::vector<std::string>& errors) {
    const std::optional<SerialDate> until = ReadUntilField(field);
    // An unreadable field gives no message of its own here; the caller adds "Until Date not
    // correct".
    if (!until) return false;
    const SerialDate previous = previousUntil;
    // The new until is stored before it is judged, so the next line is compared with this one even
    // when it fails.
    previousUntil = *until;
    if (field.find('@') != std::string_view::npos) {
        if (IsBefore(*until, previous)) {
            errors.push_back("UntilDate not after previous UntilDate : " + Num(previous.Year()));
            return false;
        }
        return true;
    }
    // A year-only until needs a strictly later year. After "15Mar1990@2:00", the value "1990" is
    // rejected and "1991" passes.
    if (previous.Year() >= until->Year()) {
        errors.push_back("Date Year " + ShortenForMessage(field) +
                         " not after previous UntilDate : " + Num(previous.Year()));
        return false;
    }
    return true;
}

std::string ConvertSpecialRule(std::string_view rule) {
    std::string text(rule);
    if (text.size() >= 5 && text.compare(text.size() - 5, 5, "(UTC)") == 0)
        text.resize(text.size() - 5);
    // A time after "@" is rewritten as decimal hours with seven decimals, so a time read as 2.5
    // hours becomes "2.5000000"; a time outside 0 to 24 hours becomes 0.
    const std::size_t at = text.find('@');
    if (at != std::string::npos && text.find(':') != std::string::npos) {
        double hours = HoursOf(std::string_view(text).substr(at + 1));
        if (hours < 0 || hours > 24) hours = 0;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7f", hours);
        text = text.substr(0, at + 1) + buf;
    }
    return text;
}

}  // namespace historic_checks

int HistoricTable::LastRuleBlock(std::string_view name) const {
    // The search runs from the end, so the last block with that name wins; index 0 is never a
    // block.
    for (int i = RuleCount(); i >= 1; --i)
        if (ruleNames_[static_cast<std::size_t>(i)] == name) return i;
    return 0;
}

// What a reading of the table carries from line to line.
struct HistoricTable::Reading {
    Reading(CityTable& table, SerialDate readingDate) : cities(table), now(readingDate) {}

    CityTable& cities;
    const SerialDate now;
    std::vector<std::string> errors;
    int n = 0;  // the file line being read

    std::string blockName;  // the rule block whose lines follow; empty in a place's lines
    // True from a "Rule " line until the first rule line that uses "@" or whose from is not before
    // its to. The lines in that run are marked skippable.
    bool leadingRun = false;
    int lastYear = 0;
    // The year 700 lets the first until of a place pass; ReadPlaceOrLink resets it for every
    // place.
    SerialDate previousUntil = SerialDate::Compose(700, 1, 1);
    std::vector<std::pair<int, int>> links;    // (group of place A, group of place B)
    std::vector<std::pair<int, int>> headers;  // (group, header line)
    // Headers whose zone lines the check rejected: their places get no historic data, since the
    // engine would otherwise read a line the check has found unreadable.
    std::set<int> rejectedHeaders;
    // Zone lines naming a rule block not yet defined: (header, block name). The engine looks
    // blocks up in the whole table, so such a line is listed but rejected only when the block
    // is not defined further down either.
    std::vector<std::pair<int, std::string>> rulesNamedEarly;
    int placeHeader = 0;  // header line of the place whose zone lines follow; 0 = none
    // Groups given to alias cities with a header of their own; below every group in use.
    int nextOwnGroup = 0;
};

std::vector<std::string> HistoricTable::ReadHistoric(const std::vector<std::string>& fileLines,
                                                     CityTable& cities, SerialDate now) {
    // The table is rebuilt from scratch, so results built on an earlier reading can tell they are
    // stale.
    ++generation_;
    // Slot 0 stays empty, so kept lines are numbered from 1. These numbers count kept lines only,
    // not file lines, because blank and comment lines are not stored.
    lines_.assign(1, HistoricLine{});
    lines_.reserve(std::min(fileLines.size(), static_cast<std::size_t>(kLineCapacity)) + 1);
    ruleNames_.assign(1, std::string());
    ruleHeaderLines_.assign(1, 0);

    Reading r(cities, now);
    // New own groups start just below the lowest zone link in use, so they can never collide with
    // an existing group; with no negative link they start at -1.
    for (int i = 1; i <= cities.CityCount(); ++i)
        r.nextOwnGroup = std::min(r.nextOwnGroup, cities.CityZoneLink(i));
    --r.nextOwnGroup;

    // A rule or offset whose time cannot be read at all ends the program, as it would in the
    // engine; the message then says which line of the file it was.
    try {
        for (const std::string& raw : fileLines) {
            ++r.n;
            // Skipped lines are not stored, which is why header numbers index kept lines while r.n
            // counts file lines.
            if (TrimBlanksAndTabs(raw).empty() || raw[0] == '#') continue;
            // The line is stored before dispatch, so the handlers can read it as lines_.back() and
            // its number as HistoricLineCount().
            const auto fields = KeepLine(r, raw);
            // The "Rule " prefix is tested before IsDataLine; any line that is neither goes to
            // ReadPlaceOrLink.
            if (raw.rfind("Rule ", 0) == 0)
                StartRuleBlock(r, raw);
            else if (IsDataLine(raw))
                CheckDataLine(r, raw);
            else
                ReadPlaceOrLink(r, raw, fields);
        }
    } catch (const FatalError& e) {
        // The line-capacity error already names its line, so it passes through unchanged; other
        // fatal errors get the file line appended.
        if (e.where() == "ReadHistoric") throw;
        throw FatalError(e.where(), e.description() + " (Historic.txt line " + Num(r.n) + ")");
    }

    // Groups are resolved first, then data lines are pre-read, and only then are places left with
    // a negative link reported as having no zone lines.
    GivePlacesTheirLines(r);
    // This runs after the whole scan, so ReadZoneLine can find rule blocks defined further down
    // the file.
    ReadLineValues();
    for (int i = 1; i <= cities.CityCount(); ++i) {
        if (cities.CityZoneLink(i) < 0)
            r.errors.push_back("City/country : " + ShortenForMessage(cities.Name(i)) + " rule (" +
                               Num(cities.CityZoneLink(i)) + ")");
    }
    return std::move(r.errors);
}

std::array<std::string_view, 4> HistoricTable::KeepLine(const Reading& r, const std::string& raw) {
    // The limit is checked before the push, so at most kLineCapacity lines are kept.
    if (HistoricLineCount() >= kLineCapacity)
        throw FatalError("ReadHistoric", "Historic.txt has more than " + Num(kLineCapacity) +
                                             " lines in use (line " + Num(r.n) + ")");
    HistoricLine line;
    line.text = raw;
    const auto fields = SplitTabFields(raw);
    for (std::size_t f = 0; f < 4; ++f) line.fields[f] = std::string(fields[f]);
    lines_.push_back(std::move(line));
    // The returned views point into raw; the stored fields are copies.
    return fields;
}

void HistoricTable::StartRuleBlock(Reading& r, const std::string& raw) {
    // From here on, data lines belong to this block and not to any place.
    r.blockName = std::string(TrimBlanksAndTabs(std::string_view(raw).substr(5)));
    r.placeHeader = 0;
    if (RuleCount() >= kRuleCapacity)
        throw AbortError("Too many rules found > 500. Program aborts");
    ruleNames_.push_back(r.blockName);
    // The header's number is the line just stored, so ReadZoneLine's rule lines start at the next
    // number.
    ruleHeaderLines_.push_back(HistoricLineCount());
    // Year order and the skippable run both start over in every block.
    r.lastYear = 0;
    r.leadingRun = true;
}

void HistoricTable::CheckDataLine(Reading& r, const std::string& raw) {
    using namespace historic_checks;
    lines_.back().IsDataLine = true;
    lines_.back().StartsWithDigit = raw[0] != '-';
    const auto& F = lines_.back().fields;
    auto& errors = r.errors;
    bool error = false;
    bool zoneLineRejected = false;  // a zone line whose offset or until is wrong
    // Inside a block a data line is a rule line; anywhere else it is checked as a zone line, even
    // when no place header came before it.
    if (!r.blockName.empty()) {
        // A "-" in the years field selects the range check, as in "1978-1999" against "1978".
        const bool yearsOk = F[0].find('-') != std::string::npos
                                 ? CheckYearRange(F[0], r.lastYear, errors)
                                 : CheckYear(F[0], r.lastYear, errors);
        if (!yearsOk) error = true;
        // Both dates start at the reading date, and a rule counts as wrong when the date
        // GetSpecificDate leaves has a year after 2000.
        SerialDate from = r.now, to = r.now;
        if (F[1] == "@") {
            r.leadingRun = false;
        } else {
            GetSpecificDate(from, 2000, ConvertSpecialRule(F[1]));
            if (from.Year() > 2000) {
                errors.push_back("Wrong From rule : " + ShortenForMessage(F[1]));
                error = true;
            }
        }
        if (F[2] == "@") {
            r.leadingRun = false;
        } else {
            GetSpecificDate(to, 2000, ConvertSpecialRule(F[2]));
            if (to.Year() > 2000) {
                errors.push_back("Wrong To rule : " + ShortenForMessage(F[2]));
                error = true;
            }
            // While the leading run lasts, a line whose from date comes before its to date in 2000
            // (for example March to October) is marked skippable; the first line that does not fit
            // ends the run.
            if (F[1] != "@") {
                if (r.leadingRun && IsBefore(from, to))
                    lines_.back().skippableRuleLine = true;
                else
                    r.leadingRun = false;
            }
        }
        if (F[1] == "@" && F[2] == "@") {
            errors.push_back("Both From and To are @ in line " + Num(r.n));
            error = true;
        }
        // An empty DST amount is allowed; ReadRuleLine reads it as one hour.
        if (!F[3].empty() && !CheckGmtOffset(F[3])) {
            errors.push_back("DST offset is not correct : " + ShortenForMessage(F[3]));
            error = true;
        }
    } else {
        if (!CheckGmtOffset(F[0])) {
            errors.push_back("GMT offset not correct : " + ShortenForMessage(F[0]));
            error = zoneLineRejected = true;
        }
        // Only blocks defined so far are known here, so the pair is recorded and checked again
        // once the whole file has been read.
        if (F[1] != "-" && !RuleExists(F[1])) {
            errors.push_back("Rule used doesn\u00b4t exist : " + ShortenForMessage(F[1]));
            error = true;
            if (r.placeHeader != 0) r.rulesNamedEarly.emplace_back(r.placeHeader, F[1]);
        }
        if (F[2] == "max") {
            // "max" ends the place's history, so any later zone line of the same place fails the
            // until order check.
            r.previousUntil = SerialDate::Compose(3000, 1, 1);
        } else if (!CheckUntilDate(F[2], r.previousUntil, errors)) {
            errors.push_back("Until Date not correct : " + ShortenForMessage(F[2]));
            error = zoneLineRejected = true;
        }
        // An offset or until the check cannot read is never guessed at, should the engine meet
        // the line.
        lines_.back().Unreadable =
            !CheckGmtOffset(F[0]) || (F[2] != "max" && !ReadUntilField(F[2]));
    }
    if (error) {
        errors.push_back("Error in line " + Num(r.n) + " : " + ShortenForMessage(raw));
        // Only offset or until errors reject a header, and only for lines that follow a known
        // place.
        if (zoneLineRejected && r.placeHeader != 0) r.rejectedHeaders.insert(r.placeHeader);
    }
}

void HistoricTable::ReadPlaceOrLink(Reading& r, const std::string& raw,
                                    const std::array<std::string_view, 4>& fields) {
    // A place or link line ends the current block and the current place, and restarts the until
    // order.
    r.blockName.clear();
    r.placeHeader = 0;
    r.previousUntil = SerialDate::Compose(700, 1, 1);
    CityTable& cities = r.cities;
    const auto notFound = [&](std::string_view name) {
        r.errors.push_back("Error in Historic.txt line " + Num(r.n) +
                           " couldn't find specified city/country " + ShortenForMessage(name));
    };
    if (raw.find("LinkTo") != std::string::npos) {
        // The names in fields 1 and 3 are looked up exactly, without trimming, and "LinkTo" may
        // stand anywhere in the line.
        const int a = cities.GetCountryBinary(fields[0]);
        const int b = cities.GetCountryBinary(fields[2]);
        if (a == 0) notFound(fields[0]);
        if (b == 0) notFound(fields[2]);
        // Only the two zone groups are recorded; they are merged after the scan, in file order.
        if (a != 0 && b != 0) r.links.emplace_back(cities.CityZoneLink(a), cities.CityZoneLink(b));
        return;
    }
    const std::string_view trimmed = TrimBlanksAndTabs(raw);
    const int place = cities.GetCountryBinary(trimmed);
    if (place == 0) {
        notFound(trimmed);
        return;
    }
    // An alias city with its own zone lines leaves its distinct city's group.
    if (cities.CityIsAlias(place)) cities.SetCityZoneLink(place, r.nextOwnGroup--);
    // The header is this place line's kept number; its zone lines follow it.
    r.headers.emplace_back(cities.CityZoneLink(place), HistoricLineCount());
    r.placeHeader = HistoricLineCount();
}

void HistoricTable::GivePlacesTheirLines(Reading& r) const {
    CityTable& cities = r.cities;
    // Link places by group: each link moves group A into group B, then each header gives its
    // line to every place still in its group.
    std::map<int, std::vector<int>> groups;
    // Only places still holding a negative zone group take part; places already pointing at a
    // header line are left as they are.
    for (int i = 1; i <= cities.CityCount(); ++i) {
        const int link = cities.CityZoneLink(i);
        if (link < 0) groups[link].push_back(i);
    }
    // Links are applied in file order, so after A→B and then B→C, A's places end up in C as well.
    // A link from a group already moved away, or from itself, does nothing.
    for (const auto& [from, to] : r.links) {
        if (from == to) continue;
        auto it = groups.find(from);
        if (it == groups.end()) continue;
        std::vector<int> moved = std::move(it->second);
        groups.erase(it);
        for (int i : moved) cities.SetCityZoneLink(i, to);
        auto& target = groups[to];
        target.insert(target.end(), moved.begin(), moved.end());
    }
    // Now that every block is known, an early rule name rejects its header only if that block was
    // never defined.
    for (const auto& [header, name] : r.rulesNamedEarly)
        if (!RuleExists(name)) r.rejectedHeaders.insert(header);
    // Headers come in file order; the first header of a group takes the group and removes it, so
    // later headers of the same group find nothing.
    for (const auto& [group, k] : r.headers) {
        auto it = groups.find(group);
        if (it == groups.end()) continue;
        // A rejected header still wins over later ones of the same place; its places keep their
        // group number and are listed below.
        if (!r.rejectedHeaders.contains(k))
            for (int i : it->second) cities.SetCityZoneLink(i, k);
        groups.erase(it);
    }
}

void HistoricTable::ReadLineValues() {
    // Every data line is read both ways, since the engine's walks take the lines as they come.
    // A value that cannot be read keeps its error for the moment the engine would meet it.
    for (int k = 1; k <= HistoricLineCount(); ++k) {
        HistoricLine& line = lines_[static_cast<std::size_t>(k)];
        // Every data line gets a zone reading; only lines starting with a digit also get a rule
        // reading, since "-" lines are zone lines only.
        if (!line.IsDataLine) continue;
        try {
            // An unreadable line gets its error stored in place of guessed values, to be raised
            // when the engine reaches the line.
            if (line.Unreadable)
                throw FatalError("GetLocalDate",
                                 "Historic.txt line \"" + line.text +
                                     "\" has an offset or until that cannot be read");
            line.Zone = ReadZoneLine(line, *this);
        } catch (const FatalError& e) {
            line.ZoneError = e;
        }
        if (!line.StartsWithDigit) continue;
        try {
            line.Rule = ReadRuleLine(line);
        } catch (const FatalError& e) {
            line.RuleError = e;
        }
    }
}

std::vector<std::string> HistoricTable::ReadHistoric(const std::filesystem::path& historicFile,
                                                     const std::filesystem::path& errorFile,
                                                     CityTable& cities, SerialDate now) {
    std::vector<std::string> errors =
        ReadHistoric(ReadTableLines(historicFile, "ReadHistoric"), cities, now);
    // The list is the same at most starts: written (and synced) only when it changes.
    const std::string content = TextFileContent(errors);
    std::string problem;
    // If the file already holds exactly this content, it is left untouched.
    if (ReadRegularFile(errorFile, content.size() + 1, problem) == content) return errors;
    // A failure to write the error list is fatal, and the message gives the reason reported by the
    // writer.
    if (std::string why; !WriteFileAtomically(errorFile, content, &why))
        throw FatalError("ReadHistoric", "Cannot write " + errorFile.string() + ": " + why);
    return errors;
}

}  // namespace chronivo
