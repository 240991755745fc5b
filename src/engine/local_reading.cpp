// Reading a place's local time as UTC: once, never or twice, by one rule for every caller.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/local_time.h"
#include "engine/world.h"
#include "engine/zone_cache.h"

namespace chronivo {
namespace {

// No clock of the tables stands further from UTC than this (local mean times reach about 16
// hours), so every instant at which a clock shows a given time lies within it of that time.
constexpr std::int64_t kReach = 17 * 3600;
// The step of the search for changes of offset; no offset of the tables lasts shorter.
constexpr std::int64_t kProbeStep = 3600;

// "02:00", or "00:06:32" off the whole minute.
std::string ClockText(SerialDate t) {
    std::string text = t.ToIsoText().substr(11);
    if (t.Second() == 0) text.resize(5);
    return text;
}

}  // namespace

LocalTimeInfo World::LookupLocal(int city, SerialDate local) {
    const std::int64_t target = local.Seconds();
    // The offset from UTC at an instant, straight from a kept answer when there is one.
    const auto offsetAt = [&](std::int64_t utc) {
        if (const ZoneCache::UtcAnswer* kept = KeptAnswer(*this, *zoneCache_, city, utc))
            return std::int64_t{kept->OffsetSeconds};
        const LocalDate d = GetLocalDate({city, SerialDate::FromSeconds(utc), false, false, false});
        return d.LocalTime.Seconds() - d.UtcTime.Seconds();
    };
    const auto unique = [](std::int64_t utc) {
        LocalTimeInfo info;
        info.First = info.Second = SerialDate::FromSeconds(utc);
        return info;
    };

    // Most times lie far from any change: one offset on both sides, and it reads the time.
    const std::int64_t before = offsetAt(target - kReach);
    if (before == offsetAt(target + kReach) && offsetAt(target - before) == before)
        return unique(target - before);

    // Otherwise the stretches of one offset around the time, each from its first second.
    struct Stretch {
        std::int64_t from = 0;
        std::int64_t offset = 0;
    };
    std::vector<Stretch> stretches{{target - kReach, before}};
    for (std::int64_t probe = target - kReach + kProbeStep; probe <= target + kReach;
         probe += kProbeStep) {
        const std::int64_t offset = offsetAt(probe);
        // The first second of each change up to the probe, by halving.
        while (stretches.back().offset != offset) {
            std::int64_t same = std::max(stretches.back().from, probe - kProbeStep), other = probe;
            while (other - same > 1) {
                const std::int64_t mid = same + (other - same) / 2;
                (offsetAt(mid) == stretches.back().offset ? same : other) = mid;
            }
            stretches.push_back({other, offsetAt(other)});
        }
    }

    std::vector<std::int64_t> readings;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const std::int64_t utc = target - stretches[i].offset;
        const bool afterStart = i == 0 || utc >= stretches[i].from;
        const bool beforeEnd = i + 1 == stretches.size() || utc < stretches[i + 1].from;
        if (afterStart && beforeEnd) readings.push_back(utc);
    }
    if (readings.size() == 1) return unique(readings.front());
    LocalTimeInfo info;
    if (readings.size() > 1) {
        info.Kind = LocalTimeKind::Ambiguous;
        info.First = SerialDate::FromSeconds(readings.front());
        info.Second = SerialDate::FromSeconds(readings.back());
        return info;
    }
    // The change over which the clock jumped past the time.
    for (std::size_t i = 1; i < stretches.size(); ++i) {
        const std::int64_t gapFirst = stretches[i].from + stretches[i - 1].offset;
        const std::int64_t gapEnd = stretches[i].from + stretches[i].offset;
        if (gapFirst <= target && target < gapEnd) {
            info.Kind = LocalTimeKind::Nonexistent;
            info.First = info.Second = SerialDate::FromSeconds(stretches[i].from);
            info.GapFirst = SerialDate::FromSeconds(gapFirst);
            info.GapLast = SerialDate::FromSeconds(gapEnd - 1);
            return info;
        }
    }
    // Offsets beyond the reach: the reading of the offset after the time.
    return unique(target - stretches.back().offset);
}

LocalDate World::EvaluateFromLocal(const LocalDateQuery& q) {
    const LocalTimeInfo reading = LookupLocal(q.City, q.Time);
    // A time the clock shows once is described as the clock stands at its one instant: the
    // answer from UTC there, which is usually kept already. Around a new year the local time, its
    // standard time and UTC may fall in different years, and the rule texts are those of the
    // years the local time gives, so there the answer is evaluated from the local time.
    const bool nearNewYear = q.Time.AddSeconds(-2 * kSecondsPerDay).Year() !=
                             q.Time.AddSeconds(2 * kSecondsPerDay).Year();
    if (reading.Kind == LocalTimeKind::Unique && !nearNewYear) {
        LocalDate d = GetLocalDate({q.City, reading.First, false, false, false});
        d.Reading = reading;
        return d;
    }
    // The instant the answer describes, and the UTC the local time reads as: a repeated time is
    // the later instant unless the earlier is asked for; a skipped time reads with the offset in
    // force after the skip, and is described as the clock stands then.
    SerialDate at = reading.Kind == LocalTimeKind::Ambiguous && !q.RepeatedHourIsDst
                        ? reading.Second
                        : reading.First;
    SerialDate utc = at;
    if (reading.Kind == LocalTimeKind::Nonexistent)
        utc = q.Time.AddSeconds(reading.First.Seconds() - reading.GapLast.AddSeconds(1).Seconds());

    LocalDate d = EvaluateLocalDate(q);
    if (d.UtcTime != utc) {
        d = EvaluateLocalDate({q.City, at, false, false, false});
        d.LocalTime = q.Time;
        d.UtcTime = utc;
    }
    d.Reading = reading;
    return d;
}

std::string NonexistentTimeMessage(SerialDate local, std::string_view place,
                                   const LocalTimeInfo& info) {
    const SerialDate from = info.GapFirst, to = info.GapLast.AddSeconds(1);
    const std::string fromDate = from.ToIsoText().substr(0, 10);
    const std::string toDate = to.ToIsoText().substr(0, 10);
    const std::string change =
        fromDate == toDate
            ? ClockText(from) + " to " + ClockText(to) + " on " + fromDate
            : fromDate + " " + ClockText(from) + " to " + toDate + " " + ClockText(to);
    return local.ToIsoText() + " does not exist in " + std::string(place) + ": clocks went from " +
           change + ".";
}

}  // namespace chronivo
