/*
 * Imports a tz database release into the program's tables. ImportTzdata reads tzdata.zi and
 * refuses on parse errors or on a release that is not newer. It then pairs every place of the city
 * list with its zone id from zone-ids.txt, adds places for unused zones, and converts the source.
 * ShapeHistoric then repeatedly stages the converted lines in a scratch folder, loads them as a
 * World and measures the engine's answers against the compiled TZif zones, editing the lines until
 * they agree. The staged tables are checked and verified, and the changes are computed; unless
 * only checking, the files are then written under an install lock and installed together. Every
 * failure becomes a Refused result with a reason.
 */
#include "import/tz_import.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/fatal_error.h"
#include "base/install_journal.h"
#include "data/city_table.h"
#include "data/tzif_zone.h"
#include "engine/table_update.h"
#include "engine/world.h"

namespace chronivo {
namespace fs = std::filesystem;

namespace {

// The engine's serial seconds of the Unix epoch; FromUnix and ToUnix shift by it, so Unix 0 maps
// to exactly this serial value and back.
const std::int64_t kUnixEpoch = SerialDate::Compose(1970, 1, 1).Seconds();

SerialDate FromUnix(std::int64_t t) {
    return SerialDate::FromSeconds(t + kUnixEpoch);
}
std::int64_t ToUnix(SerialDate d) {
    return d.Seconds() - kUnixEpoch;
}

// A temporary folder, removed with everything in it when it goes.
class ScratchFolder {
public:
    // On failure of temp_directory_path or mkdtemp, path_ stays empty, and callers treat that as
    // "no temporary folder". mkdtemp fills in the XXXXXX inside the string's own buffer, which is
    // why pattern.data() is passed.
    ScratchFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "chronivo-tz-XXXXXX").string();
        if (!ec && mkdtemp(pattern.data())) path_ = pattern;
    }
    // Removal errors are swallowed, so a folder that cannot be removed is left behind without a
    // report.
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    // Not copyable, so that only one object ever removes the folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Every line, the last included, gets a '\n'; an empty vector gives empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + '\n';
    return text;
}

// The tables of a folder read as the program reads them, for the engine's present `now`.
std::unique_ptr<World> LoadWorld(const fs::path& folder, SerialDate now,
                                 std::vector<std::string>* errors = nullptr) {
    auto world = std::make_unique<World>();
    world->ProgramFolder = folder;
    world->StartupDate = now;
    world->Now = [now] { return now; };
    world->UtcNow = [now] { return now; };
    auto found = world->LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
    if (errors) *errors = std::move(found);
    return world;
}

// Splits on every tab, so the result always holds at least one field: "a\t\tb" gives {"a", "",
// "b"}, and a trailing tab gives an empty last field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        f.push_back(line.substr(start, tab - start));
    f.push_back(line.substr(start));
    return f;
}

// The inverse of Fields: JoinFields(Fields(l)) == l for any line.
std::string JoinFields(const std::vector<std::string>& f) {
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "\t" : "") + f[i];
    return line;
}

// [-]H[:MM[:SS]] in seconds.
std::int64_t HmsSeconds(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    std::int64_t parts[3] = {0, 0, 0};
    std::istringstream in(negative ? text.substr(1) : text);
    std::string part;
    for (int i = 0; i < 3 && std::getline(in, part, ':'); ++i)
        parts[i] = part.empty() ? 0 : std::stoll(part);
    const std::int64_t s = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return negative ? -s : s;
}

// Whether the engine's answer at UTC instant t agrees with the compiled zone: the UTC offset,
// and whether positive DST is in force.
bool Agrees(World& world, int city, const CompiledZone& zone, std::int64_t t) {
    // The offset is the engine's local time minus the UTC instant, in seconds. DST is compared
    // only as "positive amount or not", so a zero and a negative amount both count as off.
    const LocalDate d = world.GetLocalDate({city, FromUnix(t), false, false, false});
    return ToUnix(d.LocalTime) - t == zone.At(t).utoff &&
           (d.DstAmount > 0) == zone.PositiveDstAt(t);
}

// Both files land in `folder` under the names city.txt and Historic.txt, the names that
// CheckTableFiles and the install also take from the staging folder. The first failure stops the
// write, and `why` holds its reason.
bool WriteStaged(const fs::path& folder, const fs::path& cityFile,
                 const std::vector<std::string>& lines, std::string& why) {
    if (!CopyFileAtomically(cityFile, folder / "city.txt", &why)) return false;
    return WriteFileAtomically(folder / "Historic.txt", Joined(lines), &why);
}

