#pragma once

#include <string>
#include <vector>

namespace chronivo {

struct World;

// Reads from the tables only what questions about the named places need: the zones of the city
// list that hold them, their entries of the historic table with the entries these link to, and
// the rule blocks those name. The engine then answers questions about these places as it would
// after World::LoadTables (the zone columns left blank), in a fraction of the time.
//
// Returns false, with the tables in an undefined state, whenever that answer is not assured: a
// place not in the city list, a table the full reading would refuse, or any problem the reading
// of the selected lines finds. The caller then reads the tables whole, which gives the usual
// answer or message. World::Now and StartupDate are taken as LoadTables takes them.
bool LoadTablesForPlaces(World& world, const std::vector<std::string>& places);

}  // namespace chronivo
