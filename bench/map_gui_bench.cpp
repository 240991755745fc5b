// The world map's costs: a full redraw of the whole world and of a zoomed view (Europe with
// titles, city dots and names), the mouse-move description of the point under the pointer,
// and the colour calculation over every region of the shipped map.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>

#include "engine/world.h"
#include "map/map_colors.h"
#include "map/map_point_info.h"
#include "map/shape_layer.h"
#include "places/map_view.h"

namespace {

using namespace chronivo;
namespace fs = std::filesystem;

const SerialDate kNow = SerialDate::Compose(2024, 7, 1, 12, 0, 0);

QApplication& App() {
    static int argc = 1;
    static char name[] = "map_gui_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

struct Layers {
    ShapeLayer country = *ShapeLayer::Open(fs::path(CHRONIVO_TABLES) / "WorldMap" / "Country");
    ShapeLayer cities = *ShapeLayer::Open(fs::path(CHRONIVO_TABLES) / "WorldMap" / "Cities");
};

Layers& MapLayers() {
    static Layers layers;
    return layers;
}

void LoadWorld(World& world) {
    world.ProgramFolder = CHRONIVO_TABLES;
    world.StartupDate = kNow;
    world.Now = [] { return kNow; };
    world.LoadTables(World::HistoricErrorLog::Skip);
    world.Entries[kOwnEntry].EntryCity = world.Cities.GetCountryBinary("Denmark, Copenhagen");
}

void Redraw(benchmark::State& state, const MapRect& extent) {
    App();
    MapView view(MapLayers().country, MapLayers().cities);
    view.resize(1200, 700);
    view.SetExtent(extent);
    view.SetNight(kNow);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.Render(painter, image.size());
    }
}

void BM_RedrawWholeWorld(benchmark::State& state) {
    Redraw(state, MapLayers().country.FullExtent());
}
BENCHMARK(BM_RedrawWholeWorld)->Unit(benchmark::kMillisecond);

// Europe, some 40 degrees wide: titles, city dots and names are all drawn.
void BM_RedrawZoomedEurope(benchmark::State& state) {
    Redraw(state, {-10, 35, 30, 65});
}
BENCHMARK(BM_RedrawZoomedEurope)->Unit(benchmark::kMillisecond);

void BM_MouseMoveDescribesThePoint(benchmark::State& state) {
    World world;
    LoadWorld(world);
    const PointIndex index(MapLayers().cities);
    const CityLayer cities{MapLayers().cities, index};
    const JumpReference jump{1257, 5568, "Denmark, Copenhagen"};
    double x = 12.0;
    for (auto _ : state) {
        x = x > 13 ? 12.0 : x + 0.01;  // the pointer wanders over Zealand
        benchmark::DoNotOptimize(DescribePoint(world, cities, x, 55.68, 40, jump));
    }
}
BENCHMARK(BM_MouseMoveDescribesThePoint)->Unit(benchmark::kMicrosecond);

void BM_ColorCalculationOverAllRegions(benchmark::State& state) {
    World world;
    LoadWorld(world);
    const fs::path map =
        fs::temp_directory_path() / ("chronivo_bench_map_" + std::to_string(::getpid()));
    fs::remove_all(map);
    fs::copy(fs::path(CHRONIVO_TABLES) / "WorldMap", map);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateMapColors(world, map / "Country.dbf", kNow));
    fs::remove_all(map);
}
BENCHMARK(BM_ColorCalculationOverAllRegions)->Unit(benchmark::kMillisecond);

}  // namespace
