#pragma once

// The notes of a table version: where the clocks of two sets of tables differ, instant by
// instant, over the years asked for.

#include <optional>
#include <string>
#include <vector>

#include "base/serial_date.h"

namespace chronivo {

struct World;
class HistoricTable;

// A place's clock as the notes compare it: the standard offset and the DST in force.
struct ClockState {
    double StdOffset = 0;
    double DstAmount = 0;
    bool operator==(const ClockState&) const = default;
};

// One difference of a place between the old and the new tables.
struct PlaceChange {
    enum class Kind { Differs, New, Gone };
    std::string Name;
    Kind What = Kind::Differs;
    // The UTC instant from which the tables disagree, and where they agree again (none when
    // they still disagree at the end of the years compared).
    SerialDate Begins;
    std::optional<SerialDate> Ends;
    // Each table's clock the second before Begins and at it. A new place has only the new
    // tables' clock, a place no longer listed only the old.
    ClockState OldBefore, OldAt, NewBefore, NewAt;
};

// Every stretch of time from 1 January `fromYear` to the end of `toYear` (UTC) over which a
// place's standard offset or DST differs between `before` and `after` (both read and linked),
// and the places only one of them lists; by name, then by time.
std::vector<PlaceChange> CompareTables(World& before, World& after, int fromYear, int toYear);

// One line of the notes for a difference: "Testland, Euro: from 2030-03-31 01:00:00 UTC, old
// tables: UTC+1 -> UTC+2 (UTC+1 with DST +1); new tables: stays UTC+1; until ...".
std::string ChangeLine(const PlaceChange& change);

// The last year the tables name: the latest year of a rule line or a zone line's end, leaving
// out the years that stand for rules without end (2999 and later).
int TablesLastYear(const HistoricTable& table);

}  // namespace chronivo
