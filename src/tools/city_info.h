#pragma once

// What the city information window shows about one place: a plain function of the tables and
// the present time, so that it is checked without a display.

#include <string>
#include <vector>

namespace chronivo {

struct World;

struct CityInfo {
    std::vector<std::string> Lines;  // CityInfoText, a line each
    int Flag = 0;                    // CityInfoFlag: the place's row of the flag table, 0 = none
    int City = 0;                    // CityInfoCity
    bool Dst = false;                // CityInfoDst: daylight saving is in force there now
};

// ShowCityInfo's text for `city` (a CityIndex): name, capital, ISO code and offset from the
// city line; the DST rules and this year's changes, the zone name and the present local time
// from the engine; the offset from the own place; the place's next clock change, however far.
// Brings the present time up to date first, as a clock tick does.
CityInfo BuildCityInfo(World& world, int city);

}  // namespace chronivo
