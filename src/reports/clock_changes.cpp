/*
 * Walks a place's clock forward from `from` to `to` and records each instant at which it reads
 * differently. Each step asks World how long its answer holds. When World gives that horizon, the
 * change lies exactly at its end; otherwise the clock is probed hourly and a difference is
 * bisected down to the second. SameClock decides what counts as a change, and each change keeps
 * the clocks at the second before and at the instant.
 */
#include "reports/clock_changes.h"

#include <cstdint>

#include "engine/world.h"

namespace chronivo {
namespace {

// The UTC offset is compared as local minus UTC seconds, together with the standard offset, DST
// amount and zone name.
bool SameClock(const PlaceClock& a, const PlaceClock& b) {
    return a.LocalTime.Seconds() - a.UtcTime.Seconds() ==
               b.LocalTime.Seconds() - b.UtcTime.Seconds() &&
           a.StdOffset == b.StdOffset && a.DstAmount == b.DstAmount &&
           a.ZoneLongName == b.ZoneLongName;
}

}  // namespace

std::vector<ClockChange> ClockChanges(World& world, int city, SerialDate from, SerialDate to) {
    std::vector<ClockChange> changes;
    // Where the engine cannot say how long an answer holds, it is asked every hour and a change
    // found between two readings is narrowed down to its second.
    constexpr std::int64_t kProbe = 3600;
    // Starts one second early, so a change exactly at `from` differs from the reading before it
    // and is found.
    std::int64_t t = from.Seconds() - 1;
    PlaceClock current = ClockAtUtc(world, city, SerialDate::FromSeconds(t));
    while (t < to.Seconds()) {
        const std::optional<std::int64_t> holds =
            world.AnswerHoldsUntil(city, SerialDate::FromSeconds(t));
        const std::int64_t end = holds ? *holds : t + kProbe;
        // Stops once the next reading would reach `to`, so only changes before `to` are kept, and
        // also when a horizon does not move forward, which would otherwise loop forever.
        if (end >= to.Seconds() || end <= t) break;
        PlaceClock next = ClockAtUtc(world, city, SerialDate::FromSeconds(end));
        if (!SameClock(current, next)) {
            std::int64_t at = end;
            if (!holds) {
                std::int64_t same = t;
                // `same` always holds the old clock and `at` a different one; the loop ends with
                // at == same + 1, within 12 halvings for one hour.
                while (at - same > 1) {
                    const std::int64_t mid = same + (at - same) / 2;
                    if (SameClock(current, ClockAtUtc(world, city, SerialDate::FromSeconds(mid))))
                        same = mid;
                    else
                        at = mid;
                }
            }
            const SerialDate instant = SerialDate::FromSeconds(at);
            changes.push_back({instant, ClockAtUtc(world, city, instant.AddSeconds(-1)),
                               ClockAtUtc(world, city, instant)});
        }
        current = std::move(next);
        t = end;
    }
    return changes;
}

}  // namespace chronivo
