// chronivo-cli map-colors and sun: the colour calculation and the sun times of the world map,
// by the same code as its windows.

#include "cli/map_commands.h"

#include <iostream>
#include <optional>
#include <regex>

#include "engine/world.h"
#include "map/map_colors.h"
#include "map/map_moment.h"
#include "map/sun.h"

namespace chronivo {

namespace {

// The value after `option`, when the arguments hold it.
std::optional<std::string> OptionValue(const std::vector<std::string>& args,
                                       const std::string& option) {
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == option) return args[i + 1];
    return std::nullopt;
}

bool HasFlag(const std::vector<std::string>& args, const std::string& flag) {
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i] == flag) return true;
    return false;
}

int MapColors(World& world, const std::vector<std::string>& args,
              const std::function<void(World&)>& loadTables) {
    const auto place = OptionValue(args, "--place");
    const auto at = OptionValue(args, "--at");
    // The moment's fields as the window has them, so that they get the window's checks.
    static const std::regex kMoment(
        R"(\s*(-?\d+)-(\d+)-(-?\d+)\s+(-?[\d.]+):(-?[\d.]+):(-?[\d.]+)\s*)");
    std::smatch m;
    if (!place || !at || !std::regex_match(*at, m, kMoment)) {
        std::cerr << "usage:\n" << kMapUsage;
        return 2;
    }
    const MomentFields fields{m[4], m[5], m[6], m[3], std::stoi(m[2]), m[1]};
    loadTables(world);
    world.Formats.ParseTimeFormat(world.Config.TimeFormat, 1);
    const int city = world.Cities.GetCountryBinary(*place);
    if (const auto problem = CheckMomentFields(fields, city > 0)) {
        std::cout << problem->message << '\n';
        return 1;
    }
    const MapMoment moment =
        ResolveMapMoment(world, city, ComposeMoment(fields), HasFlag(args, "--repeated-hour-dst"));
    if (!moment.gapMessage.empty()) {
        std::cout << moment.gapMessage << '\n';
        return 1;
    }
    const std::optional<std::string> folder = OptionValue(args, "--map");
    const std::filesystem::path table =
        folder ? std::filesystem::path(*folder) / "Country.dbf" : CountryTableToColor(world);
    for (const std::string& skipped : CalculateMapColors(world, table, moment.utc))
        std::cout << skipped << '\n';
    std::cout << "utc=" << moment.utc.ToIsoText() << '\n';
    return 0;
}

int Sun(const std::vector<std::string>& args) {
    const auto date = OptionValue(args, "--date");
    const auto zone = OptionValue(args, "--zone-hours");
    SerialDate day;
    if (args.size() != 7 || !date || !zone || !ParseIsoText(*date, day) || !FieldNumber(args[1]) ||
        !FieldNumber(args[2]) || !FieldNumber(*zone)) {
        std::cerr << "usage:\n" << kMapUsage;
        return 2;
    }
    const CivilTime c = day.Civil();
    const SunTimes times =
        GetSunRiseSet(*FieldNumber(args[1]), *FieldNumber(args[2]), *FieldNumber(*zone), c.year,
                      c.month, c.day, [](const std::string& w) { std::cerr << w << '\n'; });
    std::cout << "sunrise=" << ShowHrMn(times.sunrise) << '\n'
              << "sunset=" << ShowHrMn(times.sunset) << '\n';
    return 0;
}

}  // namespace

int RunMapCommand(World& world, const std::vector<std::string>& args,
                  const std::function<void(World&)>& loadTables) {
    if (args.empty()) return -1;
    if (args[0] == "map-colors") return MapColors(world, args, loadTables);
    if (args[0] == "sun") return Sun(args);
    return -1;
}

}  // namespace chronivo
