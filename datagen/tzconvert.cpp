// Writes Historic.txt for the distinct cities of the city table with Chronivo's own converter of
// the tz source (src/data/tz_convert.*) and its fitting to the engine (src/engine/tz_import.*),
// the code the program and chronivo-cli import-tzdata use.
//
// usage: chronivo-tzconvert TZDATA_ZI ZONEINFO DISTINCT_TSV TABLES NOW [SPANS_OUT]
// ZONEINFO: TZDATA_ZI compiled with zic. DISTINCT_TSV: "name<TAB>zone id" for every distinct city,
// in city-table order. TABLES: the folder whose city.txt lists them, which gets Historic.txt.
// NOW: "YYYY-MM-DD hh:mm:ss", the engine's present. SPANS_OUT: the spans of rearguard DST, one
// "zone start until" line each ("-" for an open end), for datagen/verify.py.
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "base/atomic_file.h"
#include "data/tz_convert.h"
#include "import/tz_import.h"

int main(int argc, char** argv) {
    using namespace chronivo;
    if (argc != 6 && argc != 7) {
        std::cerr << "usage: chronivo-tzconvert TZDATA_ZI ZONEINFO DISTINCT_TSV TABLES NOW "
                     "[SPANS_OUT]\n";
        return 2;
    }
    const std::filesystem::path tables = argv[4];
    const tz::Source source = tz::ReadSourceFile(argv[1]);
    for (const std::string& e : source.errors)
        std::cerr << "chronivo-tzconvert: " << argv[1] << ": " << e << '\n';
    if (!source.errors.empty()) return 1;
    SerialDate now;
    if (!ParseIsoText(argv[5], now)) {
        std::cerr << "chronivo-tzconvert: not a date and time: " << argv[5] << '\n';
        return 2;
    }
    std::ifstream in(argv[3]);
    std::vector<std::pair<std::string, std::string>> places;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        places.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        if (!source.zones.count(source.Canonical(places.back().second))) {
            std::cerr << "chronivo-tzconvert: " << line << ": no such zone in the source\n";
            return 1;
        }
    }
    tz::Converted converted = tz::ConvertPlaces(source, places);
    if (const auto why = ShapeHistoric(converted, tables / "city.txt", argv[2], now)) {
        std::cerr << "chronivo-tzconvert: " << *why << '\n';
        return 1;
    }
    std::string text;
    for (const std::string& line : converted.lines) text += line + '\n';
    std::string why;
    if (!WriteFileAtomically(tables / "Historic.txt", text, &why)) {
        std::cerr << "chronivo-tzconvert: " << (tables / "Historic.txt").string() << ": " << why
                  << '\n';
        return 1;
    }
    if (argc == 7) {
        const auto end = [](const std::optional<std::int64_t>& v) {
            return v ? std::to_string(*v) : std::string("-");
        };
        std::string spans;
        for (const auto& [name, pz] : converted.zoned)
            for (const tz::LineSpan& s : pz.spans)
                if (s.shifted) spans += pz.zone + " " + end(s.start) + " " + end(s.until) + "\n";
        if (!WriteFileAtomically(argv[6], spans, &why)) {
            std::cerr << "chronivo-tzconvert: " << argv[6] << ": " << why << '\n';
            return 1;
        }
    }
    int kept = 0, blocks = 0;
    for (const std::string& line : converted.lines) {
        kept += !line.empty() && line[0] != '#';
        blocks += line.rfind("Rule ", 0) == 0;
    }
    std::cerr << "Historic.txt: " << kept << " kept lines, " << blocks << " rule blocks, "
              << places.size() << " places\n";
    return 0;
}
