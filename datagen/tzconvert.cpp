// Translates the pinned tz source into Historic.txt for the distinct cities, with Chronivo's own
// converter (src/data/tz_convert.*), before build_historic.py shapes it against the engine.
//
// usage: tzconvert TZDATA_ZI DISTINCT_TSV HISTORIC_OUT SPANS_OUT
// DISTINCT_TSV: "name<TAB>zone id" for every distinct city, in city-table order.
// SPANS_OUT: one line for each zone line written: place, zone id, the index (from 0) of the
// place's first zone line in HISTORIC_OUT, the line's UTC start and until ("-" for none),
// whether its DST re-expresses negative DST (1/0), and the DST in force just before its until.
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "data/tz_convert.h"

int main(int argc, char** argv) {
    using namespace chronivo::tz;
    if (argc != 5) {
        std::cerr << "usage: tzconvert TZDATA_ZI DISTINCT_TSV HISTORIC_OUT SPANS_OUT\n";
        return 2;
    }
    const Source source = ReadSourceFile(argv[1]);
    for (const std::string& e : source.errors)
        std::cerr << "tzconvert: " << argv[1] << ": " << e << '\n';
    if (!source.errors.empty()) return 1;
    std::ifstream in(argv[2]);
    std::vector<std::pair<std::string, std::string>> places;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        places.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    for (const auto& [name, zone] : places)
        if (!source.zones.count(source.Canonical(zone))) {
            std::cerr << "tzconvert: " << name << ": no zone " << zone << " in the source\n";
            return 1;
        }
    const Converted c = ConvertPlaces(source, places);
    std::ofstream out(argv[3], std::ios::binary);
    for (const std::string& line : c.lines) out << line << '\n';
    std::ofstream spans(argv[4], std::ios::binary);
    const auto opt = [](const std::optional<std::int64_t>& v) {
        return v ? std::to_string(*v) : std::string("-");
    };
    for (const auto& [name, pz] : c.zoned)
        for (const LineSpan& s : pz.spans)
            spans << name << '\t' << pz.zone << '\t' << c.firstZoneLine.at(name) << '\t'
                  << opt(s.start) << '\t' << opt(s.until) << '\t' << (s.shifted ? 1 : 0) << '\t'
                  << s.save << '\n';
    out.close();
    spans.close();
    return out && spans ? 0 : 1;
}
