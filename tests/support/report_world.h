#pragma once

// A world on the hand-made report tables (tests/fixtures/reports), copied into `folder` so that
// reports can be written there, with the clocks fixed at `utc` (the own place, Testland, Euro,
// two hours ahead in summer).

#include <gtest/gtest.h>

#include <filesystem>

#include "base/text_file.h"
#include "engine/world.h"

namespace chronivo::test {

// The moment most window tests on these tables fix their clocks at.
inline const SerialDate kReportUtc = SerialDate::Compose(2009, 6, 15, 10, 0, 0);

inline void LoadReportWorld(World& world, const std::filesystem::path& folder, SerialDate utc,
                            SerialDate pcClock) {
    const std::filesystem::path fixture = std::filesystem::path(CHRONIVO_FIXTURES) / "reports";
    for (const auto& file : std::filesystem::directory_iterator(fixture))
        if (file.is_regular_file())
            std::filesystem::copy(file.path(), folder / file.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing);
    world.ProgramFolder = folder;
    world.StartupDate = pcClock;
    world.Now = [pcClock] { return pcClock; };
    world.UtcNow = [utc] { return utc; };
    world.Cities.ReadCountryList(folder / "city.txt");
    EXPECT_TRUE(
        world.Historic.ReadHistoric(*ReadTextLines(folder / "Historic.txt"), world.Cities, utc)
            .empty());
    world.FillZoneColumns();
    world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss", 1);
    Entry& own = world.Entries[kOwnEntry];
    own.EntryCityName = "Testland, Euro";
    own.EntryCity = world.Cities.GetCountryBinary("Testland, Euro");
}

}  // namespace chronivo::test
