/*
 * Reads the zone-id map from the tables on every call and looks up the city index that stands for
 * a zone id; an empty id gives 0 without reading.
 */
#include "engine/zone_places.h"

#include "base/text_file.h"
#include "engine/world.h"

namespace chronivo {

ZoneIdMap LoadZoneIdMap(const World& world) {
    const auto lines = ReadTextLines(world.TableFile(ZoneIdMap::kFileName));
    return lines ? ZoneIdMap(*lines) : ZoneIdMap();
}

int PlaceOfZoneId(const World& world, std::string_view zoneId) {
    if (zoneId.empty()) return 0;
    return LoadZoneIdMap(world).PlaceOfZone(world.Cities, zoneId);
}

}  // namespace chronivo
