/*
 * Builds what the map window shows for the point under the mouse: its coordinates, the nearest map
 * city, and that city's local time, GMT offset, sun times and distance from the jump city. Local
 * time and sun times appear only when the map city matches a city-table place that has time zone
 * data. FindMapCity links a map city's COUNTRY and NAME fields to that table, and MapReferenceUtc
 * picks the UTC moment that the shown time and offset refer to.
 */
#include "map/map_point_info.h"

#include <cstdio>

#include "engine/present_time.h"
#include "engine/world.h"
#include "map/map_text.h"
#include "map/sun.h"

namespace chronivo {

namespace {

std::string Fixed2(const char* prefix, double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%.2f", prefix, v);
    return buf;
}

// Tries "Country, City" by GetCountryBinary first, then FindCityContaining with the city, then
// with the country; 0 means none matched. With an empty city only the bare country name is looked
// up.
int FindMapCity(const World& world, const std::string& country, const std::string& city) {
    int found = world.Cities.GetCountryBinary(city.empty() ? country : country + ", " + city);
    if (found == 0 && !city.empty()) found = world.Cities.FindCityContaining(city);
    if (found == 0) found = world.Cities.FindCityContaining(country);
    return found;
}

}  // namespace

SerialDate MapReferenceUtc(World& world, bool& relative) {
    const Settings& s = world.Config;
    relative = s.ShowMapTime == "Relative";
    // The colouring's moment is used only when the setting is "Relative", MapDate differs from
    // StartupDate at the second, and a map city is set. MapDate is local to MapCity, so it is
    // converted FromLocal, and MapDateDST settles a repeated hour.
    if (relative && !IsSameSecond(s.MapDate, world.StartupDate) && s.MapCity > 0) {
        LocalDateQuery q;
        q.City = s.MapCity;
        q.Time = s.MapDate;
        q.FromLocal = true;
        q.RepeatedHourIsDst = s.MapDateDST;
        return world.GetLocalDate(q).UtcTime;
    }
    // Here `relative` can still be true, when no colouring moment or no map city is set.
    return RefreshPresentTime(world);
}

PointInfo DescribePoint(World& world, const CityLayer& cities, double x, double y, double viewWidth,
                        const JumpReference& jump) {
    PointInfo info;
    info.latitude = Fixed2("Lat ", y);
    info.longitude = Fixed2("Lon ", x);

    // The radius is a hundredth of the view width; for example, a view 50 degrees wide searches
    // within 0.5 degrees.
    const int near = cities.index.NearestWithin(x, y, viewWidth / 100);
    if (near >= 0) {
        info.cityFound = true;
        info.country = cities.layer.Value(near, "COUNTRY");
        info.city = cities.layer.Value(near, "NAME");
        // A POP value that is empty or not a number gives atoll 0, so the text is "0".
        info.population = GroupedNumber(std::atoll(cities.layer.Value(near, "POP").c_str()));
        const int place = FindMapCity(world, info.country, info.city);
        if (place > 0 && HasTimeZoneData(world, place)) {
            const SerialDate utc = MapReferenceUtc(world, info.relativeTime);
            LocalDateQuery q;
            q.City = place;
            q.Time = utc;
            const LocalDate d = world.GetLocalDate(q);
            // The sun's times use today's date from world.Now(), even when the shown time is the
            // colouring's moment.
            const CivilTime today = world.Now().Civil();
            const SunTimes sun =
                GetSunRiseSet(y, x, d.StdOffset + d.DstAmount, today.year, today.month, today.day);
            info.sunrise = SunTimesText(sun);
            info.currentTime = ShortTimeText(d.LocalTime, world.Formats.UseAMPM);
            // Local minus UTC in hours; for example, 19800 seconds gives 5.5, which shows as
            // "GMT+5.5".
            info.gmtOffset =
                GmtOffsetText(static_cast<double>(d.LocalTime.Seconds() - utc.Seconds()) / 3600);
        }
    } else {
        // Only when no map city is near; a near city without table data leaves both texts empty
        // instead.
        info.currentTime = "--:--";
        info.gmtOffset = "--";
    }
    if (!jump.cityName.empty()) {
        const PlaceParts parts = SplitPlaceName(jump.cityName);
        // For "Denmark, Copenhagen" the label uses "Copenhagen"; a name without a city part is
        // used whole.
        const std::string name = parts.city.empty() ? jump.cityName : parts.city;
        info.distance = DistanceText(name, JumpDistance(x, y, jump.x, jump.y));
    }
    return info;
}

}  // namespace chronivo
