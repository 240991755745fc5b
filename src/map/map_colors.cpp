/*
 * Fills the TZ field of the world map's country table with the offset step of each record's place
 * at one UTC moment. The table's header gives the byte positions of its fields, and the whole file
 * is then edited as one string. A lookup gives each zone name its step text, keeping names already
 * seen so each is worked out once, before the string is written back whole. CountryTableToColor
 * picks or prepares the file to colour, and ResolveMapMoment turns a local time into the UTC
 * moment the colouring uses.
 */
#include "map/map_colors.h"

#include <shapefil.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "base/atomic_file.h"
#include "base/fatal_error.h"
#include "base/text_file.h"
#include "engine/present_time.h"
#include "engine/world.h"
#include "map/map_steps.h"

namespace chronivo {

namespace {

// Upper bound on distinct place names cached per calculation; stepOf throws once a further name
// would be added past it.
constexpr std::size_t kNameCacheSize = 2000;

// The message is `why`, a space, then the path, tagged "CalculateMapColors".
[[noreturn]] void Fail(const std::string& why, const std::filesystem::path& file) {
    throw FatalError("CalculateMapColors", why + " " + file.string());
}

}  // namespace

std::optional<CountryTableLayout> ReadCountryTableLayout(const std::filesystem::path& dbfPath) {
    DBFHandle dbf = DBFOpen(dbfPath.string().c_str(), "rb");
    if (!dbf) return std::nullopt;
    std::optional<CountryTableLayout> layout;
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    // Starts true only for exactly four fields; the loop stops at the first field that is not a
    // string.
    bool texts = DBFGetFieldCount(dbf) == 4;
    for (int f = 0; texts && f < 4; ++f)
        texts = DBFGetFieldInfo(dbf, f, name, nullptr, nullptr) == FTString;
    // Reads the third field's name explicitly, because the loop may have stopped on another field.
    DBFGetFieldInfo(dbf, 2, name, nullptr, nullptr);
    if (texts && std::string_view(name) == "TZ")
        layout =
            CountryTableLayout{dbf->nHeaderLength,   dbf->nRecordLength,     dbf->panFieldOffset[2],
                               dbf->panFieldSize[2], dbf->panFieldOffset[3], dbf->panFieldSize[3]};
    // The handle is closed whether or not the layout matched; only a failed open returns before
    // it.
    DBFClose(dbf);
    return layout;
}

std::vector<std::string> RecolorTable(
    std::string& table, const CountryTableLayout& layout,
    const std::function<std::optional<std::string>(const std::string&)>& stepOf) {
    std::vector<std::string> skipped;
    const std::size_t header = static_cast<std::size_t>(layout.headerLength);
    const std::size_t length = static_cast<std::size_t>(layout.recordLength);
    // Example: header 100, record length 50, table size 201: k=0 needs 151 ≤ 201, k=1 needs 201 ≤
    // 201, k=2 needs 251, so two records are visited.
    for (std::size_t k = 0; header + (k + 1) * length + 1 <= table.size(); ++k) {
        const std::size_t record = header + k * length;
        const std::string name = std::string(TrimBlanks(
            std::string_view(table).substr(record + static_cast<std::size_t>(layout.zoneOffset),
                                           static_cast<std::size_t>(layout.zoneWidth))));
        const std::optional<std::string> step = stepOf(name);
        // Blank zone names are skipped silently; only named places that are not found get a
        // message, numbered from 1.
        if (!step) {
            if (!name.empty())
                skipped.push_back("Timezone " + std::to_string(k + 1) + " '" + name +
                                  "' was not found, skipping");
            continue;
        }
        // Cutting and padding with spaces to exactly tzWidth keeps the table's size and the
        // neighbouring fields intact. Example: width 5, "+3" becomes "+3   ".
        std::string field = step->substr(0, static_cast<std::size_t>(layout.tzWidth));
        field.resize(static_cast<std::size_t>(layout.tzWidth), ' ');
        table.replace(record + static_cast<std::size_t>(layout.tzOffset), field.size(), field);
    }
    return skipped;
}

MapMoment ResolveMapMoment(World& world, int city, SerialDate localTime, bool repeatedHourIsDst) {
    LocalDateQuery q;
    q.City = city;
    q.Time = localTime;
    q.FromLocal = true;
    q.RepeatedHourIsDst = repeatedHourIsDst;
    const LocalDate d = world.GetLocalDate(q);
    MapMoment moment{d.UtcTime, {}};
    // The UTC time is returned even for a skipped local time; callers tell the cases apart by
    // gapMessage.
    if (d.Reading.Kind == LocalTimeKind::Nonexistent)
        moment.gapMessage = NonexistentTimeMessage(localTime, world.Cities.Name(city), d.Reading);
    return moment;
}

namespace {

std::string ReadWhole(const std::filesystem::path& file) {
    // Binary mode, so the bytes written back differ only in the replaced TZ fields.
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("File not found or not readable:", file);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the table whole: readers see the old table or the new one, never a mixture.
void ReplaceWhole(const std::filesystem::path& file, const std::string& bytes) {
    if (std::string why; !WriteFileAtomically(file, bytes, &why))
        Fail("Cannot replace", file.string() + ": " + why);
}

}  // namespace

std::vector<std::string> CalculateMapColors(World& world, const std::filesystem::path& dbfPath,
                                            SerialDate utc) {
    // The layout is checked before the file is read, so a wrong table is refused without loading
    // it.
    const std::optional<CountryTableLayout> layout = ReadCountryTableLayout(dbfPath);
    if (!layout) Fail("Not a country table of the map:", dbfPath);
    std::string table = ReadWhole(dbfPath);

    // Each place's offset is computed once per calculation.
    std::unordered_map<std::string, std::string> cache;
    const auto stepOf = [&](const std::string& name) -> std::optional<std::string> {
        // Names that are not places are not cached, so they are looked up again on every record
        // that uses them.
        if (const auto hit = cache.find(name); hit != cache.end()) return hit->second;
        // A place whose zone lines the table check rejected has no offset: it is skipped too.
        const int city = world.Cities.GetCountryBinary(name);
        if (city == 0 || !HasTimeZoneData(world, city)) return std::nullopt;
        // The count is checked before inserting, so the failure comes on the 2001st distinct name.
        if (cache.size() >= kNameCacheSize) Fail("More than 2000 places named in", dbfPath);
        LocalDateQuery q;
        q.City = city;
        q.Time = utc;
        const LocalDate d = world.GetLocalDate(q);
        return cache.emplace(name, StepText(NearestStep(d.StdOffset + d.DstAmount))).first->second;
    };
    std::vector<std::string> skipped = RecolorTable(table, *layout, stepOf);
    // The file is written only after every record is done; a throw from stepOf leaves it
    // unchanged.
    ReplaceWhole(dbfPath, table);
    return skipped;
}

std::filesystem::path CountryTableToColor(const World& world) {
    const std::filesystem::path target = world.WriteFolder() / "WorldMap";
    if (target == world.ProgramFolder / "WorldMap") return target / "Country.dbf";
    std::error_code ec;
    // An existing table is taken as a whole layer, which is why the table is copied last below: an
    // interrupted copy leaves no table and is redone next time.
    if (std::filesystem::is_regular_file(target / "Country.dbf", ec)) return target / "Country.dbf";
    // Errors here are ignored; a folder that cannot be made shows up as a failed copy.
    std::filesystem::create_directories(target, ec);
    const std::filesystem::path shipped = world.ProgramFolder / "WorldMap";
    for (const char* part : {"Country.shp", "Country.shx", "Country.cpg", "Country.dbf"}) {
        // Shipped parts that are absent are skipped without a message.
        if (!std::filesystem::exists(shipped / part, ec)) continue;
        if (std::string why; !CopyFileAtomically(shipped / part, target / part, &why))
            Fail("Cannot write", (target / part).string() + ": " + why);
    }
    return target / "Country.dbf";
}

}  // namespace chronivo
