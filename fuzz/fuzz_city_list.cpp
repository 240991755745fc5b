// city.txt: the city list, read with the shipped flag table, then looked up as the windows do.

#include "base/fatal_error.h"
#include "data/city_table.h"
#include "data/flag_file.h"
#include "fuzz_support.h"

using namespace chronivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FlagTable flags = ReadFlagFile(fuzz::TablesFolder() / "FLAG.INF").Flags;
    CityTable cities;
    try {
        cities.ReadCountryListFromLines(fuzz::Lines(data, size), &flags);
    } catch (const FatalError&) {
        return 0;  // a refused file: the program says so and ends
    }
    for (int i = 1; i <= cities.CityCount(); ++i) {
        const std::string name(cities.Name(i));
        (void)cities.Code(i);
        (void)cities.IsCapital(i);
        const int found = cities.GetCountryBinary(name);
        if (found == 0 || cities.Name(found) != name)
            fuzz::Broken("a place is not found by its name");
        if (i > 1 && cities.Name(i - 1) > cities.Name(i)) fuzz::Broken("the table is not sorted");
    }
    (void)cities.FindCityContaining("a");
    return 0;
}