// Moves each until so that the engine ends the zone line at the tz database's instant: the
// engine takes the DST in force at an until from its own transition list, which can differ
// where a zone line ends together with a DST change.
std::optional<std::string> CorrectUntilsIn(tz::Converted& c, const fs::path& folder,
                                           const fs::path& cityFile, SerialDate now) {
    // One until still to check: the place, the index of its zone line, and the until the tz
    // database wants, in Unix seconds.
    struct Pending {
        std::string name;
        std::size_t line;
        std::int64_t until;
    };
    std::vector<Pending> pending;
    // Spans without an until are never checked.
    for (const auto& [name, pz] : c.zoned)
        for (std::size_t n = 0; n < pz.spans.size(); ++n)
            if (pz.spans[n].until) pending.push_back({name, n, *pz.spans[n].until});
    // At most four rounds. Each round writes and reloads the table, and only the lines moved in
    // that round are checked again, because a shifted wall-clock until can meet a different DST
    // amount. Whatever still differs after the fourth round stays as it is, and nullopt is still
    // returned.
    for (int round = 0; round < 4 && !pending.empty(); ++round) {
        std::string why;
        if (!WriteStaged(folder, cityFile, c.lines, why)) return why;
        const auto world = LoadWorld(folder, now);
        std::vector<std::pair<Pending, std::int64_t>> moves;
        for (const Pending& p : pending) {
            // 0 means the place name is not in the staged city list.
            const int city = world->Cities.GetCountryBinary(p.name);
            if (city == 0) return "the converted table lost the place " + p.name;
            // When the engine gives no until for the line, delta stays 0 and the line is left
            // alone.
            const auto got =
                world->ZoneLineUntil(city, static_cast<int>(p.line), FromUnix(p.until));
            // The wall-clock until moves by the wanted UTC until minus the engine's: wanted 10000
            // and got 13600 give -3600, so the until text is written one hour earlier.
            const std::int64_t delta = got ? p.until - ToUnix(*got) : 0;
            if (delta != 0) moves.emplace_back(p, delta);
        }
        pending.clear();
        for (const auto& [p, delta] : moves) {
            // firstZoneLine holds the index in c.lines of a place's first zone line, so zone line
            // n of the place sits n lines after it.
            std::string& line = c.lines[c.firstZoneLine.at(p.name) + p.line];
            std::vector<std::string> f = Fields(line);
            // The third tab field holds the until; a line with fewer fields cannot be moved.
            const auto wall = f.size() > 2 ? tz::ParseUntil(f[2]) : std::nullopt;
            if (!wall) return "an until the converter wrote cannot be read: " + line;
            f[2] = tz::FormatUntil(*wall + delta);
            line = JoinFields(f);
            pending.push_back(p);
        }
    }
    return std::nullopt;
}

