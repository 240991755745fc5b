#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace chronivo::cli {

// "chronivo-cli search TEXT [--exact-accents] [--distinct]": the places the search window lists
// for TEXT, one result line each, in the list's order. Exit status 1 when none is found.
// `loadTables` reads the tables as start-up does (the zone columns show today's offsets).
int RunSearch(World& world, const std::vector<std::string>& args,
              const std::function<void(World&)>& loadTables);

extern const char* const kSearchUsage;

}  // namespace chronivo::cli
