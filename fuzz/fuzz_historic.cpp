// Historic.txt with the city list it links: both read as start-up reads them, then the local
// time of the linked places worked out as the clocks and reports do. The input is city.txt, a
// line holding only a form feed, and Historic.txt; without that line it is Historic.txt alone,
// read with the engine fixtures' city list.

#include <iterator>

#include "base/fatal_error.h"
#include "engine/world.h"
#include "fuzz_support.h"

using namespace chronivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> defaultCities =
        *ReadTextLines(fuzz::FixturesFolder() / "engine" / "city.txt");
    std::vector<std::string> lines = fuzz::Lines(data, size);
    std::vector<std::string> ownCities;
    const std::vector<std::string>* cityLines = &defaultCities;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] != "\f") continue;
        ownCities.assign(std::make_move_iterator(lines.begin()),
                         std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(k)));
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        cityLines = &ownCities;
        break;
    }

    const SerialDate now = SerialDate::Compose(2026, 3, 29, 1, 30, 0);
    World world;
    world.StartupDate = now;
    world.Now = [now] { return now; };
    try {
        world.Cities.ReadCountryListFromLines(*cityLines);
        const std::vector<std::string> errors =
            world.Historic.ReadHistoric(lines, world.Cities, now);
        for (const std::string& e : errors)
            if (e.size() > 2000) fuzz::Broken("an error line quotes too much");
        world.FillZoneColumns();
    } catch (const FatalError&) {
        return 0;  // the program says so and ends
    } catch (const AbortError&) {
        return 0;
    }
    int linked = 0;
    for (int i = 1; i <= world.Cities.CityCount() && linked < 8; ++i) {
        if (world.Cities.CityZoneLink(i) <= 0) continue;
        ++linked;
        for (const SerialDate t :
             {SerialDate::Compose(1850, 1, 1), SerialDate::Compose(1995, 10, 29, 1, 30, 0),
              SerialDate::Compose(2026, 10, 25, 2, 30, 0), SerialDate::Compose(2100, 6, 1)}) {
            for (bool fromLocal : {false, true}) {
                try {
                    LocalDateQuery q;
                    q.City = i;
                    q.Time = t;
                    q.FromLocal = fromLocal;
                    (void)world.GetLocalDate(q);
                } catch (const FatalError&) {
                }
            }
        }
    }
    return 0;
}
