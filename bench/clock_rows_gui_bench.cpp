// Cost of one refresh of the main window's clock rows without widgets: nine shown entries, each
// with its local time from UTC, DST state and the format-1 text, and the comparison with what
// the rows show. The clock moves on a second per refresh, so every time text changes, as on a
// real tick. Runs on the shipped tables when they are complete, else on the shell test fixture.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/text_file.h"
#include "engine/world.h"
#include "settings/settings_file.h"
#include "shell/clock_rows.h"

namespace {

using namespace chronivo;

std::filesystem::path TablesFolder() {
    const std::filesystem::path shipped = CHRONIVO_TABLES;
    if (std::filesystem::exists(shipped / "Historic.txt")) return shipped;
    return std::filesystem::path(CHRONIVO_FIXTURES) / "shell";
}

const SerialDate kStart = SerialDate::Compose(2026, 7, 1, 12, 0, 0);

// The places of the nine rows: the own place, GMT and seven more, the well-known ones where the
// tables have them, else places spread over the table.
void ChooseEntries(World& world) {
    const char* wanted[] = {"Norway, Oslo",
                            "GMT (UTC)",
                            "USA - New York, New York",
                            "Japan, Tokyo",
                            "Australia - New South Wales, Sydney",
                            "India, New Delhi",
                            "Brazil, Sao Paulo",
                            "Iran, Tehran",
                            "USA - California, Los Angeles"};
    const int count = world.Cities.CityCount();
    int spread = 1;
    for (int e = 1; e <= 9; ++e) {
        int city = world.Cities.GetCountryBinary(wanted[e - 1]);
        while (city == 0 || world.Cities.CityZoneLink(city) <= 0) {
            city = 1 + (spread * 7919) % count;
            ++spread;
        }
        world.Entries[e].EntryCityName = std::string(world.Cities.Name(city));
        world.Entries[e].EntryCity = city;
    }
    ParseSelectedEntries(world.Entries, "1,2,3,4,5,6,7,8,9");
    AssignEntryRows(world);
}

// The refresh with the days of notice given by the argument: 0 marks nothing, 3660 marks every
// row whose place has a clock change ahead, so each row's next change is in play.
void BM_RefreshNineRows(benchmark::State& state) {
    World world;
    const std::filesystem::path folder = TablesFolder();
    SerialDate now = kStart;
    world.ProgramFolder = folder;
    world.StartupDate = kStart;
    world.Now = [&now] { return now; };
    world.ProgramFolder = folder;
    world.LoadTables(World::HistoricErrorLog::Skip);
    ChooseEntries(world);
    world.Formats.ParseTimeFormat(world.Config.TimeFormat, 1);
    world.Config.ChangeNoticeDays = static_cast<int>(state.range(0));

    ClockRows rows(world);
    for (auto _ : state) {
        now = now.AddSeconds(1);
        benchmark::DoNotOptimize(rows.Refresh().ShownRows);
    }
    state.counters["cities"] = world.Cities.CityCount();
}
BENCHMARK(BM_RefreshNineRows)->Arg(0)->Arg(3660)->Unit(benchmark::kMicrosecond);

}  // namespace
