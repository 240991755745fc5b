// Costs of the city search over the whole table: the plain pass, the accent pass, both passes
// when the plain one finds nothing (the slow path of the search window), the first search after
// the table was read (folding every line), and filling the full selection list's lines. Runs on
// the shipped city.txt when it exists, else on the places test fixture.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/city_search.h"
#include "data/city_table.h"

namespace {

using namespace chronivo;

std::filesystem::path CityFile() {
    const std::filesystem::path shipped = std::filesystem::path(CHRONIVO_TABLES) / "city.txt";
    if (std::filesystem::exists(shipped)) return shipped;
    return std::filesystem::path(CHRONIVO_FIXTURES) / "places" / "city.txt";
}

const CityTable& Table() {
    static const CityTable table = [] {
        CityTable t;
        t.ReadCountryList(CityFile());
        return t;
    }();
    return table;
}

void CountPlaces(benchmark::State& state) {
    state.counters["places"] = Table().CityCount();
}

// A search text found in no line makes each pass scan the whole table to its end.
constexpr const char* kNowhere = "xqzvw";

void BM_PlainSearch(benchmark::State& state) {
    CitySearch search;
    const std::string key = LowerCaseText("Bogota");
    search.PlainPass(Table(), key, true);  // folded texts kept from here on
    for (auto _ : state) benchmark::DoNotOptimize(search.PlainPass(Table(), key, true));
    CountPlaces(state);
}
BENCHMARK(BM_PlainSearch)->Unit(benchmark::kMillisecond);

void BM_AccentSearch(benchmark::State& state) {
    CitySearch search;
    const std::string key = LCaseNoAccent("Bogota");
    search.AccentPass(Table(), key, true);
    for (auto _ : state) benchmark::DoNotOptimize(search.AccentPass(Table(), key, true));
    CountPlaces(state);
}
BENCHMARK(BM_AccentSearch)->Unit(benchmark::kMillisecond);

// Both passes, finding nothing: what the window does before its "not found" message.
void BM_SearchNothingFoundWithAccents(benchmark::State& state) {
    CitySearch search;
    search.Search(Table(), kNowhere, true, true);
    for (auto _ : state) benchmark::DoNotOptimize(search.Search(Table(), kNowhere, true, true));
    CountPlaces(state);
}
BENCHMARK(BM_SearchNothingFoundWithAccents)->Unit(benchmark::kMillisecond);

// The first accent search after a read: every line is lower-cased and folded once.
void BM_FirstAccentSearchAfterRead(benchmark::State& state) {
    for (auto _ : state) {
        CitySearch search;
        benchmark::DoNotOptimize(search.Search(Table(), kNowhere, true, true));
    }
    CountPlaces(state);
}
BENCHMARK(BM_FirstAccentSearchAfterRead)->Unit(benchmark::kMillisecond);

// The lines of the selection list: every place, sorted.
void BM_FullListLines(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SortedResultLines(Table(), ListedCities(Table(), true)));
    CountPlaces(state);
}
BENCHMARK(BM_FullListLines)->Unit(benchmark::kMillisecond);

}  // namespace
