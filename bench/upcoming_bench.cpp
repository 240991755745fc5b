// Costs of the coming clock changes for a main window of nine place rows (the refresh budget is
// 1 ms): the check a ticking window makes every second on answers it keeps, finding each row's
// next change again (once per change), and the list of changes within a week for the tray's
// tip. On the shipped tables.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/world.h"
#include "reports/upcoming_changes.h"

namespace {

using namespace chronivo;

const SerialDate kNow = SerialDate::Compose(2026, 10, 20, 12, 0, 0);

// Nine places of different kinds: DST north and south, a 30-minute DST, a half-hour and a
// 45-minute offset without changes.
const char* const kRows[] = {"Denmark, Copenhagen",
                             "USA - New York, New York",
                             "India, Kolkata",
                             "Nepal, Kathmandu",
                             "Australia - New South Wales, Lord Howe",
                             "Australia - New South Wales, Sydney",
                             "Japan, Tokyo",
                             "Chile - Región Metropolitana de Santiago, Santiago",
                             "United Kingdom, London"};

struct Rows {
    World world;
    std::vector<int> cities;

    Rows() {
        world.ProgramFolder = CHRONIVO_TABLES;
        world.StartupDate = kNow;
        world.Now = [] { return kNow; };
        world.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
        for (const char* name : kRows)
            if (const int city = world.Cities.GetCountryBinary(name)) cities.push_back(city);
    }
};

void BM_MarkerCheckNineRowsPerTick(benchmark::State& state) {
    Rows rows;
    std::vector<NextChange> kept;
    for (const int city : rows.cities) kept.push_back(NextOffsetChange(rows.world, city, kNow));
    SerialDate now = kNow;
    for (auto _ : state) {
        int markers = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (!kept[i].HoldsAt(now)) kept[i] = NextOffsetChange(rows.world, rows.cities[i], now);
            markers += kept[i].Within(now, 7);
        }
        benchmark::DoNotOptimize(markers);
        now = now.AddSeconds(1);
    }
    state.counters["rows"] = static_cast<double>(kept.size());
}
BENCHMARK(BM_MarkerCheckNineRowsPerTick);

void BM_NextChangeNineRows(benchmark::State& state) {
    Rows rows;
    for (auto _ : state)
        for (const int city : rows.cities)
            benchmark::DoNotOptimize(NextOffsetChange(rows.world, city, kNow));
    state.counters["rows"] = static_cast<double>(rows.cities.size());
}
BENCHMARK(BM_NextChangeNineRows)->Unit(benchmark::kMicrosecond);

void BM_ChangesWithinAWeekNineRows(benchmark::State& state) {
    Rows rows;
    for (auto _ : state)
        benchmark::DoNotOptimize(UpcomingChanges(rows.world, rows.cities, kNow, 7));
}
BENCHMARK(BM_ChangesWithinAWeekNineRows)->Unit(benchmark::kMicrosecond);

}  // namespace
