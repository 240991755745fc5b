#pragma once

// The coming changes of places' clocks, read from the time engine's own conversions (the same
// walk as the clock-change reports), and said as a person would say them.
//
// A ticking window asks once per change, not once per second: an answer says until when it
// holds, and whether a change lies within N days is then a comparison of instants.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/serial_date.h"
#include "reports/clock_changes.h"

namespace chronivo {

struct NameTables;
struct World;

// A change of a place's UTC offset: daylight-saving time starts or ends, or the standard offset
// changes. A change of the zone's name or of the DST flag alone that leaves the clock as it was
// is no change here.
struct OffsetChange {
    int City = 0;
    ClockChange Clock;

    SerialDate Time() const { return Clock.Time; }
    // UTC offsets in seconds, the second before the change and from it on.
    std::int64_t OffsetBefore() const;
    std::int64_t OffsetAfter() const;
    // The wall clock at the change: as it would read on the old offset (02:00 for a change
    // from 02:00 to 01:00), and as it reads from then on (01:00).
    SerialDate LocalBefore() const { return Clock.Time.AddSeconds(OffsetBefore()); }
    SerialDate LocalAfter() const { return Clock.Time.AddSeconds(OffsetAfter()); }
};

// How far ahead a place's next change is looked for when nothing nearer is asked.
constexpr int kNextChangeSearchDays = 3660;

// A place's next change after an instant, and until when that answer holds.
struct NextChange {
    std::optional<OffsetChange> Change;
    // The answer holds for every `now` before this instant: the change itself, or, when no
    // change was found, a day after the instant asked about (looking ahead again costs little).
    SerialDate HoldsUntil;

    bool HoldsAt(SerialDate now) const { return now < HoldsUntil; }
    // Whether the change comes after `now` and no more than `days` days later; never for
    // `days` 0.
    bool Within(SerialDate now, int days) const;
};

// The first change t of the place's UTC offset with after < t <= after + searchDays.
NextChange NextOffsetChange(World& world, int city, SerialDate after,
                            int searchDays = kNextChangeSearchDays);

// Every change of the places' offsets after `now` and no more than `days` days later, in time
// order (places changing at the same instant in the order given; a place given twice is listed
// once), and until when the list holds.
struct ChangesWithin {
    std::vector<OffsetChange> Changes;
    SerialDate HoldsUntil;

    bool HoldsAt(SerialDate now) const { return now < HoldsUntil; }
};
ChangesWithin UpcomingChanges(World& world, const std::vector<int>& cities, SerialDate now,
                              int days);

// The part of a place's name a person calls it by: "New York" for "USA - New York, New York".
std::string ShortPlaceName(std::string_view name);

// The words a change sentence is made of, English unless a window gives those of its language.
// "%1", "%2", ... stand for the values, in the order each comment names them.
struct ChangeWords {
    std::string Forward = "Clocks go forward %1 on %2 at %3 (%4)";  // duration, day, time, place
    std::string Back = "Clocks go back %1 on %2 at %3 (%4)";        // duration, day, time, place
    std::string Day = "%1 %2 %3";                                   // weekday, day of month, month
    std::string SameAs = "; from then the same time as %1";         // own place
    std::string Ahead = "; from then %1 ahead of %2";               // duration, own place
    std::string Behind = "; from then %1 behind %2";                // duration, own place
    std::string Hour = "%1 hour";
    std::string Hours = "%1 hours";
    std::string Minute = "%1 minute";
    std::string Minutes = "%1 minutes";
};

// Hours and minutes as words: "1 hour", "2 hours", "30 minutes", "5 hours 45 minutes"; the sign
// is dropped.
std::string DurationWords(std::int64_t seconds, const ChangeWords& words = {});

// The change as a sentence: "Clocks go back 1 hour on Sunday 1 November at 02:00 (New York);
// from then 6 hours behind Copenhagen." The second part compares with the own place's clock
// after the change (so it is right when the own place changes too); it is left out for the own
// place itself, for a place called by the same name, and when there is no own place (`ownCity`
// 0). Day and month names come from `world.Names`, the other words from `words`.
std::string ChangeSentence(World& world, const OffsetChange& change, int ownCity,
                           const ChangeWords& words = {});

}  // namespace chronivo
