#pragma once

#include "base/serial_date.h"
#include "data/city_table.h"
#include "engine/system_zone.h"

namespace chronivo {

// FindEquivalentTZ: the first distinct city, in table order, whose zone columns give the
// standard offset and this year's DST changes of `zone` (the wall-clock times before each
// change, to the second; a year without DST matches a place without rules). 0 when no place
// matches. Reads the columns FillZoneColumns wrote, in `decimalSeparator`'s notation.
int FindEquivalentTZ(const CityTable& cities, const SystemZoneYear& zone, int year,
                     char decimalSeparator);

}  // namespace chronivo
