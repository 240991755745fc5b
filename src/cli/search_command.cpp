/*
 * Prints the places a search text finds, one line each, in the list's sorted order. RunSearch
 * reads its flags and the single text before loading anything, so a malformed command line never
 * reads the tables. Once the text is read, loadTables fills the world, CitySearch is given the
 * former names from the zone id map, and the found cities are sorted by SortedResultLines. The
 * exit status is 2 for a malformed command line, 1 when nothing is found and 0 otherwise.
 */
#include "cli/search_command.h"

#include <iostream>

#include "data/city_search.h"
#include "engine/zone_places.h"

namespace chronivo::cli {

const char* const kSearchUsage =
    "       chronivo-cli [--tables DIR] search TEXT [--exact-accents] [--distinct]\n"
    "         the places the search window lists for TEXT, one a line; accents, case and\n"
    "         \"St\"/\"St.\"/\"Saint\" are ignored and former names (Kiev, Saigon) found unless\n"
    "         --exact-accents; --distinct leaves out the alias cities\n";

int RunSearch(World& world, const std::vector<std::string>& args,
              const std::function<void(World&)>& loadTables) {
    std::string text;
    bool haveText = false;
    bool exactAccents = false;
    bool useAllCities = true;
    for (const std::string& arg : args) {
        if (arg == "--exact-accents") {
            exactAccents = true;
        } else if (arg == "--distinct") {
            useAllCities = false;
        } else if (!haveText) {
            text = arg;
            haveText = true;
        } else {
            std::cerr << "usage:\n" << kSearchUsage;
            return 2;
        }
    }
    if (!haveText) {
        std::cerr << "usage:\n" << kSearchUsage;
        return 2;
    }
    // The caller decides how the tables are read; this function only requires that Cities is
    // filled afterwards.
    loadTables(world);
    CitySearch search;
    search.SetFormerNames(LoadZoneIdMap(world).FormerNames(world.Cities));
    const CitySearch::Result found = search.Find(world.Cities, text, exactAccents, useAllCities);
    for (const std::string& line : SortedResultLines(world.Cities, found.cities))
        std::cout << line << '\n';
    return found.cities.empty() ? 1 : 0;
}

}  // namespace chronivo::cli
