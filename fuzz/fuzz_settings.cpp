// timezone.ini: the settings file read into a world with a small city table, then written and
// read back twice. A key missing from a file reads differently from the same key written
// empty, so the first writing may change the text; after that it must stay as it is. A value
// that cannot be used falls back to its default instead of ending the program, and what the
// program writes holds none.

#include <memory>

#include "base/fatal_error.h"
#include "engine/world.h"
#include "fuzz_support.h"
#include "settings/settings_file.h"

using namespace chronivo;

namespace {

// A world of its own for every input: one kept from input to input would hold the settings of
// the one before, and libFuzzer, seeing allocations outlive the input, would run it again to
// look for a leak.
std::unique_ptr<World> MakeWorld() {
    static const std::vector<std::string> cityLines =
        ReadTableLines(fuzz::FixturesFolder() / "settings" / "city.txt", "ReadCountryList");
    const SerialDate start = SerialDate::Compose(2026, 3, 1, 12, 0, 0);
    auto world = std::make_unique<World>();
    world->ProgramFolder = fuzz::FixturesFolder() / "settings";
    world->StartupDate = start;
    world->Now = [start] { return start; };
    world->Cities.ReadCountryListFromLines(cityLines);
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::unique_ptr<World> world = MakeWorld();
    ReadIniLines(*world, fuzz::Lines(data, size));
    std::string written = FormatIniFile(*world, 100, 200);
    for (const std::string& line : DecodeTextLines(written))
        if (line.size() > 4 * kMaxSettingsLineLength)
            fuzz::Broken("a setting longer than a line may be");
    try {
        for (int save = 0; save < 2; ++save) {
            if (!ReadIniLines(*world, DecodeTextLines(written)).empty())
                fuzz::Broken("the settings written hold a value that cannot be used");
            if (save == 0) written = FormatIniFile(*world, 100, 200);
        }
    } catch (const FatalError&) {
        fuzz::Broken("the settings written cannot be read");
    }
    const std::string again = FormatIniFile(*world, 100, 200);
    if (again != written) {
        const std::vector<std::string> a = DecodeTextLines(written), b = DecodeTextLines(again);
        for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
            if (a[k] != b[k])
                std::fprintf(stderr, "written: %s\nread back: %s\n", a[k].c_str(), b[k].c_str());
        fuzz::Broken("settings change when read back");
    }
    return 0;
}
