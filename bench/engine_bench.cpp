// Costs of the time engine: reading the tables (flags, city list, historic table), filling the zone columns, and GetLocalDate from
// UTC and from local time over every distinct city. Runs on the shipped tables when they are
// complete, else on the engine test fixture.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/flag_file.h"
#include "base/text_file.h"
#include "engine/world.h"

namespace {

using namespace chronivo;

std::filesystem::path TablesFolder() {
    const std::filesystem::path shipped = CHRONIVO_TABLES;
    if (std::filesystem::exists(shipped / "Historic.txt")) return shipped;
    return std::filesystem::path(CHRONIVO_FIXTURES) / "engine";
}

const SerialDate kNow = SerialDate::Compose(2026, 12, 13, 12, 0, 0);

void Load(World& world) {
    world.ProgramFolder = TablesFolder();
    world.StartupDate = kNow;
    world.Now = [] { return kNow; };
    if (const auto flagFile = FindFlagFile(world.ProgramFolder))
        world.Flags = ReadFlagFile(*flagFile).Flags;
    world.LoadTables(World::HistoricErrorLog::Skip);
}

std::vector<int> DistinctCities(const World& world) {
    std::vector<int> out;
    for (int i = 1; i <= world.Cities.CityCount(); ++i)
        if (!world.Cities.CityIsAlias(i) && world.Cities.CityZoneLink(i) > 0) out.push_back(i);
    return out;
}

void BM_ReadTables(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        Load(world);
        benchmark::DoNotOptimize(world.Historic.HistoricLineCount());
    }
}
BENCHMARK(BM_ReadTables)->Unit(benchmark::kMillisecond);

void BM_FillZoneColumns(benchmark::State& state) {
    World world;
    Load(world);
    for (auto _ : state) world.FillZoneColumns();
    state.counters["places"] = static_cast<double>(DistinctCities(world).size());
}
BENCHMARK(BM_FillZoneColumns)->Unit(benchmark::kMillisecond);

// One call per item: every distinct city at instants spread over 1970..2037.
void GetLocalDateOverPlaces(benchmark::State& state, bool fromLocal) {
    World world;
    Load(world);
    const std::vector<int> cities = DistinctCities(world);
    std::vector<SerialDate> instants;
    for (int k = 0; k < 64; ++k)
        instants.push_back(SerialDate::Compose(1970, 1, 1).AddSeconds(static_cast<std::int64_t>(k) * 33'554'467));
    std::size_t n = 0;
    for (auto _ : state) {
        const int city = cities[n % cities.size()];
        const SerialDate t = instants[(n / cities.size() + n) % instants.size()];
        benchmark::DoNotOptimize(world.GetLocalDate({city, t, fromLocal, false, false}));
        ++n;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_GetLocalDateFromUtc(benchmark::State& state) { GetLocalDateOverPlaces(state, false); }
void BM_GetLocalDateFromLocal(benchmark::State& state) { GetLocalDateOverPlaces(state, true); }
BENCHMARK(BM_GetLocalDateFromUtc);
BENCHMARK(BM_GetLocalDateFromLocal);

}  // namespace
