#pragma once

// Translation of the tz database into Chronivo's rule language (Historic.txt).
//
// Rule sets become rule blocks, written year by year from the exact expansion of the tz rules and
// folded back into year ranges; zone lines become zone lines with wall-clock untils. Negative DST
// (Eire, Morocco, Namibia, ...) becomes positive DST of a standard offset one step lower, the way
// the tz database's rearguard form has it, because the engine only counts a positive amount as
// daylight-saving time; only over the span where the rules give negative saves, the rest of a
// zone line keeping its own standard offset.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/tz_source.h"

namespace chronivo::tz {

// One zone line written for a place: the UTC span it covers (none for open ends), whether its
// DST re-expresses negative DST, and the DST in force just before its end.
struct LineSpan {
    std::optional<std::int64_t> start, until;
    bool shifted = false;
    std::int64_t save = 0;
};

struct PlaceZone {
    std::string zone;  // the zone id the place was given
    std::vector<LineSpan> spans;
};

// Historic.txt for places in city-table order, each with its zone id: the first place of each
// zone gets the zone lines, the later ones a LinkTo line.
struct Converted {
    std::vector<std::string> lines;
    // The places that got zone lines, in order, with the index of their first zone line.
    std::vector<std::pair<std::string, PlaceZone>> zoned;
    std::map<std::string, std::size_t> firstZoneLine;
};

Converted ConvertPlaces(const Source& source,
                        const std::vector<std::pair<std::string, std::string>>& places);

// Formats used in the table: [-]H[:MM[:SS]] (hours alone when whole and short), and the
// wall-clock until "YYYY" or "DDMonYYYY@H:MM".
std::string FormatHms(std::int64_t seconds, bool wholeHoursShort = true);
std::string FormatUntil(std::int64_t wall);
// The wall-clock instant of an until written by FormatUntil; none when it is not one.
std::optional<std::int64_t> ParseUntil(const std::string& text);

}  // namespace chronivo::tz
