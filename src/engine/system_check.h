#pragma once

#include <string>
#include <vector>

#include "base/serial_date.h"
#include "engine/world.h"

namespace chronivo {

// The comparison of the system's time zone with the own place (entry 1): the lines of the
// message that shows both, whether they match, and the place of the city table whose zone is
// the system's.
struct SystemZoneCheck {
    std::vector<std::string> Lines;
    bool Match = false;
    // The place proposed for entry 1: the place of the system's zone id in the zone-id map,
    // else the first distinct city whose rules match the system's; 0 when none.
    int EquivalentCity = 0;
    // Entry 1's name, and whether it is that place or in its zone already.
    std::string OwnName;
    bool OwnIsProposed = false;
    // The sentence that names the equivalent place, or says that there is none.
    std::string Proposal;
};

// CheckWindowsSettings without its window: compares `zone` (null when the system cannot be
// asked) with entry 1 as the clocks last computed it, in the year of `utc`. A zone the system
// cannot describe reads as offset 0 without daylight saving.
SystemZoneCheck CheckSystemSettings(const World& world, const SystemZone* zone, SerialDate utc);

// The message of the first start: a welcome, the proposal, and the request to pick entry 1.
std::vector<std::string> FirstRunLines(const SystemZoneCheck& check);

// Hours as a plain number: 1, -5, 5.5, 0.
std::string PlainHours(double hours);

// `lines` joined with `separator`.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator);

}  // namespace chronivo
