// Costs of the reports on the shipped tables: the yearly DST report over the whole table (again,
// and first-time for an early and a late year, whose costs should be alike), the historic report
// of one place, and the time report of every distinct city.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/text_file.h"
#include "engine/world.h"
#include "reports/history_report.h"
#include "reports/time_report.h"
#include "reports/yearly_report.h"

namespace {

using namespace chronivo;

const SerialDate kNow = SerialDate::Compose(2026, 12, 13, 12, 0, 0);

// The shipped tables with the own place in Copenhagen and the preset report patterns.
World* NewWorld() {
    auto* w = new World;
    w->ProgramFolder = CHRONIVO_TABLES;
    w->StartupDate = kNow;
    w->Now = [] { return kNow; };
    w->Cities.ReadCountryList(w->ProgramFolder / "city.txt");
    w->Historic.ReadHistoric(*ReadTextLines(w->ProgramFolder / "Historic.txt"), w->Cities, kNow);
    w->FillZoneColumns();
    w->Formats.ParseTimeFormat("'America/'CITY  WWW MMM _D hh:mm:ss YYYY UTC =", 2);
    w->Formats.ParseTimeFormat(" WWW MMM _D hh:mm:ss YYYY TZA 'isdst='ISDST", 3);
    Entry& own = w->Entries[kOwnEntry];
    own.EntryCity = w->Cities.GetCountryBinary("Denmark, Copenhagen");
    own.EntryStdOffset = 1;
    return w;
}

World& LoadedWorld() {
    static World* world = NewWorld();
    return *world;
}

void BM_YearlyReport(benchmark::State& state) {
    World& world = LoadedWorld();
    std::size_t lines = 0;
    for (auto _ : state) lines = MakeYearlyReport(world, "2026", kNow).Lines.size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_YearlyReport)->Unit(benchmark::kMillisecond);

// The yearly report of a year on tables just read, so that every rule walk it needs is made:
// the cost of a year should not grow with its distance to the first years of the rules.
void BM_YearlyReportFirstTime(benchmark::State& state) {
    const std::string year = std::to_string(state.range(0));
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<World> world(NewWorld());
        state.ResumeTiming();
        lines = MakeYearlyReport(*world, year, kNow).Lines.size();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_YearlyReportFirstTime)->Arg(1980)->Arg(2037)->Unit(benchmark::kMillisecond);

// The place with the longest history of the table's well-known ones.
void BM_HistoryReport(benchmark::State& state) {
    World& world = LoadedWorld();
    const int city = world.Cities.GetCountryBinary("USA - New York, New York");
    std::size_t lines = 0;
    for (auto _ : state) lines = PrintHistory(world, city, kNow).size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_HistoryReport)->Unit(benchmark::kMillisecond);

void BM_TimeReportOfAllCities(benchmark::State& state) {
    World& world = LoadedWorld();
    TimeReportRequest request;
    request.FixedCity = world.Entries[kOwnEntry].EntryCity;
    request.Entered = SerialDate::Compose(2026, 7, 1, 15, 0, 0);
    request.Kind = TimeReportKind::AllCities;
    request.Order = static_cast<ReportOrder>(state.range(0));
    request.ShowDst = true;
    request.YearText = "2026";
    std::size_t lines = 0;
    for (auto _ : state) lines = MakeTimeReport(world, request, kNow).Lines.size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_TimeReportOfAllCities)
    ->Arg(static_cast<int>(ReportOrder::Original))
    ->Arg(static_cast<int>(ReportOrder::DstStart))
    ->Unit(benchmark::kMillisecond);

}  // namespace
