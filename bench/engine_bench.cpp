// Costs of the time engine: reading the tables as start-up does (flags, city list, historic
// table, zone columns) and for a single conversion, GetLocalDate from UTC and from local time
// over every distinct city, and the memory the engine keeps for all places. Runs on the shipped
// tables when they are complete, else on the engine test fixture.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>

#include "base/text_file.h"
#include "data/flag_file.h"
#include "engine/place_reading.h"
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

// What one conversion from the command line costs in the engine: the tables read for the asked
// place alone, then its answer (set beside BM_ReadTables, the whole reading).
void BM_ConvertOnePlace(benchmark::State& state) {
    World probe;
    Load(probe);
    const std::string place(probe.Cities.Name(DistinctCities(probe).front()));
    for (auto _ : state) {
        World world;
        world.ProgramFolder = TablesFolder();
        world.StartupDate = kNow;
        world.Now = [] { return kNow; };
        if (!LoadTablesForPlaces(world, {place})) {
            state.SkipWithError("the short reading declined");
            break;
        }
        const int city = world.Cities.GetCountryBinary(place);
        benchmark::DoNotOptimize(world.GetLocalDate({city, kNow, false}).LocalTime);
    }
}
BENCHMARK(BM_ConvertOnePlace)->Unit(benchmark::kMillisecond);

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
        instants.push_back(
            SerialDate::Compose(1970, 1, 1).AddSeconds(static_cast<std::int64_t>(k) * 33'554'467));
    std::size_t n = 0;
    for (auto _ : state) {
        const int city = cities[n % cities.size()];
        const SerialDate t = instants[(n / cities.size() + n) % instants.size()];
        benchmark::DoNotOptimize(world.GetLocalDate({city, t, fromLocal, false, false}));
        ++n;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_GetLocalDateFromUtc(benchmark::State& state) {
    GetLocalDateOverPlaces(state, false);
}
void BM_GetLocalDateFromLocal(benchmark::State& state) {
    GetLocalDateOverPlaces(state, true);
}
BENCHMARK(BM_GetLocalDateFromUtc);
BENCHMARK(BM_GetLocalDateFromLocal);

// The memory the engine keeps once every distinct place has been asked about every month of
// 1970..2037, from UTC and from local time.
void BM_CompiledMemoryForAllPlaces(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        Load(world);
        const std::vector<int> cities = DistinctCities(world);
        const std::size_t before = mallinfo2().uordblks;
        for (const int city : cities)
            for (int year = 1970; year <= 2037; ++year)
                for (int month = 1; month <= 12; ++month)
                    for (const bool fromLocal : {false, true})
                        benchmark::DoNotOptimize(
                            world.GetLocalDate({city, SerialDate::Compose(year, month, 15, 12),
                                                fromLocal, false, false}));
        state.counters["MB"] = static_cast<double>(mallinfo2().uordblks - before) / 1e6;
    }
}
BENCHMARK(BM_CompiledMemoryForAllPlaces)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