// Where the engine's offset at the start of a zone line differs from the tz database's (a rule
// change at the very instant a zone line begins, which zic takes as already in force), a zone
// line of fixed offset covers the time up to the database's next transition.
std::optional<std::string> PatchZoneStarts(tz::Converted& c, const fs::path& folder,
                                           const fs::path& cityFile, const fs::path& zoneinfo,
                                           SerialDate now) {
    // Zone lines that begin before this lower bound are never patched.
    const std::int64_t lo = ToUnix(SerialDate::Compose(1900, 1, 1));
    std::string why;
    if (!WriteStaged(folder, cityFile, c.lines, why)) return why;
    const auto world = LoadWorld(folder, now);
    // Compiled zones are read lazily by id and kept, so each TZif file is read at most once even
    // when several places share it.
    std::map<std::string, CompiledZone> zones;
    // Keyed by the index in c.lines of the zone line that the patch goes in front of; the map
    // keeps the keys ascending for the insertion pass below.
    std::map<std::size_t, std::string> inserts;
    for (const auto& [name, pz] : c.zoned) {
        const int city = world->Cities.GetCountryBinary(name);
        if (city == 0) return "the converted table lost the place " + name;
        for (std::size_t n = 0; n < pz.spans.size(); ++n) {
            const tz::LineSpan& span = pz.spans[n];
            // The first zone line of a place has no start, so it is never patched.
            if (!span.start || *span.start < lo) continue;
            auto it = zones.find(pz.zone);
            if (it == zones.end()) {
                auto zone = CompiledZone::Read(zoneinfo, pz.zone, &why);
                if (!zone) return why;
                it = zones.emplace(pz.zone, std::move(*zone)).first;
            }
            const CompiledZone& zone = it->second;
            const std::int64_t start = *span.start;
            if (Agrees(*world, city, zone, start)) continue;
            const LocalDate d = world->GetLocalDate({city, FromUnix(start), false, false, false});
            const std::int64_t toff = zone.At(start).utoff;
            // The patch runs to the earlier of the line's own until and the database's first
            // transition strictly after start: an until of 5000 and a transition at 3000 give
            // 3000.
            std::optional<std::int64_t> next = span.until;
            const auto later = std::upper_bound(zone.Times().begin(), zone.Times().end(), start);
            if (later != zone.Times().end()) next = next ? std::min(*next, *later) : *later;
            if (!next)
                return "no end for the patch of " + name + "'s zone line " + std::to_string(n + 1);
            const std::size_t at = c.firstZoneLine.at(name) + n;
            // The until instants of a place must not go backwards on the wall clock.
            const auto prevWall = tz::ParseUntil(Fields(c.lines[at - 1]).back());
            if (!prevWall) return "an until the converter wrote cannot be read: " + c.lines[at - 1];
            // The patch ends at the engine's own first change of the line where that already
            // agrees with the database: a line of fixed DST kept short leaves no local time of its
            // own in the last hour before its end in UTC, which the engine takes for the hour that
            // repeats.
            std::set<std::int64_t> own;
            // The set keeps the engine's own transitions in ascending order. Only those inside
            // (start, next) whose wall time at the database offset is not before the previous
            // until are kept, so the loop below stops the patch at the earliest of them where the
            // engine already agrees.
            for (const Transition& t : d.Transitions) {
                const std::int64_t u = ToUnix(t.Time);
                if (start < u && u < *next && u + toff >= *prevWall) own.insert(u);
            }
            std::int64_t end = *next;
            for (const std::int64_t u : own)
                if (u < end && Agrees(*world, city, zone, u)) end = u;
            // The first field's text up to any '+' is read as the standard offset.
            const std::string lineStd = Fields(c.lines[at])[0];
            const std::int64_t stdSeconds = HmsSeconds(lineStd.substr(0, lineStd.find('+')));
            // The patch keeps the line's standard offset and writes the database's excess as DST:
            // standard 3600 with toff 7200 gives extra 3600, written as std+extra. An extra of 0
            // writes the standard offset alone; a negative extra writes the whole of toff as a
            // plain offset.
            const std::int64_t extra = toff - stdSeconds;
            std::string off = tz::FormatHms(stdSeconds, false) +
                              (extra > 0 ? "+" + tz::FormatHms(extra, false) : "");
            if (extra < 0) off = tz::FormatHms(toff, false);
            // The rule field is "-", and the until is `end` written on the wall clock of the
            // database offset.
            inserts[at] = off + "\t-\t" + tz::FormatUntil(end + toff);
        }
    }
    // Inserting from the highest index down keeps the lower indices still waiting to be used
    // valid.
    for (auto it = inserts.rbegin(); it != inserts.rend(); ++it)
        c.lines.insert(c.lines.begin() + static_cast<long>(it->first), it->second);
    // Each first index moves up by the number of patches inserted strictly before it. A patch at
    // exactly a place's first line leaves that index on the patch itself.
    for (auto& [name, first] : c.firstZoneLine)
        first +=
            static_cast<std::size_t>(std::distance(inserts.begin(), inserts.lower_bound(first)));
    return std::nullopt;
}

// The release named by a "# version X" line, or by the historic table's heading.
std::string ReleaseIn(const fs::path& file, const std::string& marker) {
    // Only the leading block of '#' lines is searched; the first other line ends the search. The
    // release is the text after the marker, up to the next space or tab, and an empty result means
    // none was found or the file is missing.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] != '#') break;
        const std::size_t at = line.find(marker);
        if (at != std::string::npos) {
            std::string release = line.substr(at + marker.size());
            return release.substr(0, release.find_first_of(" \t"));
        }
    }
    return {};
}

