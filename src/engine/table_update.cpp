#include "engine/table_update.h"

#include <vector>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "data/city_table.h"
#include "data/historic_table.h"

namespace chronivo {
namespace {

std::string FirstLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i) text += "\n" + lines[i];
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

}  // namespace chronivo
