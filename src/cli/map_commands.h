#pragma once

#include <functional>
#include <string>
#include <vector>

namespace chronivo {

struct World;

// The world map's subcommands: "map-colors" and "sun". `loadTables` reads the tables into the
// world as start-up does. Returns the exit code, or -1 when `args` is no map command.
int RunMapCommand(World& world, const std::vector<std::string>& args,
                  const std::function<void(World&)>& loadTables);

inline constexpr const char* kMapUsage =
    "       chronivo-cli [--tables DIR] map-colors --place PLACE --at \"YYYY-MM-DD hh:mm:ss\" "
    "[--repeated-hour-dst] [--map DIR]\n"
    "       chronivo-cli sun LAT LON --date YYYY-MM-DD --zone-hours H\n";

}  // namespace chronivo
