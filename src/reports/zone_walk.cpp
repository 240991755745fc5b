/*
 * Turns historic zone lines and rule blocks into UTC instants for the report walks.
 * ReadZoneLineCut turns a zone line's until field into a UTC cut. GetTransitions expands a rule
 * block year by year into UTC transitions, carrying the DST amount in force from one transition to
 * the next so that each wall-clock rule time is converted with the DST standing before it, and
 * clips the list at the zone line's end.
 */
#include "reports/zone_walk.h"

#include <algorithm>

#include "base/date_rules.h"
#include "engine/settings.h"

namespace chronivo {
namespace {

// Any character that is not a digit counts as 0 yet still shifts the number: "2a" reads as 20, and
// an empty view reads as 0.
int Digits(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    return n;
}

bool IsAllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A rule line's values, read with the table; one that cannot be read fails here as reading its
// text would.
const RuleLineValues& ParsedRule(const HistoricLine& line) {
    if (line.RuleError) throw *line.RuleError;
    return line.Rule;
}

// Blocks are numbered from 1; the first block with the name wins, and 0 means none.
int FirstRuleBlock(const HistoricTable& table, std::string_view name) {
    for (int b = 1; b <= table.RuleCount(); ++b)
        if (table.RuleNames(b) == name) return b;
    return 0;
}

SerialDate RuleDate(int year, const RuleSpec& spec) {
    SerialDate d;
    GetSpecificDate(d, year, spec);
    return d;
}

}  // namespace

bool StartsWithNumber(std::string_view text) {
    return !text.empty() &&
           ((text[0] >= '0' && text[0] <= '9') || text[0] == '+' || text[0] == '-');
}

ZoneLineCut ReadZoneLineCut(const HistoricLine& line, SerialDate maxCut) {
    ZoneLineCut z;
    std::string_view offset = line.fields[0];
    // The search for '+' starts at index 1 so that a leading sign stays with the offset: "-5+1"
    // splits into standard "-5" and fixed DST "+1".
    const std::size_t plus = offset.size() > 1 ? offset.find('+', 1) : std::string_view::npos;
    if (plus != std::string_view::npos) {
        z.FixedDst = HoursOf(offset.substr(plus));
        offset = offset.substr(0, plus);
    }
    z.StdOffset = HoursOf(offset);
    z.RuleName = line.fields[1];
    const std::string_view until = line.fields[2];
    if (until == "max") {
        z.Cut = maxCut;
        return z;
    }
    SerialDate wallClock;
    if (IsAllDigits(until)) {
        wallClock = SerialDate::Compose(Digits(until.substr(0, 4)), 1, 1);
    } else {
        // DDMmmYYYY@H:MM[:SS]
        int h = 0, m = 0, s = 0;
        if (until.size() > 10) ExtractHourMinSec(until.substr(10), h, m, s);
        // The day is read from indexes 0-1, the month name from 2-4 and the year from 5-8; the
        // time, when present, begins at index 10.
        wallClock = SerialDate::Compose(Digits(until.substr(5, 4)), MonthNumber(until.substr(2, 3)),
                                        Digits(until.substr(0, 2)), h, m, s);
    }
    // Example: standard offset -5 and fixed DST 1 with a wall clock of 02:00 give 02:00 + 5 - 1 =
    // 06:00 UTC.
    z.Cut = wallClock.AddHours(-z.StdOffset).AddHours(-z.FixedDst);
    return z;
}

int RuleMaxYear(const Settings& settings, SerialDate now, int walkEndYear) {
    const int nextYear = now.Year() + 1;
    int year = nextYear;
    if (!settings.HistToYear.empty()) {
        year = Digits(settings.HistToYear);
        // A HistToYear that has already passed gives way to the year after `now`; one equal to the
        // current year is kept.
        if (now.Year() > year) year = nextYear;
    }
    return std::max(year, walkEndYear);
}

bool GetTransitions(const HistoricTable& table, std::string_view ruleName, double stdOffset,
                    SerialDate from, SerialDate& until, int maxYear,
                    std::vector<RuleTransition>& list) {
    const int block = FirstRuleBlock(table, ruleName);
    if (block == 0) return false;
    list.clear();
    double r = 0;
    bool startFirst = false;
    SerialDate w = until;

    // Transitions before `from` still move `r`, so later ones are converted right, but they are
    // not listed.
    const auto append = [&](SerialDate instant) {
        if (IsNotAfter(from, instant)) list.push_back({instant, r});
    };
    for (int k = table.RuleHeaderLine(block) + 1; k <= table.HistoricLineCount(); ++k) {
        const HistoricLine& line = table.Line(k);
        // A line that does not start with a digit ends the block.
        if (line.text.empty() || line.text[0] < '0' || line.text[0] > '9') break;
        const std::string& years = line.fields[0];
        const int firstYear = Digits(std::string_view(years).substr(0, 4));
        int lastYear = firstYear;
        if (years.size() > 5)
            lastYear = years.substr(5) == "max" ? maxYear : Digits(years.substr(5, 4));
        const RuleLineValues& rule = ParsedRule(line);
        const bool hasFrom = rule.From != "@", hasTo = rule.To != "@";

        for (int j = firstYear; j <= lastYear; ++j) {
            // When both dates are present, the earlier of the two is taken first each year.
            if (hasFrom && hasTo)
                startFirst = IsBefore(RuleDate(j, rule.FromSpec), RuleDate(j, rule.ToSpec));
            // Each pass flips startFirst, so over two passes a present From and a present To each
            // fire once; with only one of them present, its turn comes from the carried flag.
            for (int pass = 0; pass < 2; ++pass) {
                if (hasFrom && startFirst) {
                    SerialDate start = RuleDate(j, rule.FromSpec);
                    // A wall-clock date is made UTC with the DST standing before the change, and
                    // only then does `r` take the new amount.
                    if (!rule.FromUtc) start = start.AddHours(-stdOffset).AddHours(-r);
                    r += rule.Amount;
                    append(start);
                }
                if (hasTo && !startFirst) {
                    SerialDate end = RuleDate(j, rule.ToSpec);
                    if (!rule.ToUtc) end = end.AddHours(-stdOffset).AddHours(-r);
                    r -= rule.Amount;
                    append(end);
                }
                startFirst = !startFirst;
            }

            if (list.size() > 1) {
                // The DST in force at the line's end, which is written on the wall clock.
                double inForce = 0, atCut = 0;
                // inForce follows, in turn, the transitions before the cut; atCut keeps the DST in
                // force where a transition lies at or past the cut, or the last transition's DST
                // when all lie before it.
                for (const RuleTransition& t : list) {
                    w = until.AddHours(-inForce);
                    if (IsNotAfter(w, t.Time)) atCut = inForce;
                    if (IsBefore(t.Time, w)) inForce = t.Dst;
                }
                if (IsBefore(list.back().Time, w)) atCut = list.back().Dst;
                w = until.AddHours(-atCut);
                // The cut is converted with that DST; transitions after it are dropped, and
                // `until` moves to it.
                if (IsNotAfter(w, list.back().Time)) {
                    // Past the line's end: keep what lies up to it.
                    const auto past =
                        std::find_if(list.begin(), list.end(),
                                     [&](const RuleTransition& t) { return IsBefore(w, t.Time); });
                    list.erase(past, list.end());
                    until = w;
                    return true;
                }
            }
        }
        if (list.size() > kRuleTransitionCapacity || k == table.HistoricLineCount()) return true;
    }
    // The block ran out inside the line: `until` takes the last converted cut, or stays as given
    // when the list never held two transitions.
    until = w;
    return true;
}

}  // namespace chronivo
