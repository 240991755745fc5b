#pragma once

#include "engine/world.h"

namespace chronivo {

// Whether a place has a time of its own: it is in the city table and its zone lines were read.
// A place whose lines the table check rejected has none (see HistoricError.txt).
bool HasTimeZoneData(const World& world, int city);

// Brings the own place and Universal Time up to the present, as every clock tick does:
// EntryTime of entry 2 becomes the present UTC, and entry 1 gets its local time, offsets and
// DST period at that instant. Returns the present UTC.
//
// The present UTC is the system clock's own (World::UtcNow), so every clock is right whatever
// the system zone and the own place. A world without that clock (one made for the engine alone)
// takes the PC clock as the own place's local time instead and goes back to UTC through the own
// place's rules.
SerialDate RefreshPresentTime(World& world);

// How the own place differs from the system's time zone at `utc`: empty when they agree, or
// when the system zone cannot be asked; otherwise a sentence naming both, for the main window's
// notice.
std::string OwnPlaceZoneMismatch(const World& world, SerialDate utc);

}  // namespace chronivo
