#pragma once

// The places of IANA zone ids, from the zone-id map among the tables.

#include <string_view>

#include "data/zone_ids.h"

namespace chronivo {

struct World;

// The zone-id map of the tables in use; empty when the file is missing.
ZoneIdMap LoadZoneIdMap(const World& world);

// The CityIndex of the place that stands for a zone id (ZoneIdMap::PlaceOfZone); 0 when none.
int PlaceOfZoneId(const World& world, std::string_view zoneId);

}  // namespace chronivo
