/*
 * Finds coming UTC-offset changes by keeping only those ClockChanges entries where the offset
 * really moves, and puts them into words. NextOffsetChange searches forward in 92-day stretches
 * and stops at the first stretch that holds a change. UpcomingChanges gathers every change in a
 * window for a set of places and uses NextOffsetChange to find the earliest instant at which that
 * list could differ. ChangeSentence builds the spoken form from DurationWords, ShortPlaceName and
 * the pattern filler.
 */
#include "reports/upcoming_changes.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/text_file.h"
#include "engine/world.h"

namespace chronivo {
namespace {

// The stretch searched at a time for a place's next change: most places change within a few
// months, so a long search seldom reads far past the change it finds.
constexpr std::int64_t kSearchStep = 92 * kSecondsPerDay;

std::int64_t OffsetOf(const PlaceClock& clock) {
    return clock.LocalTime.Seconds() - clock.UtcTime.Seconds();
}

// The offset changes t with from <= t < to.
std::vector<OffsetChange> OffsetChanges(World& world, int city, SerialDate from, SerialDate to) {
    std::vector<OffsetChange> changes;
    // Compares the second before each change with the change itself, so a change that only renames
    // the zone or flips the DST flag is dropped.
    for (ClockChange& c : ClockChanges(world, city, from, to))
        if (OffsetOf(c.Before) != OffsetOf(c.At)) changes.push_back({city, std::move(c)});
    return changes;
}

}  // namespace

std::int64_t OffsetChange::OffsetBefore() const {
    return OffsetOf(Clock.Before);
}
std::int64_t OffsetChange::OffsetAfter() const {
    return OffsetOf(Clock.At);
}

// The distance to the change is measured in whole seconds: a change exactly `days` days ahead
// counts, and one at `now` itself does not.
bool NextChange::Within(SerialDate now, int days) const {
    return Change && days > 0 && now < Change->Time() &&
           Change->Time().Seconds() - now.Seconds() <= days * kSecondsPerDay;
}

NextChange NextOffsetChange(World& world, int city, SerialDate after, int searchDays) {
    // The search starts at after + 1, and the `+ 1` here makes the end exclusive one second past
    // after + searchDays, giving after < t <= after + searchDays. With searchDays 400 the
    // stretches run 92, 92, 92, 92 and 32 days, the last one cut short by std::min.
    const std::int64_t end = after.Seconds() + std::int64_t{searchDays} * kSecondsPerDay + 1;
    for (std::int64_t from = after.Seconds() + 1; from < end; from += kSearchStep) {
        std::vector<OffsetChange> found =
            OffsetChanges(world, city, SerialDate::FromSeconds(from),
                          SerialDate::FromSeconds(std::min(end, from + kSearchStep)));
        // Stretches are searched in time order, so the first one that yields a change holds the
        // earliest, and later stretches are never read.
        if (!found.empty()) {
            const SerialDate at = found.front().Time();
            return {std::move(found.front()), at};
        }
    }
    return {std::nullopt, after.AddSeconds(kSecondsPerDay)};
}

ChangesWithin UpcomingChanges(World& world, const std::vector<int>& cities, SerialDate now,
                              int days) {
    ChangesWithin result{{}, SerialDate::FromSeconds(INT64_MAX)};
    if (days <= 0) return {{}, now.AddSeconds(kSecondsPerDay)};
    const std::int64_t span = std::int64_t{days} * kSecondsPerDay;
    const SerialDate windowEnd = now.AddSeconds(span);
    std::vector<int> seen;
    for (const int city : cities) {
        // City 0 is skipped, and `seen` keeps the first occurrence of a place, so a place given
        // twice is walked once.
        if (city == 0 || std::find(seen.begin(), seen.end(), city) != seen.end()) continue;
        seen.push_back(city);
        // The walk covers [now + 1, windowEnd + 1), that is now < t <= windowEnd, the same range
        // Within uses.
        for (OffsetChange& c :
             OffsetChanges(world, city, now.AddSeconds(1), windowEnd.AddSeconds(1)))
            result.Changes.push_back(std::move(c));
        // The list changes when the place's next change beyond the window comes within it; a
        // place with none in the searched stretch is looked at again when the window reaches
        // the stretch's end.
        constexpr int kBeyondDays = 400;
        const NextChange beyond = NextOffsetChange(world, city, windowEnd, kBeyondDays);
        // Example: with days 7 and the place's next change 30 days after now, HoldsUntil becomes
        // now + 23 days, the instant the window's end reaches that change.
        result.HoldsUntil = std::min(result.HoldsUntil,
                                     beyond.Change ? beyond.Change->Time().AddSeconds(-span)
                                                   : now.AddSeconds(kBeyondDays * kSecondsPerDay));
    }
    if (seen.empty()) result.HoldsUntil = now.AddSeconds(kSecondsPerDay);
    // ...and when the first listed change has passed.
    std::stable_sort(
        result.Changes.begin(), result.Changes.end(),
        [](const OffsetChange& a, const OffsetChange& b) { return a.Time() < b.Time(); });
    // After sorting, front() is the earliest listed change; once `now` reaches it, it no longer
    // lies after now and leaves the list.
    if (!result.Changes.empty())
        result.HoldsUntil = std::min(result.HoldsUntil, result.Changes.front().Time());
    return result;
}

std::string ShortPlaceName(std::string_view name) {
    const std::size_t comma = name.rfind(", ");
    return std::string(comma == std::string_view::npos ? name : name.substr(comma + 2));
}

namespace {

// `pattern` with "%1", "%2", ... replaced by `values` in one pass, so that a value holding a
// marker of its own stays as it is.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t k = static_cast<std::size_t>(next - '1');
        // Markers are single digits. "%0", a marker past the number of values and a trailing "%"
        // are copied as they are, and "%12" is value 1 followed by "2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && k < values.size()) {
            text += values.begin()[k];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

std::string DurationWords(std::int64_t seconds, const ChangeWords& words) {
    // Seconds short of a whole minute are dropped. For example, 20750 seconds is 345 minutes, so h
    // is 5 and m is 45, giving "5 hours 45 minutes". 3600 gives "1 hour" alone. 0 gives "0
    // minutes", because m is written whenever h is 0.
    const std::int64_t minutes = (seconds < 0 ? -seconds : seconds) / 60;
    const std::int64_t h = minutes / 60;
    const std::int64_t m = minutes % 60;
    std::string text;
    if (h > 0) text = Filled(h == 1 ? words.Hour : words.Hours, {std::to_string(h)});
    if (m > 0 || h == 0)
        text += (text.empty() ? "" : " ") +
                Filled(m == 1 ? words.Minute : words.Minutes, {std::to_string(m)});
    return text;
}

std::string ChangeSentence(World& world, const OffsetChange& change, int ownCity,
                           const ChangeWords& words) {
    const std::int64_t jump = change.OffsetAfter() - change.OffsetBefore();
    const SerialDate at = change.LocalBefore();
    // Weekday 1 reads LongDayNames[7] and every other value n reads n - 1; the month name is
    // indexed by Month() directly.
    const int weekdayFromMonday = at.Weekday() == 1 ? 7 : at.Weekday() - 1;
    const std::string day =
        Filled(words.Day, {world.Names.LongDayNames[static_cast<std::size_t>(weekdayFromMonday)],
                           std::to_string(at.Day()),
                           world.Names.LongMonthNames[static_cast<std::size_t>(at.Month())]});
    std::string time = TwoDigits(at.Hour()) + ":" + TwoDigits(at.Minute());
    if (at.Second() != 0) time += ":" + TwoDigits(at.Second());
    const std::string place = ShortPlaceName(world.Cities.Name(change.City));
    std::string text = Filled(jump > 0 ? words.Forward : words.Back,
                              {DurationWords(jump, words), day, time, place});
    const std::string own = ownCity == 0 ? "" : ShortPlaceName(world.Cities.Name(ownCity));
    if (ownCity != 0 && ownCity != change.City && own != place) {
        const std::int64_t ownOffset = OffsetOf(ClockAtUtc(world, ownCity, change.Time()));
        // The own clock is read at the change's UTC instant, so an own-place change at that same
        // instant is already counted. Example: a place going from -4 to -5 hours (jump -3600,
        // "back 1 hour"), compared with an own place at +1 hour, gives -18000 - 3600 = -21600, "6
        // hours behind".
        const std::int64_t difference = change.OffsetAfter() - ownOffset;
        if (difference == 0)
            text += Filled(words.SameAs, {own});
        else
            text += Filled(difference > 0 ? words.Ahead : words.Behind,
                           {DurationWords(difference, words), own});
    }
    return text + ".";
}

}  // namespace chronivo
