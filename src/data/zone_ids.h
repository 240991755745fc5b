#pragma once

// The zone-id map shipped as zone-ids.txt: the IANA zone id of every place, then the old and
// alias ids (the tz links) with the zone of places each leads to.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronivo {

class CityTable;

// A name a place was known by (a tz link's city: Kiev for Kyiv, Saigon for Ho Chi Minh).
struct FormerName {
    std::string name;  // as the link writes it, "_" read as a blank
    int city = 0;      // the CityIndex of the place it names
};

class ZoneIdMap {
public:
    static constexpr const char* kFileName = "zone-ids.txt";
    static constexpr const char* kLinksHeading = "# links";

    ZoneIdMap() = default;
    // The file's lines; lines without a TAB (the version heading) are skipped.
    explicit ZoneIdMap(const std::vector<std::string>& lines);

    // The zone a link leads to, or `zoneId` itself.
    std::string CanonicalZone(std::string_view zoneId) const;

    // The place that stands for a zone (or a link to it): the place named after the zone's
    // city, else its capital, else a distinct city, else an alias. 0 when no place has it.
    int PlaceOfZone(const CityTable& cities, std::string_view zoneId) const;

    // The former names: links within the same region to a zone whose namesake place is in
    // the table, whose city is no place of the table already.
    std::vector<FormerName> FormerNames(const CityTable& cities) const;

private:
    std::vector<std::pair<std::string, std::string>> places_;  // place name, zone id
    std::vector<std::pair<std::string, std::string>> links_;   // link, zone id
};

// The city of a zone id, folded for comparing: "America/St_Johns" gives "st johns".
std::string ZoneCityKey(std::string_view zoneId);

}  // namespace chronivo
