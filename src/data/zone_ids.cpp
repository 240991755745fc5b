/*
 * Loads the place-to-zone and link-to-zone pairs of zone-ids.txt and uses them with the city table
 * to pick the place that stands for a zone and to list former city names taken from tz links. Both
 * lists keep file order and are searched linearly. Zone ids and place names are compared through
 * their city part, folded with SearchFold.
 */
#include "data/zone_ids.h"

#include <algorithm>
#include <set>

#include "data/city_search.h"
#include "data/city_table.h"

namespace chronivo {
namespace {

std::string_view TrimText(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string ZoneCityText(std::string_view zoneId) {
    // With no slash rfind gives npos, and npos + 1 wraps to 0, so the whole id is taken.
    std::string city(zoneId.substr(zoneId.rfind('/') + 1));
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

std::string_view Region(std::string_view zoneId) {
    const auto slash = zoneId.find('/');
    return slash == std::string_view::npos ? std::string_view() : zoneId.substr(0, slash);
}

// The city part of a place name, folded: "USA - New York, New York" gives "new york".
std::string PlaceCityKey(std::string_view name) {
    const std::size_t comma = name.rfind(", ");
    // Without ", " the whole name is taken as the city.
    return SearchFold(comma == std::string_view::npos ? name : name.substr(comma + 2));
}

bool IsAbbreviation(std::string_view text) {
    // Only lowercase ASCII letters count, so "NSW" passes and "Eastern" does not.
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string ZoneCityKey(std::string_view zoneId) {
    return SearchFold(ZoneCityText(zoneId));
}

ZoneIdMap::ZoneIdMap(const std::vector<std::string>& lines) {
    bool inLinks = false;
    for (const std::string& line : lines) {
        // Every line from the heading on, the heading included, goes to links_.
        if (line.rfind(kLinksHeading, 0) == 0) inLinks = true;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::string key(line.substr(0, tab));
        // Only the zone is trimmed; the key is kept exactly as written up to the tab.
        std::string zone(TrimText(std::string_view(line).substr(tab + 1)));
        if (key.empty() || zone.empty()) continue;
        (inLinks ? links_ : places_).emplace_back(std::move(key), std::move(zone));
    }
}

std::string ZoneIdMap::CanonicalZone(std::string_view zoneId) const {
    // One hop only, taking the first match in file order.
    for (const auto& [link, zone] : links_)
        if (link == zoneId) return zone;
    return std::string(zoneId);
}

int ZoneIdMap::PlaceOfZone(const CityTable& cities, std::string_view zoneId) const {
    if (zoneId.empty()) return 0;
    const std::string zone = CanonicalZone(zoneId);
    const std::string zoneCity = ZoneCityKey(zone);
    int best = 0;
    int bestRank = 0;
    for (const auto& [name, placeZone] : places_) {
        if (placeZone != zone) continue;
        const int i = cities.GetCountryBinary(name);
        if (i == 0) continue;
        // Ranks run 4 for the place whose city is the zone's city, 3 for a capital, 2 for a city
        // that is no alias, 1 for an alias; the strict > keeps the earliest place in file order
        // among equals.
        const int rank = PlaceCityKey(name) == zoneCity ? 4
                         : cities.IsCapital(i)          ? 3
                         : !cities.CityIsAlias(i)       ? 2
                                                        : 1;
        if (rank > bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

std::vector<FormerName> ZoneIdMap::FormerNames(const CityTable& cities) const {
    std::set<std::string> placeCities;
    for (int i = 1; i <= cities.CityCount(); ++i) placeCities.insert(PlaceCityKey(cities.Name(i)));

    std::vector<FormerName> names;
    for (const auto& [link, zone] : links_) {
        // A link to another region, or an abbreviation ("US/Eastern", "Australia/NSW"), names a
        // zone, not a city.
        const std::string city = ZoneCityText(link);
        // Links without a region, into another region, or in Etc are skipped.
        if (Region(link).empty() || Region(link) != Region(zone) || Region(link) == "Etc") continue;
        if (IsAbbreviation(city)) continue;
        const int place = PlaceOfZone(cities, zone);
        const std::string placeCity = place == 0 ? std::string() : PlaceCityKey(cities.Name(place));
        // The zone must have a place named after its own city, or the link is skipped.
        if (place == 0 || placeCity != ZoneCityKey(zone)) continue;
        // A link named after a place of the table is that place's name.
        if (placeCities.count(SearchFold(city)) != 0) continue;
        names.push_back({city, place});
    }
    return names;
}

}  // namespace chronivo
