#include "engine/table_update.h"

#include <algorithm>
#include <map>

#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "base/text_file.h"
#include "data/city_table.h"
#include "data/historic_table.h"
#include "engine/world.h"

namespace chronivo {
namespace {

std::string FirstLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i) text += "\n" + lines[i];
    return text;
}

// What a place's tables say of one year: the offsets in force at its start and in mid-year,
// with the year's DST period.
std::string DescribeYear(World& world, int city, int year) {
    std::string text;
    for (const int month : {1, 7}) {
        const LocalDate d =
            world.GetLocalDate({city, SerialDate::Compose(year, month, 1), false, false, false});
        std::string part = "UTC" + FormatUtcOffset(d.StdOffset);
        if (d.StartRule.empty() && d.EndRule.empty())
            part += d.DstAmount != 0 ? ", DST " + FormatUtcOffset(d.DstAmount) + " all year"
                                     : ", no DST";
        else
            part += ", DST " + d.DstStart.ToIsoText().substr(0, 16) + " to " +
                    d.DstEnd.ToIsoText().substr(0, 16);
        if (text.empty())
            text = part;
        else if (part != text)
            text += "; from July " + part;
    }
    return text;
}

}  // namespace

TableCheck CheckTableFiles(const std::filesystem::path& cityFile,
                           const std::filesystem::path& historicFile, SerialDate now) {
    TableCheck check;
    try {
        CityTable cities;
        cities.ReadCountryList(cityFile);
        if (cities.CityCount() == 0) {
            check.Reason = "city.txt holds no places.";
            return check;
        }
        if (!std::filesystem::is_regular_file(historicFile)) {
            check.Reason = "Historic.txt cannot be read.";
            return check;
        }
        HistoricTable historic;
        const std::vector<std::string> errors =
            historic.ReadHistoric(ReadTableLines(historicFile, "ReadHistoric"), cities, now);
        if (historic.HistoricLineCount() == 0) {
            check.Reason = "Historic.txt holds no zone lines.";
            return check;
        }
        if (!errors.empty()) {
            check.Reason = "Historic.txt gives " + std::to_string(errors.size()) +
                           " error lines, the first:" + FirstLines(errors, 3);
            return check;
        }
    } catch (const FatalError& e) {
        check.Reason = e.what();
        return check;
    } catch (const AbortError& e) {
        check.Reason = e.what();
        return check;
    }
    check.Usable = true;
    return check;
}

DroppedPlaces FindDroppedPlaces(const std::filesystem::path& cityInUse,
                                const std::filesystem::path& newCity,
                                const std::vector<std::string>& placesInUse) {
    DroppedPlaces dropped;
    CityTable before, after;
    try {
        before.ReadCountryList(cityInUse);
    } catch (const FatalError&) {
        return dropped;
    }
    after.ReadCountryList(newCity);
    dropped.Before = before.CityCount();
    for (int i = 1; i <= before.CityCount(); ++i)
        if (after.GetCountryBinary(before.Name(i)) == 0) ++dropped.Dropped;
    for (const std::string& name : placesInUse)
        if (!name.empty() && before.GetCountryBinary(name) != 0 &&
            after.GetCountryBinary(name) == 0 &&
            std::find(dropped.InUse.begin(), dropped.InUse.end(), name) == dropped.InUse.end())
            dropped.InUse.push_back(name);
    return dropped;
}

std::vector<PlaceChange> CompareTables(World& before, World& after, int fromYear, int toYear) {
    std::map<std::string, PlaceChange> changes;
    const auto hasZone = [](const World& w, int i) { return w.Cities.CityZoneLink(i) > 0; };
    for (int i = 1; i <= after.Cities.CityCount(); ++i) {
        if (!hasZone(after, i)) continue;
        const std::string name(after.Cities.Name(i));
        const int old = before.Cities.GetCountryBinary(name);
        if (old == 0 || !hasZone(before, old)) {
            changes[name] = {name, fromYear, "", DescribeYear(after, i, fromYear)};
            continue;
        }
        for (int year = fromYear; year <= toYear; ++year) {
            std::string was = DescribeYear(before, old, year);
            std::string now = DescribeYear(after, i, year);
            if (was != now) {
                changes[name] = {name, year, std::move(was), std::move(now)};
                break;
            }
        }
    }
    for (int i = 1; i <= before.Cities.CityCount(); ++i) {
        const std::string name(before.Cities.Name(i));
        if (hasZone(before, i) && after.Cities.GetCountryBinary(name) == 0)
            changes[name] = {name, fromYear, DescribeYear(before, i, fromYear), ""};
    }
    std::vector<PlaceChange> list;
    for (auto& [name, change] : changes) list.push_back(std::move(change));
    return list;
}

std::string ChangeLine(const PlaceChange& change) {
    if (change.Before.empty()) return change.Name + ": new place, " + change.After;
    if (change.After.empty()) return change.Name + ": no longer listed (was " + change.Before + ")";
    return change.Name + ": from " + std::to_string(change.FromYear) + " " + change.Before +
           " -> " + change.After;
}

}  // namespace chronivo
