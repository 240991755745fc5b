/*
 * Checks FindEquivalentTZ against a small city table: each case gives a system zone's standard
 * offset and this year's DST start and end, and expects the binary of the distinct city whose
 * columns match them, or 0 when none does.
 */
#include "engine/equivalent_zone.h"

#include <gtest/gtest.h>

#include <string>

#include "support/city_columns.h"

namespace chronivo {
namespace {

TEST(FindEquivalentTZ, FirstDistinctCityWithTheZonesOffsetAndDatesThisYear) {
    CityTable cities;
    cities.ReadCountryListFromLines(
        {"@ A, Alpha AAA", "Sub", "@ B, Beta BBB", "@ C, Gamma CCC", "@ D, Delta DDD"});
    const auto set = [&](const char* name, const std::string& columns) {
        cities.SetZoneColumns(cities.GetCountryBinary(name), columns);
    };
    set("A, Alpha", test::CityColumns("+0", "", ""));
    set("A, Sub",
        test::CityColumns("+1", "LastSunMar@2", "LastSunOct@3"));  // an alias: never proposed
    set("B, Beta", test::CityColumns("+1", "LastSunMar@2", "LastSunOct@3"));
    set("C, Gamma", test::CityColumns("+1", "LastSunMar@2", "LastSunOct@3"));
    set("D, Delta", test::CityColumns("+5.5", "", ""));

    // EU dates for 2026: the last Sunday of March at 2:00 and of October at 3:00, matching the
    // LastSunMar@2 and LastSunOct@3 columns of Beta and Gamma.
    const SystemZoneYear eu{1, SerialDate::Compose(2026, 3, 29, 2, 0, 0),
                            SerialDate::Compose(2026, 10, 25, 3, 0, 0)};
    SystemZoneYear euLateEnd = eu;
    // One second later than the columns give, so a match must agree to the second.
    euLateEnd.DstEnd = SerialDate::Compose(2026, 10, 25, 3, 0, 1);
    struct Case {
        const char* what;
        SystemZoneYear zone;
        const char* expected;  // nullptr: none
    };
    // Beta and Gamma both match the EU rules and Beta is expected, the first match in table order;
    // at +1 without DST no city matches, since each +1 city has DST.
    const Case cases[] = {
        {"EU rules", eu, "B, Beta"},
        {"no DST at +0", {0, {}, {}}, "A, Alpha"},
        {"no DST at +5:30", {5.5, {}, {}}, "D, Delta"},
        {"no DST at +1", {1, {}, {}}, nullptr},
        {"an end one second off", euLateEnd, nullptr},
        {"another offset", {2, eu.DstStart, eu.DstEnd}, nullptr},
    };
    // An expected name is turned into its binary through the same table; nullptr expects 0.
    for (const Case& c : cases)
        EXPECT_EQ(FindEquivalentTZ(cities, c.zone, 2026, '.'),
                  c.expected ? cities.GetCountryBinary(c.expected) : 0)
            << c.what;
}

}  // namespace
}  // namespace chronivo