// The lines of a text file, without their ends.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    // Binary mode plus dropping a trailing '\r' makes CRLF and LF files read alike; a missing file
    // gives no lines.
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The zones of zone.tab (else zone1970.tab, whose first country is the zone's own), with their
// countries (ISO 3166 alpha-2).
std::vector<std::pair<std::string, std::string>> ReadZoneTab(const fs::path& zoneinfo) {
    std::vector<std::pair<std::string, std::string>> zones;
    // zone1970.tab is read only when zone.tab yields no zone. The zone id is the third field, and
    // of a comma-separated country list only the first code is kept.
    for (const char* name : {"zone.tab", "zone1970.tab"}) {
        for (const std::string& line : ReadLines(zoneinfo / name)) {
            if (line.empty() || line[0] == '#') continue;
            const auto f = Fields(line);
            if (f.size() >= 3) zones.emplace_back(f[2], f[0].substr(0, f[0].find(',')));
        }
        if (!zones.empty()) break;
    }
    return zones;
}

// How the city list names a country, and its ISO alpha-3 code.
struct CountryNaming {
    // The country part of a place name as the city list spells it, and the country's alpha-3 code.
    std::string text, code;
};

// A place for every zone of the source that no place uses and that zone.tab names, made as the
// table generator makes one: "Country, City" after the zone's city, the country spelt as the
// city list spells the places on that country's other zones (without the region where the
// country is named by region), with their code; for a country without places, the code of its
// flag row and the name of iso3166.tab. Zones outside zone.tab (Etc/GMT+5, the POSIX-style
// zones) get no place, as the generator gives them none. The places are added to `cityLines`
// and `zoneIdLines` in order of character codes, and an old link of the zone's id leaves the
// zone-id map. Returns the new places with their zones.
std::vector<std::pair<std::string, std::string>> AddPlacesForNewZones(
    const tz::Source& source, const fs::path& zoneinfo, const fs::path& tables,
    const std::vector<std::pair<std::string, std::string>>& places,
    std::vector<std::string>& cityLines, std::vector<std::string>& zoneIdLines) {
    std::vector<std::pair<std::string, std::string>> added;
    const auto zoneTab = ReadZoneTab(zoneinfo);
    std::set<std::string> used;
    // The canonical zones already taken by a place.
    for (const auto& place : places) used.insert(source.Canonical(place.second));
    std::map<std::string, std::set<std::string>> zonesOfCountry;
    for (const auto& [zone, country] : zoneTab)
        zonesOfCountry[country].insert(source.Canonical(zone));

    // Lines of the form "@ Name XYZ" map the place name, between "@ " and the last four
    // characters, to its three-letter code; lines of six characters or fewer are skipped.
    std::map<std::string, std::string> codeOf;  // distinct place -> alpha-3 code
    for (const std::string& line : cityLines)
        if (line.rfind("@ ", 0) == 0 && line.size() > 6)
            codeOf[line.substr(2, line.size() - 6)] = line.substr(line.size() - 3);
    // Takes the country part (before the last ", ") of every place that has a code and whose zone
    // belongs to the country, and merges those parts into one spelling. A disagreement with no " -
    // " in the shared prefix gives nullopt, and the zone then gets no place.
    const auto naming = [&](const std::string& country) -> std::optional<CountryNaming> {
        std::optional<CountryNaming> found;
        for (const auto& [name, zone] : places) {
            const auto comma = name.rfind(", ");
            const auto code = codeOf.find(name);
            if (comma == std::string::npos || code == codeOf.end() ||
                !zonesOfCountry[country].count(source.Canonical(zone)))
                continue;
            const std::string text = name.substr(0, comma);
            if (!found) {
                found = CountryNaming{text, code->second};
            } else if (found->text.rfind(text + " - ", 0) == 0) {
                found->text = text;
            } else if (text != found->text && text.rfind(found->text + " - ", 0) != 0) {
                // Named by region ("USA - Texas"): the part the regions share.
                std::size_t n = 0;
                while (n < text.size() && n < found->text.size() && text[n] == found->text[n]) ++n;
                // "USA - Texas" and "USA - Tennessee" share "USA - Te"; the last " - " in it cuts
                // the name to "USA".
                const auto dash = found->text.substr(0, n).rfind(" - ");
                if (dash == std::string::npos) return std::nullopt;
                found->text.resize(dash);
            }
        }
        if (found) return found;
        // Without places, FLAG.INF must hold a row of exactly 12 characters, "1 " plus a 3-letter
        // code plus ":" plus the lower-case alpha-2 plus ".gif", and the code is taken from its
        // characters 2 to 4. The name then comes from iso3166.tab, and without a code nothing is
        // returned.
        std::string lower = country;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string code;
        for (const std::string& row : ReadLines(tables / "FLAG.INF"))
            if (row.size() == 12 && row.rfind("1 ", 0) == 0 &&
                row.substr(5) == ":" + lower + ".gif")
                code = row.substr(2, 3);
        for (const std::string& line : ReadLines(zoneinfo / "iso3166.tab")) {
            const auto f = Fields(line);
            if (!code.empty() && f.size() == 2 && f[0] == country) return CountryNaming{f[1], code};
        }
        return std::nullopt;
    };

    // Names already in the zone-id map; a new name that repeats one gets " (zone id)" appended, so
    // it stays distinct.
    std::set<std::string> names;
    for (const std::string& line : zoneIdLines) names.insert(Fields(line)[0]);
    for (const auto& [zone, country] : zoneTab) {
        // Only zones defined in the source and not yet used get a place.
        if (!source.zones.count(zone) || used.count(zone)) continue;
        const auto naming_ = naming(country);
        if (!naming_) continue;
        used.insert(zone);
        // The city comes from the last part of the zone id, with underscores turned to spaces:
        // "America/New_York" gives "New York".
        std::string city = zone.substr(zone.rfind('/') + 1);
        std::replace(city.begin(), city.end(), '_', ' ');
        std::string name = naming_->text + ", " + city;
        if (names.count(name)) name += " (" + zone + ")";
        names.insert(name);
        added.emplace_back(name, zone);

        // Inserted before the first "@ " line whose name sorts after the new name, or at the end,
        // which keeps the character-code order.
        const auto cityAt =
            std::find_if(cityLines.begin(), cityLines.end(), [&](const std::string& l) {
                return l.rfind("@ ", 0) == 0 && l.size() > 6 && l.substr(2, l.size() - 6) > name;
            });
        cityLines.insert(cityAt, "@ " + name + " " + naming_->code);
        std::vector<std::string> ids;
        bool links = false, placed = false;
        // The new entry goes before the first entry that sorts after it, or at the "# links"
        // heading if that comes first. Below the heading, any entry whose first field is the new
        // zone id is dropped, and without such a place the entry goes last.
        for (std::string& l : zoneIdLines) {
            if (l.rfind("# links", 0) == 0) links = true;
            const bool entry = !l.empty() && l[0] != '#';
            if (!placed && (links || (entry && Fields(l)[0] > name))) {
                ids.push_back(name + "\t" + zone);
                placed = true;
            }
            if (!(links && entry && Fields(l)[0] == zone)) ids.push_back(std::move(l));
        }
        if (!placed) ids.push_back(name + "\t" + zone);
        zoneIdLines = std::move(ids);
    }
    return added;
}

}  // namespace

