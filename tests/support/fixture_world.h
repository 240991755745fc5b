#pragma once

// A world on a folder of tables (hand-made fixtures or the shipped ones), with the program's and
// the PC's clocks fixed at one instant.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "engine/world.h"

namespace chronivo::test {

// Reads the folder's city list and historic table into `world`; a line the historic table
// refuses is a test failure.
inline void LoadTablesAt(World& world, const std::filesystem::path& folder, SerialDate now) {
    world.StartupDate = now;
    world.Now = [now] { return now; };
    world.Cities.ReadCountryList(folder / "city.txt");
    const std::optional<std::vector<std::string>> historic = ReadTextLines(folder / "Historic.txt");
    ASSERT_TRUE(historic) << "cannot read " << folder / "Historic.txt";
    EXPECT_EQ(world.Historic.ReadHistoric(*historic, world.Cities, now),
              std::vector<std::string>{});
}

// The city of a name, failing the test when the city list has none.
inline int CityNamed(const World& world, const std::string& name) {
    const int city = world.Cities.GetCountryBinary(name);
    EXPECT_NE(city, 0) << name;
    return city;
}

}  // namespace chronivo::test
