#include "engine/present_time.h"

#include <cmath>
#include <cstdlib>

namespace chronivo {
namespace {

// Keeps the offsets and the DST period in force that the engine answered for the own place.
void StoreOwnPlace(Entry& own, const LocalDate& local) {
    own.EntryTime = local.LocalTime;
    own.EntryStdOffset = local.StdOffset;
    own.EntryDstOffset = local.DstAmount;
    own.EntryDstStart = local.DstStart;
    own.EntryDstEnd = local.DstEnd;
    own.EntryDstStartRule = local.StartRule;
    own.EntryDstEndRule = local.EndRule;
}

// "GMT+5:30", "GMT-4", "GMT+0": an offset as the user reads it.
std::string GmtText(int seconds) {
    const int minutes = std::abs(seconds) / 60;
    std::string text =
        std::string("GMT") + (seconds < 0 ? "-" : "+") + std::to_string(minutes / 60);
    if (minutes % 60 != 0) {
        const int m = minutes % 60;
        text += (m < 10 ? ":0" : ":") + std::to_string(m);
    }
    return text;
}

}  // namespace

bool HasTimeZoneData(const World& world, int city) {
    return city >= 1 && city <= world.Cities.CityCount() && world.Cities.CityZoneLink(city) > 0;
}

SerialDate RefreshPresentTime(World& world) {
    Entry& own = world.Entries[kOwnEntry];
    Entry& utc = world.Entries[kUtcEntry];
    if (!world.UtcNow) {
        own.EntryTime = world.Now();
        if (!HasTimeZoneData(world, own.EntryCity)) {
            // No rules to follow: the offsets the own place had last (none for a place never
            // found).
            utc.EntryTime = own.EntryTime.AddHours(-(own.EntryStdOffset + own.EntryDstOffset));
            return utc.EntryTime;
        }
        // Sets EntryTime and EntryDstOffset of the own place and EntryTime of entry 2.
        const LocalDate local = world.GetLocalDate(
            {.City = own.EntryCity, .Time = own.EntryTime, .FromLocal = true, .IsOwnPlace = true});
        StoreOwnPlace(own, local);
        return utc.EntryTime;
    }

    utc.EntryTime = world.UtcNow();
    if (!HasTimeZoneData(world, own.EntryCity)) {
        // An own place without time-zone data has no time of its own; the PC clock stands in.
        own.EntryTime = world.Now ? world.Now() : utc.EntryTime;
        return utc.EntryTime;
    }
    StoreOwnPlace(own, world.GetLocalDate({.City = own.EntryCity, .Time = utc.EntryTime}));
    return utc.EntryTime;
}

std::string OwnPlaceZoneMismatch(const World& world, SerialDate utc) {
    if (!world.SystemTimeZone) return {};
    const std::optional<int> system = world.SystemTimeZone->OffsetSeconds(utc);
    if (!system) return {};
    const Entry& own = world.Entries[kOwnEntry];
    // Asked every second: the texts are made only when the clocks differ.
    const bool hasData = HasTimeZoneData(world, own.EntryCity);
    const int ownSeconds =
        static_cast<int>(std::lround((own.EntryStdOffset + own.EntryDstOffset) * 3600));
    if (hasData && ownSeconds == *system) return {};
    std::string zone = world.SystemTimeZone->Id();
    zone = zone.empty() ? "The system time zone" : "The system time zone " + zone;
    const std::string systemPart = zone + " is at " + GmtText(*system) + " now";
    if (!hasData)
        return "Entry 1 '" + own.EntryCityName + "' has no time zone data. " + systemPart + ".";
    return "Entry 1 '" + own.EntryCityName + "' is at " + GmtText(ownSeconds) + " now. " +
           systemPart + ". All clocks show the right time; offsets from your own place follow " +
           "entry 1.";
}

}  // namespace chronivo