// A release is four digits and then one to four lower-case letters. Releases compare by the
// number, then by the length of the letter part, then by letter order, so "z" comes before "za".
// Either text being malformed gives nullopt.
std::optional<int> CompareTzReleases(const std::string& a, const std::string& b) {
    const auto split = [](const std::string& r) -> std::optional<std::pair<int, std::string>> {
        if (r.size() < 5 || r.size() > 8) return std::nullopt;
        for (std::size_t i = 0; i < 4; ++i)
            if (!std::isdigit(static_cast<unsigned char>(r[i]))) return std::nullopt;
        for (std::size_t i = 4; i < r.size(); ++i)
            if (r[i] < 'a' || r[i] > 'z') return std::nullopt;
        return std::pair{std::stoi(r.substr(0, 4)), r.substr(4)};
    };
    const auto x = split(a), y = split(b);
    if (!x || !y) return std::nullopt;
    if (x->first != y->first) return x->first < y->first ? -1 : 1;
    // After "z" come "za", "zb", ...: a longer letter part is later.
    if (x->second.size() != y->second.size()) return x->second.size() < y->second.size() ? -1 : 1;
    return x->second == y->second ? 0 : x->second < y->second ? -1 : 1;
}

// The engine's FatalError while loading the staged table becomes the returned message.
std::optional<std::string> CorrectUntils(tz::Converted& converted, const fs::path& cityFile,
                                         SerialDate now) {
    const ScratchFolder scratch;
    if (scratch.Path().empty()) return std::string("no temporary folder");
    try {
        return CorrectUntilsIn(converted, scratch.Path(), cityFile, now);
    } catch (const FatalError& e) {
        return std::string("the engine cannot read the converted table: ") + e.what();
    }
}

