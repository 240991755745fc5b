#pragma once

// The walk over a place's zone lines that the historic and the yearly report share, and
// GetTransitions, which lists every DST transition a rule block makes over one zone line.

#include <string>
#include <string_view>
#include <vector>

#include "base/serial_date.h"
#include "data/historic_table.h"

namespace chronivo {

struct Settings;

// One DST transition of a rule block: its UTC instant and the DST amount in force after it.
struct RuleTransition {
    SerialDate Time;
    double Dst = 0;
};

// A walk lists at most this many transitions of one zone line.
inline constexpr std::size_t kRuleTransitionCapacity = 2198;

// One zone line as the walks read it.
struct ZoneLineCut {
    double StdOffset = 0;
    double FixedDst = 0;
    std::string RuleName;  // "-" for none
    // The UTC instant at which the line ends, its wall-clock until time taken with the
    // standard offset and the fixed DST; `maxCut` for "max".
    SerialDate Cut;
};
ZoneLineCut ReadZoneLineCut(const HistoricLine& line, SerialDate maxCut);

// True when the text begins with a digit, "+" or "-".
bool StartsWithNumber(std::string_view text);

// The year a rule line's "max" stands for: HistToYear (raised to the year after `now` when
// that lies beyond it), or the year after `now` without it; never before `walkEndYear`, so a
// report of a later year still sees the rules that run on.
int RuleMaxYear(const Settings& settings, SerialDate now, int walkEndYear);

// GetTransitions: the transitions at or after `from` that the first rule block named
// `ruleName` makes for a zone line of standard offset `stdOffset` ending at `until`. The walk
// stops where it passes the line's end; `until` then moves by the DST in force there (also at
// the block's end). Returns false, leaving `list` and `until` untouched, when there is no such
// block.
bool GetTransitions(const HistoricTable& table, std::string_view ruleName, double stdOffset,
                    SerialDate from, SerialDate& until, int maxYear,
                    std::vector<RuleTransition>& list);

// Walks the zone lines below `headerLine` from `start` while the start of the line is in a year
// up to `lastYear`; a line ending in "max" ends on 2 January of `lastYear`. `visit(line,
// lineStart)` handles one line and returns where the next one starts (the line's cut, possibly
// moved).
template <typename Visit>
void WalkZoneLines(const HistoricTable& table, int headerLine, SerialDate start, int lastYear,
                   Visit&& visit) {
    const SerialDate maxCut = SerialDate::Compose(lastYear, 1, 2);
    const SerialDate endOfWalk = SerialDate::Compose(3000, 1, 1);
    int i = headerLine + 1;
    for (SerialDate lineStart = start; lineStart.Year() <= lastYear;) {
        if (i > table.HistoricLineCount()) break;
        lineStart = visit(ReadZoneLineCut(table.Line(i), maxCut), lineStart);
        ++i;
        if (i > table.HistoricLineCount() || !StartsWithNumber(table.HistoricLines(i)))
            lineStart = endOfWalk;
    }
}

}  // namespace chronivo
