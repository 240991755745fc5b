// A favorites list file, read into the favorites manager and written back.

#include <memory>

#include "engine/world.h"
#include "fuzz_support.h"
#include "settings/favorites.h"

using namespace chronivo;

namespace {

// One World, holding the settings fixtures' city list, is built once and shared by every input;
// each input is read into a fresh FavoritesList, held to kMaxFavoriteCount, written out, then read
// back, and the second writing must match the first, so any text becomes stable after one pass.
std::unique_ptr<World> MakeWorld() {
    auto world = std::make_unique<World>();
    world->ProgramFolder = fuzz::FixturesFolder() / "settings";
    world->Cities.ReadCountryList(world->ProgramFolder / "city.txt");
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<World> world = MakeWorld();
    FavoritesList list(*world);
    list.ReadListFile(fuzz::Lines(data, size));
    if (list.Count() > kMaxFavoriteCount) fuzz::Broken("more favorites than the list holds");
    const std::string written = list.ListFileText();
    list.ReadListFile(DecodeTextLines(written));
    if (list.ListFileText() != written) fuzz::Broken("favorites change when read back");
    list.Clear();
    return 0;
}
