// Costs of tables made from a tz database, on the whole source pinned in datagen/ (compiled with
// zic into a temporary folder once): reading and converting tzdata.zi, fitting the converted
// table to the engine, and proving the tables against the compiled zones. The goal for the three
// together is two seconds.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/world.h"
#include "import/tz_import.h"

namespace {

namespace fs = std::filesystem;
using namespace chronivo;

// Compiled() and Places() each build their result once, through a function-local static, and every
// benchmark shares it. Compiled() hands back an empty path when zic could not be run, and the two
// benchmarks that prove against compiled zones then skip. Places() loads the shipped tables into a
// World whose clock is fixed at kNow and asks it for the place list the converter needs. Each
// benchmark iteration then reads the source anew, so file reading is part of every timing.
const fs::path kTables = CHRONIVO_TABLES;
const fs::path kSource = kTables.parent_path() / "datagen" / "tzdata" / "tzdata.zi";
const SerialDate kNow = SerialDate::Compose(2026, 1, 1);

// The pinned source compiled with zic, removed at exit.
const fs::path& Compiled() {
    static const struct Folder {
        fs::path path;
        Folder() {
            // mkdtemp writes the folder's name in place over the XXXXXX of the pattern's own
            // buffer; when it fails, path stays empty and the benchmarks that need it skip.
            std::string pattern = (fs::temp_directory_path() / "chronivo-bench-zi-XXXXXX").string();
            if (!mkdtemp(pattern.data())) return;
            path = pattern;
            // Each usual location is tried in turn; the first zic that is executable and exits
            // with 0 leaves the constructor with path set, and a failing one passes on to the
            // next.
            for (const char* zic : {"/usr/sbin/zic", "/usr/bin/zic", "/sbin/zic"})
                if (access(zic, X_OK) == 0) {
                    const std::string run =
                        std::string(zic) + " -d '" + path.string() + "' '" + kSource.string() + "'";
                    if (std::system(run.c_str()) == 0) return;
                }
            // An empty path is the sign of failure that BM_ConvertAndShape and
            // BM_VerifyShippedTables test before they start.
            path.clear();
        }
        ~Folder() {
            std::error_code ignored;
            // The error_code overload keeps a failed removal at program exit from throwing.
            if (!path.empty()) fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

const std::vector<std::pair<std::string, std::string>>& Places() {
    static const auto places = [] {
        World world;
        world.ProgramFolder = kTables;
        world.StartupDate = kNow;
        world.Now = [] { return kNow; };
        // Historic error logging and zone columns are skipped, so only what TablesPlaces needs is
        // loaded.
        world.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
        std::vector<std::pair<std::string, std::string>> out;
        std::string problem;
        TablesPlaces(kTables, world, out, nullptr, problem);
        return out;
    }();
    return places;
}

void BM_ReadAndConvert(benchmark::State& state) {
    for (auto _ : state) {
        const tz::Source source = tz::ReadSourceFile(kSource);
        benchmark::DoNotOptimize(tz::ConvertPlaces(source, Places()).lines.size());
    }
    state.counters["places"] = static_cast<double>(Places().size());
}

void BM_ConvertAndShape(benchmark::State& state) {
    // Skipping before the loop ends the benchmark with no timing at all.
    if (Compiled().empty()) return state.SkipWithError("zic could not compile the pinned source");
    for (auto _ : state) {
        tz::Converted c = tz::ConvertPlaces(tz::ReadSourceFile(kSource), Places());
        // A returned reason means shaping failed, and the benchmark stops rather than time a
        // broken table.
        if (ShapeHistoric(c, kTables / "city.txt", Compiled(), kNow))
            return state.SkipWithError("the converted table could not be shaped");
    }
}

void BM_VerifyShippedTables(benchmark::State& state) {
    if (Compiled().empty()) return state.SkipWithError("zic could not compile the pinned source");
    for (auto _ : state)
        if (!VerifyTables(kTables, Places(), Compiled(), kNow).empty())
            return state.SkipWithError("the shipped tables disagree with the pinned source");
}

}  // namespace

BENCHMARK(BM_ReadAndConvert)->Unit(benchmark::kMillisecond);
// A fixed three iterations, so the slow shaping and verifying runs are not repeated for the usual
// minimum time.
BENCHMARK(BM_ConvertAndShape)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VerifyShippedTables)->Unit(benchmark::kMillisecond)->Iterations(3);