// Both steps share one scratch folder. PatchZoneStarts runs second because it measures the
// engine's answers on the table whose untils are already corrected.
std::optional<std::string> ShapeHistoric(tz::Converted& converted, const fs::path& cityFile,
                                         const fs::path& zoneinfo, SerialDate now) {
    const ScratchFolder scratch;
    if (scratch.Path().empty()) return std::string("no temporary folder");
    try {
        if (auto why = CorrectUntilsIn(converted, scratch.Path(), cityFile, now)) return why;
        return PatchZoneStarts(converted, scratch.Path(), cityFile, zoneinfo, now);
    } catch (const FatalError& e) {
        return std::string("the engine cannot read the converted table: ") + e.what();
    }
}

// Reports at most maxReported problems and at most one per place, since the first disagreement
// ends that place's checks. Errors loading the table end the whole check before any place is
// compared.
std::vector<std::string> VerifyTables(
    const fs::path& tables, const std::vector<std::pair<std::string, std::string>>& places,
    const fs::path& zoneinfo, SerialDate now, std::size_t maxReported) {
    std::vector<std::string> problems;
    const auto report = [&](std::string what) {
        if (problems.size() < maxReported) problems.push_back(std::move(what));
    };
    std::vector<std::string> errors;
    const auto world = LoadWorld(tables, now, &errors);
    for (const std::string& e : errors) report("the historic table: " + e);
    if (!problems.empty()) return problems;
    // Offsets are compared from the first bound up to the last; DST on/off only from Unix 0 onward
    // and only where the compiled zone shows no negative DST near the instant.
    const std::int64_t from = ToUnix(SerialDate::Compose(1900, 1, 1));
    const std::int64_t modern = 0;
    const std::int64_t to = ToUnix(SerialDate::Compose(2038, 1, 1));
    const std::int64_t lastYear = ToUnix(SerialDate::Compose(2037, 1, 1));
    for (const auto& place : places) {
        // Named references rather than structured bindings: the lambdas below capture them.
        const std::string& name = place.first;
        const std::string& zoneId = place.second;
        if (problems.size() >= maxReported) break;
        const int city = world->Cities.GetCountryBinary(name);
        if (city == 0) {
            report(name + ": not in the city list");
            continue;
        }
        std::string why;
        const auto zone = CompiledZone::Read(zoneinfo, zoneId, &why);
        if (!zone) {
            report(why);
            continue;
        }
        // A compiled zone that leaves its later transitions to its footer rule ("slim") cannot be
        // compared transition by transition.
        if (zone->Footer().find(',') != std::string::npos &&
            (zone->Times().empty() || zone->Times().back() < lastYear)) {
            report("compiled zone " + zoneId + " holds no transitions up to 2037 (slim TZif)");
            continue;
        }
        try {
            const auto check = [&](std::int64_t t) {
                const LocalDate d = world->GetLocalDate({city, FromUnix(t), false, false, false});
                const CompiledZone::Type& iana = zone->At(t);
                const std::int64_t offset = ToUnix(d.LocalTime) - t;
                if (offset != iana.utoff) {
                    report(name + " (" + zoneId + ") at " + FromUnix(t).ToIsoText() +
                           " UTC: offset " + std::to_string(offset) + " s, the compiled zone " +
                           std::to_string(iana.utoff) + " s");
                    return false;
                }
                if (t >= modern && !zone->NegativeDstNear(t) && (d.DstAmount != 0) != iana.isdst) {
                    report(name + " (" + zoneId + ") at " + FromUnix(t).ToIsoText() + " UTC: DST " +
                           (d.DstAmount != 0 ? "on" : "off") + ", the compiled zone " +
                           (iana.isdst ? "on" : "off"));
                    return false;
                }
                return true;
            };
            // Every transition and the second before it, and a moment between transitions.
            std::vector<std::int64_t> times = {from};
            for (const std::int64_t t : zone->Times())
                if (from < t && t < to) times.push_back(t);
            times.push_back(to);
            for (std::size_t i = 0; i + 1 < times.size(); ++i) {
                const bool ok = (i == 0 || (check(times[i]) && check(times[i] - 1))) &&
                                check(times[i] + (times[i + 1] - times[i]) / 2);
                if (!ok) break;
            }
        } catch (const FatalError& e) {
            report(name + ": " + e.what());
        }
    }
    return problems;
}

