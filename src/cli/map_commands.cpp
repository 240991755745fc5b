// chronivo-cli map-colors and sun: the colour calculation and the sun times of the world map,
// by the same code as its windows.

#include "cli/map_commands.h"

#include <iostream>
#include <optional>

#include "engine/world.h"
#include "map/map_colors.h"
#include "map/map_moment.h"
#include "map/sun.h"

namespace chronivo {

namespace {

// The value after `option`, when the arguments hold it.
std::optional<std::string> OptionValue(const std::vector<std::string>& args,
                                       const std::string& option) {
    // The search starts at index 1, past the subcommand, and stops one short of the end so that a
    // value always follows; the first occurrence wins.
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == option) return args[i + 1];
    return std::nullopt;
}

bool HasFlag(const std::vector<std::string>& args, const std::string& flag) {
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i] == flag) return true;
    return false;
}

// A refused input: the message on the error output, exit status 1.
int Refuse(const std::string& message) {
    std::cerr << "chronivo-cli: " << message << '\n';
    return 1;
}

// A number within [low, high].
std::optional<double> NumberIn(const std::string& text, double low, double high) {
    // A value that is absent or outside the closed range is refused, so the bounds themselves
    // pass; for example, 90 is a valid latitude.
    const std::optional<double> value = FieldNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

int MapColors(World& world, const std::vector<std::string>& args,
              const std::function<void(World&)>& loadTables) {
    const auto place = OptionValue(args, "--place");
    const auto at = OptionValue(args, "--at");
    // Both options are required, and a missing one is a usage error with status 2; values that are
    // present but bad are refused with status 1.
    if (!place || !at) {
        std::cerr << "usage:\n" << kMapUsage;
        return 2;
    }
    SerialDate moment;
    if (!ParseIsoText(*at, moment))
        return Refuse("--at is not a date and time \"YYYY-MM-DD hh:mm:ss\": " + *at);
    // The tables are read only after --at parses, so a malformed time costs no table reading.
    loadTables(world);
    world.Formats.ParseTimeFormat(world.Config.TimeFormat, 1);
    const int city = world.Cities.GetCountryBinary(*place);
    if (city == 0) return Refuse("unknown place: " + *place);
    // The place's local moment is turned into UTC; a time in a DST gap yields a message instead,
    // and the moment is refused.
    const MapMoment resolved =
        ResolveMapMoment(world, city, moment, HasFlag(args, "--repeated-hour-dst"));
    if (!resolved.gapMessage.empty()) return Refuse(resolved.gapMessage);
    const std::optional<std::string> folder = OptionValue(args, "--map");
    // --map DIR names a folder whose Country.dbf is coloured; without it, CountryTableToColor
    // chooses the table.
    const std::filesystem::path table =
        folder ? std::filesystem::path(*folder) / "Country.dbf" : CountryTableToColor(world);
    // Each line that CalculateMapColors returns is printed before the UTC moment.
    for (const std::string& skipped : CalculateMapColors(world, table, resolved.utc))
        std::cout << skipped << '\n';
    std::cout << "utc=" << resolved.utc.ToIsoText() << '\n';
    return 0;
}

int Sun(const std::vector<std::string>& args) {
    const auto date = OptionValue(args, "--date");
    const auto zone = OptionValue(args, "--zone-hours");
    // LAT and LON must be args[1] and args[2]; with exactly seven arguments, the two options and
    // their values fill the remaining four.
    if (args.size() != 7 || !date || !zone) {
        std::cerr << "usage:\n" << kMapUsage;
        return 2;
    }
    const auto latitude = NumberIn(args[1], -90, 90);
    if (!latitude) return Refuse("the latitude is not a number from -90 to 90: " + args[1]);
    const auto longitude = NumberIn(args[2], -180, 180);
    if (!longitude) return Refuse("the longitude is not a number from -180 to 180: " + args[2]);
    const auto hours = NumberIn(*zone, -14, 14);
    if (!hours) return Refuse("--zone-hours is not a number from -14 to 14: " + *zone);
    SerialDate day;
    // Only a ten-character "YYYY-MM-DD" is accepted, so a date that carries a time of day is
    // refused.
    if (date->size() != 10 || !ParseIsoText(*date, day))
        return Refuse("--date is not a date \"YYYY-MM-DD\": " + *date);
    // The sun times are computed for the civil date, with the zone offset in hours passed
    // separately.
    const CivilTime c = day.Civil();
    const SunTimes times = GetSunRiseSet(*latitude, *longitude, *hours, c.year, c.month, c.day);
    // A day with both a rise and a set prints the two times as key lines; any other kind of day is
    // printed by SunTimesText.
    if (times.day == SunDay::RisesAndSets)
        std::cout << "sunrise=" << ShowHrMn(times.sunrise) << '\n'
                  << "sunset=" << ShowHrMn(times.sunset) << '\n';
    else
        std::cout << SunTimesText(times) << '\n';
    return 0;
}

}  // namespace

int RunMapCommand(World& world, const std::vector<std::string>& args,
                  const std::function<void(World&)>& loadTables) {
    // -1 means the arguments are not a map command, which lets the caller try the next command.
    if (args.empty()) return -1;
    if (args[0] == "map-colors") return MapColors(world, args, loadTables);
    if (args[0] == "sun") return Sun(args);
    return -1;
}

}  // namespace chronivo
