/*
 * Checks table files before they are taken into use, and counts the places a new city table would
 * drop. CheckTableFiles reads the city table first, because the historic table is read against it,
 * and reports the first problem it meets as a reason. FindDroppedPlaces compares the city table in
 * use with the new one by place name.
 */
#include "engine/table_update.h"

#include <algorithm>
#include <vector>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "data/city_table.h"
#include "data/historic_table.h"

namespace chronivo {
namespace {

// Each line comes after a line break, so five errors give the text "the first:" followed by three
// lines of their own.
std::string FirstLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i) text += "\n" + lines[i];
    return text;
}

}  // namespace

TableCheck CheckTableFiles(const std::filesystem::path& cityFile,
                           const std::filesystem::path& historicFile, SerialDate now) {
    TableCheck check;
    // Each failure returns with only a reason set; Usable is set only after every check has
    // passed.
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
    // A city table in use that cannot be read gives a result with nothing counted; only this read
    // is caught here.
    try {
        before.ReadCountryList(cityInUse);
    } catch (const FatalError&) {
        return dropped;
    }
    after.ReadCountryList(newCity);
    dropped.Before = before.CityCount();
    for (int i = 1; i <= before.CityCount(); ++i)
        if (after.GetCountryBinary(before.Name(i)) == 0) ++dropped.Dropped;
    // A name is listed only when the old table knew it and the new one lacks it. Each name appears
    // once, in the order of placesInUse, and empty names are passed over.
    for (const std::string& name : placesInUse)
        if (!name.empty() && before.GetCountryBinary(name) != 0 &&
            after.GetCountryBinary(name) == 0 &&
            std::find(dropped.InUse.begin(), dropped.InUse.end(), name) == dropped.InUse.end())
            dropped.InUse.push_back(name);
    return dropped;
}

}  // namespace chronivo