// Only two-field entries above the "# links" heading map a place to its zone id. Every non-alias
// city must have one, or the call fails with `problem` set. A file that yields no lines at all
// counts as unreadable. zoneIdLines receives every raw line, comments included.
bool TablesPlaces(const fs::path& tables, const World& world,
                  std::vector<std::pair<std::string, std::string>>& places,
                  std::vector<std::string>* zoneIdLines, std::string& problem) {
    std::map<std::string, std::string> zoneOf;
    std::vector<std::string> lines;
    std::ifstream in(tables / "zone-ids.txt");
    bool links = false;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (line.rfind("# links", 0) == 0) links = true;
        if (links || line.empty() || line[0] == '#') continue;
        const auto f = Fields(line);
        if (f.size() == 2) zoneOf[f[0]] = f[1];
    }
    if (lines.empty()) {
        problem = (tables / "zone-ids.txt").string() + " cannot be read";
        return false;
    }
    places.clear();
    for (int i = 1; i <= world.Cities.CityCount(); ++i) {
        if (world.Cities.CityIsAlias(i)) continue;
        const std::string name(world.Cities.Name(i));
        const auto it = zoneOf.find(name);
        if (it == zoneOf.end()) {
            problem = name + " has no zone id in zone-ids.txt";
            return false;
        }
        places.emplace_back(name, it->second);
    }
    if (zoneIdLines) *zoneIdLines = std::move(lines);
    return true;
}

// Counts distinct place names, since one place can have several changes.
int TzImport::ChangedPlaces() const {
    std::set<std::string> names;
    for (const PlaceChange& c : Changes) names.insert(c.Name);
    return static_cast<int>(names.size());
}

// The historic table's heading is tried first, then the zone-id map's version line.
std::string TablesTzRelease(const fs::path& tables) {
    std::string release = ReleaseIn(tables / "Historic.txt", "tz database ");
    if (release.empty()) release = ReleaseIn(tables / "zone-ids.txt", "# version ");
    return release;
}

