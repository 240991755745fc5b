#pragma once

// The walk over a place's zone lines for one question, which the time engine's answers take.

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "engine/local_time.h"
#include "engine/world.h"
#include "engine/zone_cache.h"

namespace chronivo {

// The until of a zone line that runs to "max".
inline const SerialDate kEndOfTime = SerialDate::Compose(3000, 1, 1);

// The first second of a year.
std::int64_t YearStartSeconds(int year);

// Walks the zone lines of one place for one question. The comparisons with the asked instant
// are made in UTC even when the question is a local time, so that a zone line ends at its
// wall-clock until time for both directions.
class ZoneEvaluator {
public:
    ZoneEvaluator(World& world, ZoneCache& cache, const LocalDateQuery& q)
        : world_(world), cache_(cache), q_(q) {
        AskedYear = q.Time.Year();
    }

    // Outputs of the zone line evaluated last.
    double StdOffset = 0;
    double DstAmount = 0;
    double FixedDst = 0;
    SerialDate DstStart, DstEnd;
    std::string_view StartRule, EndRule;
    std::span<const Transition> Transitions;
    // The UTC instant at which the zone line in force ends; kEndOfTime for "max".
    SerialDate LineUntilUtc = kEndOfTime;

    // The zone line evaluated last, and its rule walk (null without rules).
    const PlaceZoneLine* InForce = nullptr;
    const RuleYear* Rules = nullptr;
    // The year of the asked instant as the question gives it.
    int AskedYear = 0;
    // The year of the asked instant on the standard clock of the line in force, when its rules
    // were looked up (0 when not), and the year of DstEnd.
    int ReferenceYear = 0;
    int DstEndYear = 0;

    // For a question from UTC, the walk can also find the stretch of UTC around the asked
    // instant over which every comparison it makes with the instant comes out the same, and so
    // the answer: [StretchFrom, StretchEnd).
    bool Tracking = false;
    std::int64_t StretchFrom = std::numeric_limits<std::int64_t>::min();
    std::int64_t StretchEnd = std::numeric_limits<std::int64_t>::max();
    // A comparison whose outcome changes between boundary - 1 and boundary.
    void Cut(std::int64_t boundary) {
        if (boundary <= q_.Time.Seconds())
            StretchFrom = std::max(StretchFrom, boundary);
        else
            StretchEnd = std::min(StretchEnd, boundary);
    }
    // The year of the asked instant on a clock `shift` seconds ahead of UTC.
    void CutYear(std::int64_t shift) {
        const int year = q_.Time.AddSeconds(shift).Year();
        Cut(YearStartSeconds(year) - shift);
        Cut(YearStartSeconds(year + 1) - shift);
    }

    // Evaluates one zone line; false when the line ended at or before the asked instant.
    bool ExtractTZ(const PlaceZoneLine& line);
    // True when the line certainly ended long before the asked instant and nothing after it
    // needs its evaluation (the next line takes no start instant from it), so the walk can
    // pass it without evaluating its rules.
    bool EndedLongBefore(const PlaceZoneLine& line);

private:
    SerialDate TargetUtc() const {
        return q_.FromLocal ? q_.Time.AddSeconds(-InForce->StdSeconds) : q_.Time;
    }
    const RuleYear& RulesFor(const PlaceZoneLine& line);
    const FixedDstLine& FixedLineFor(int lineIndex, SerialDate until);

    World& world_;
    ZoneCache& cache_;
    const LocalDateQuery& q_;
    // Where the zone line being evaluated begins: the UTC until of the line before. Each
    // question starts from the beginning of time.
    SerialDate zoneLineStart_;
};

// Whether DST is in force for a place other than the own one: read from the transition list.
// Before the last transition the amount is the list's; after it the caller's amount stands.
bool CheckDstFromTransitions(const ZoneEvaluator& zone, SerialDate utc, double& amount);

// The DST in force at a local time of the zone line in force: the amount d for which
// local - std - d is an instant of the line at which d is in force. Two such amounts mean the
// local time occurs twice (the caller's choice decides); none means the clock skipped it, and it
// is taken as DST, with the amount in force after the skip.
double DstAtLocalTime(const ZoneEvaluator& zone, SerialDate local, bool repeatedIsDst);

}  // namespace chronivo