TzImport ImportTzdata(const fs::path& zoneinfo, const fs::path& tables, bool checkOnly,
                      SerialDate now) {
    TzImport r;
    r.VersionBefore = TablesTzRelease(tables);
    // A refusal clears Changes, so a refused result never carries changes.
    const auto refuse = [&](std::string why) {
        r.Result = TzImport::Outcome::Refused;
        r.Reason = std::move(why);
        r.Changes.clear();
        return r;
    };
    const fs::path sourceFile = zoneinfo / "tzdata.zi";
    const tz::Source source = tz::ReadSourceFile(sourceFile);
    r.VersionAfter = source.version;
    if (!source.errors.empty()) {
        std::string why = sourceFile.string() + ": " + source.errors.front();
        if (source.errors.size() > 1)
            why += " (and " + std::to_string(source.errors.size() - 1) + " more)";
        return refuse(why);
    }
    // Comparing the release with itself gives nullopt only when its text is malformed.
    if (!CompareTzReleases(r.VersionAfter, r.VersionAfter))
        return refuse(sourceFile.string() + " names no tz release (\"" + r.VersionAfter + "\")");
    // A release not newer than the tables' is up to date. An unreadable release in the tables
    // gives nullopt, and the import goes ahead.
    if (const auto order = CompareTzReleases(r.VersionAfter, r.VersionBefore);
        order && *order <= 0) {
        r.Result = TzImport::Outcome::UpToDate;
        return r;
    }

    std::vector<std::string> zoneIdLines;
    std::vector<std::pair<std::string, std::string>> places;
    std::string problem;
    const auto before = LoadWorld(tables, now);
    if (!TablesPlaces(tables, *before, places, &zoneIdLines, problem)) return refuse(problem);
    // Places are checked by canonical zone, so a link id in the map passes when its target exists
    // in the source.
    for (const auto& [name, zone] : places)
        if (!source.zones.count(source.Canonical(zone)))
            return refuse("the zone " + zone + " of " + name + " is not in " + sourceFile.string());
    if (places.empty()) return refuse("the city list of " + tables.string() + " holds no places");

    const ScratchFolder staging;
    if (staging.Path().empty()) return refuse("no temporary folder");
    std::string why;
    // A zone of the source that no place uses gets one; the city list then changes too.
    fs::path cityFile = tables / "city.txt";
    std::vector<std::string> cityLines = ReadLines(cityFile);
    const auto added =
        AddPlacesForNewZones(source, zoneinfo, tables, places, cityLines, zoneIdLines);
    std::string cityText;
    if (!added.empty()) {
        std::ifstream in(cityFile, std::ios::binary);
        // The rewritten city list keeps the original's line ends: CRLF if the file holds any CRLF,
        // else LF.
        const std::string eol =
            std::string(std::istreambuf_iterator<char>(in), {}).find("\r\n") != std::string::npos
                ? "\r\n"
                : "\n";
        for (const std::string& line : cityLines) cityText += line + eol;
        // Named other than city.txt because WriteStaged later copies this file to city.txt in the
        // same folder.
        cityFile = staging.Path() / "city-with-new-places.txt";
        if (!WriteFileAtomically(cityFile, cityText, &why))
            return refuse("the city list could not be written: " + why);
        // The places in the order of the new city list, which the historic table follows.
        std::map<std::string, std::string> zoneOf(places.begin(), places.end());
        zoneOf.insert(added.begin(), added.end());
        places.clear();
        CityTable list;
        try {
            list.ReadCountryList(cityFile);
        } catch (const FatalError& e) {
            return refuse(std::string("the city list with the new places cannot be read: ") +
                          e.what());
        }
        for (int i = 1; i <= list.CityCount(); ++i)
            if (!list.CityIsAlias(i)) {
                const std::string name(list.Name(i));
                places.emplace_back(name, zoneOf[name]);
            }
    }
    tz::Converted converted = tz::ConvertPlaces(source, places);
    if (auto failure = ShapeHistoric(converted, cityFile, zoneinfo, now))
        return refuse("the converted table could not be fitted to the engine: " + *failure);
    // The table is staged again after shaping, since ShapeHistoric edited `converted.lines` after
    // its own last write.
    if (!WriteStaged(staging.Path(), cityFile, converted.lines, why))
        return refuse("the converted table could not be written: " + why);
    const TableCheck checked =
        CheckTableFiles(staging.Path() / "city.txt", staging.Path() / "Historic.txt", now);
    if (!checked.Usable) return refuse("the converted table is not usable: " + checked.Reason);
    const auto problems = VerifyTables(staging.Path(), places, zoneinfo, now, 3);
    if (!problems.empty()) {
        std::string all;
        for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
        return refuse("the converted table disagrees with the compiled zones of " +
                      zoneinfo.string() + ": " + all);
    }

    const auto after = LoadWorld(staging.Path(), now);
    const int from = now.Year();
    // The comparison runs from the present year to the last year of either table, and covers at
    // least the present year.
    const int to =
        std::max({from, TablesLastYear(before->Historic), TablesLastYear(after->Historic)});
    r.Changes = CompareTables(*before, *after, from, to);
    // A check-only run stops before anything in `tables` is touched.
    if (checkOnly) {
        r.Result = TzImport::Outcome::WouldUpdate;
        return r;
    }

    // The zone-id map names the release the tables are made from.
    for (std::string& line : zoneIdLines)
        if (line.rfind("# version ", 0) == 0) {
            line = "# version " + r.VersionAfter;
            break;
        }
    // city.txt joins the installed files only when places were added.
    std::vector<std::string> names = {"Historic.txt", "zone-ids.txt"};
    if (!added.empty()) names.insert(names.begin() + 1, "city.txt");
    // Removes the download copies of all the named files; copies never written are simply missing,
    // and errors are ignored.
    const auto dropDownloads = [&] {
        std::error_code ignored;
        for (const std::string& n : names) fs::remove(DownloadPathFor(tables, n), ignored);
    };
    const InstallLock lock(tables);
    if (!lock.Held()) return refuse("another program is installing tables in " + tables.string());
    // Every file is first written to its download path; only when all of them succeed does
    // InstallTogether replace the tables.
    if (!CopyFileAtomically(staging.Path() / "Historic.txt",
                            DownloadPathFor(tables, "Historic.txt"), &why) ||
        !WriteFileAtomically(DownloadPathFor(tables, "zone-ids.txt"), Joined(zoneIdLines), &why) ||
        (!added.empty() &&
         !WriteFileAtomically(DownloadPathFor(tables, "city.txt"), cityText, &why))) {
        dropDownloads();
        return refuse("the tables in " + tables.string() + " cannot be written: " + why);
    }
    if (!InstallTogether(tables, names, why)) {
        dropDownloads();
        return refuse("the tables in " + tables.string() + " could not be replaced: " + why);
    }
    r.Result = TzImport::Outcome::Updated;
    return r;
}

}  // namespace chronivo
