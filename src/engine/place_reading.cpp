#include "engine/place_reading.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/date_rules.h"
#include "base/text_file.h"
#include "data/city_table.h"
#include "data/historic_table.h"
#include "engine/world.h"

namespace chronivo {
namespace {

// Whether a three-letter text is one of `names`, packed three letters apart ("JanFeb...").
bool IsAbbreviation(std::string_view text, std::string_view names) {
    if (text.size() != 3) return false;
    for (std::size_t i = 0; i < names.size(); i += 3)
        if (names[i] == text[0] && names[i + 1] == text[1] && names[i + 2] == text[2]) return true;
    return false;
}

bool IsMonth(std::string_view text) {
    return IsAbbreviation(text, "JanFebMarAprMayJunJulAugSepOctNovDec");
}

bool IsWeekday(std::string_view text) {
    return IsAbbreviation(text, "SunMonTueWedThuFriSat");
}

// Whether a rule has the usual shape, whose date the reading's check always works out: DDMmm,
// FirstWwwMmm, FirstWwwAfterDDMmm or LastWwwMmm, then "@" and a time of day of one or two digit
// hours, minutes and seconds, perhaps followed by "(UTC)".
bool PlainRule(std::string_view rule) {
    if (rule.ends_with("(UTC)")) rule.remove_suffix(5);
    const std::size_t at = rule.find('@');
    if (at == std::string_view::npos) return false;
    int digits = 0, colons = 0;
    for (const char c : rule.substr(at + 1)) {
        if (c >= '0' && c <= '9') {
            if (++digits > 2) return false;
        } else if (c == ':' && digits > 0 && colons < 2) {
            ++colons;
            digits = 0;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    std::string_view day = rule.substr(0, at);
    const auto twoDigits = [](std::string_view s) {
        return s.size() >= 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
    };
    if (day.starts_with("Last") || day.starts_with("First")) {
        day.remove_prefix(day[0] == 'L' ? 4 : 5);
        if (day.size() < 3 || !IsWeekday(day.substr(0, 3))) return false;
        day.remove_prefix(3);
        if (rule[0] == 'F' && day.starts_with("After")) {
            day.remove_prefix(5);
            if (!twoDigits(day)) return false;
            day.remove_prefix(2);
        }
    } else {
        if (!twoDigits(day)) return false;
        day.remove_prefix(2);
    }
    return IsMonth(day);
}

// Calls `f` with each line of `text` as ReadTableLines cuts it: ended by LF or CR LF, the line
// end left off.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        f(text.substr(start, stop - start));
        start = end + 1;
    }
}

// A table file mapped into memory, read-only; the pages come from the file cache as they are,
// without being copied. Chronivo replaces its tables by renaming a new file over the old one,
// which leaves a mapping of the old one intact.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (data_ != nullptr) ::munmap(data_, size_);
    }

    // False for anything but a regular file of at most `maxBytes` bytes that can be mapped.
    bool Map(const std::filesystem::path& path, std::size_t maxBytes) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return false;
        struct stat info {};
        bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
                  static_cast<std::uint64_t>(info.st_size) <= maxBytes;
        if (ok && info.st_size > 0) {
            size_ = static_cast<std::size_t>(info.st_size);
            void* data = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            ok = data != MAP_FAILED;
            if (ok) data_ = data;
        }
        ::close(fd);
        return ok;
    }
    std::string_view Text() const {
        return data_ == nullptr ? std::string_view()
                                : std::string_view(static_cast<const char*>(data_), size_);
    }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

// The text of a table file, when ReadTableLines would give its lines unchanged: UTF-8 (a
// byte-order mark left off) without control characters other than TAB and line ends. Anything
// else is left to the whole reading, which refuses or converts it.
std::optional<std::string_view> ReadPlainTable(const std::filesystem::path& path,
                                               MappedFile& file) {
    if (!file.Map(path, kMaxTextFileBytes)) return std::nullopt;
    std::string_view text = file.Text();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::string_view all = text;
    for (std::size_t i = 0; i < all.size();) {
        // Eight bytes at a time up to the next one that is not printable ASCII (the lowest
        // byte of the word is the first on a little-endian machine).
        if (std::endian::native == std::endian::little && i + 8 <= all.size()) {
            std::uint64_t word;
            std::memcpy(&word, all.data() + i, 8);
            constexpr std::uint64_t kHigh = 0x8080808080808080u;
            const std::uint64_t special =
                (word & kHigh) | ((word - 0x2020202020202020u) & ~word & kHigh);
            if (special == 0) {
                i += 8;
                continue;
            }
            i += static_cast<std::size_t>(std::countr_zero(special) / 8);
        }
        const auto c = static_cast<unsigned char>(all[i]);
        if (c >= 0x80) {
            if (NextCodePoint(all, i) < 0) return std::nullopt;
        } else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            return std::nullopt;
        } else {
            ++i;
        }
    }
    return text;
}

// The zones of the city list (each "@ " line with the alias lines after it, as text) and
// the zone of each wanted name: the zone of the place a lookup of that name finds, the first in
// the file, or -1 when there is none.
struct CityZones {
    std::vector<std::string_view> zones;
    std::unordered_map<std::string_view, int> zoneOf;

    int ZoneOf(std::string_view name) const {
        const auto it = zoneOf.find(name);
        return it == zoneOf.end() ? -1 : it->second;
    }
    void Want(std::string_view name) {
        zoneOf.emplace(name, -1);
        if (name.size() >= 2) mayWant[Sieve(name.size(), name)] = true;
    }
    // False for most names not wanted, at a fraction of a lookup's cost: the name's length and
    // its last two characters, which are those of `tail`.
    bool MayWant(std::size_t size, std::string_view tail) const {
        return tail.size() < 2 || mayWant[Sieve(size, tail)];
    }

private:
    static std::size_t Sieve(std::size_t size, std::string_view tail) {
        return (size * 131 + static_cast<unsigned char>(tail.back()) * 31 +
                static_cast<unsigned char>(tail[tail.size() - 2])) %
               kSieveSize;
    }
    static constexpr std::size_t kSieveSize = 1 << 14;
    std::vector<bool> mayWant = std::vector<bool>(kSieveSize);
};

// False where CityTable::ReadCountryListFromLines would refuse the list.
bool CutCityList(std::string_view text, CityZones& out) {
    std::string name;
    std::size_t countryLength = 0;  // of the current zone's country part, in `name`
    std::size_t places = 0;
    bool refused = false;
    ForEachLine(text, [&](std::string_view raw) {
        const bool distinct = raw.size() >= 2 && raw[0] == '@' && raw[1] == ' ';
        const bool blank =
            raw.empty() || (raw[0] == ' ' && raw.find_first_not_of(' ') == std::string_view::npos);
        if (refused || (!distinct && (out.zones.empty() || blank))) return;
        if (++places > static_cast<std::size_t>(CityTable::kCapacity) ||
            (distinct && raw.size() < 6)) {
            refused = true;
            return;
        }
        if (distinct) {
            const std::string_view own = raw.substr(2, raw.size() - 6);
            const std::size_t comma = own.find(',');
            countryLength = comma == std::string_view::npos ? own.size() : comma + 1;
            out.zones.push_back(raw);
            if (!out.MayWant(own.size(), own)) return;
            name.assign(own);
        } else {
            out.zones.back() = std::string_view(
                out.zones.back().data(),
                static_cast<std::size_t>(raw.data() + raw.size() - out.zones.back().data()));
            // The name is the country part, a blank and the line.
            if (!out.MayWant(countryLength + 1 + raw.size(), raw)) return;
            const std::string_view country = out.zones.back().substr(2, countryLength);
            name.assign(country);
            name += ' ';
            name += raw;
        }
        const auto it = out.zoneOf.find(name);
        if (it != out.zoneOf.end() && it->second < 0)
            it->second = static_cast<int>(out.zones.size()) - 1;
    });
    return !refused;
}

// A stretch of Historic.txt: a rule block or a place's header with the data lines after it (and
// any blank or comment lines among them), or a link line.
struct Section {
    enum class Kind { Rule, Place, Link } kind;
    std::string_view name;  // the rule block's or the place's name; place A of a link
    std::string_view linkTarget;
    std::string_view text;  // from the header line to the end of the last data line
};

// Whether the reading keeps a line of Historic.txt.
bool IsKept(std::string_view line) {
    if (line.empty() || line[0] == '#') return false;
    return (line[0] != ' ' && line[0] != '\t') || !TrimBlanksAndTabs(line).empty();
}

// Historic.txt cut into sections. False where HistoricTable::ReadHistoric would stop the program:
// too many lines or rule blocks, or a rule time that cannot be read. Data lines before the first
// section belong to no place and are left out.
bool CutHistoric(std::string_view text, SerialDate now, std::vector<Section>& out) {
    int kept = 0, rules = 0;
    bool refused = false;
    std::unordered_set<std::string_view> goodRules;
    ForEachLine(text, [&](std::string_view raw) {
        if (refused || !IsKept(raw)) return;
        if (++kept > HistoricTable::kLineCapacity) {
            refused = true;
        } else if (raw.starts_with("Rule ")) {
            if (++rules > HistoricTable::kRuleCapacity) refused = true;
            out.push_back({Section::Kind::Rule, TrimBlanksAndTabs(raw.substr(5)), {}, raw});
        } else if (IsDataLine(raw)) {
            // Data lines after a link line belong to no place.
            if (out.empty() || out.back().kind == Section::Kind::Link) return;
            Section& section = out.back();
            section.text = std::string_view(
                section.text.data(),
                static_cast<std::size_t>(raw.data() + raw.size() - section.text.data()));
            if (section.kind != Section::Kind::Rule || section.name.empty()) return;
            // The reading checks every rule's date in the year 2000; one that cannot be worked
            // out stops it, wherever it stands.
            const auto fields = SplitTabFields(raw);
            for (const std::string_view rule : {fields[1], fields[2]}) {
                if (rule == "@" || PlainRule(rule) || goodRules.contains(rule)) continue;
                SerialDate date = now;
                GetSpecificDate(date, 2000, historic_checks::ConvertSpecialRule(rule));
                goodRules.insert(rule);
            }
        } else if (raw.find("LinkTo") != std::string_view::npos) {
            const auto fields = SplitTabFields(raw);
            out.push_back({Section::Kind::Link, fields[0], fields[2], raw});
        } else {
            out.push_back({Section::Kind::Place, TrimBlanksAndTabs(raw), {}, raw});
        }
    });
    return !refused;
}

}  // namespace

bool LoadTablesForPlaces(World& world, const std::vector<std::string>& places) {
    try {
        const SerialDate now = world.Now ? world.Now() : world.StartupDate;
        MappedFile historicFile, cityFile;
        const std::optional<std::string_view> historicText =
            ReadPlainTable(world.TableFile("Historic.txt"), historicFile);
        std::vector<Section> sections;
        if (!historicText || !CutHistoric(*historicText, now, sections)) return false;

        // The names looked up: the places asked about, and those of every header and link.
        CityZones city;
        city.zoneOf.reserve(places.size() + 2 * sections.size());
        for (const std::string& place : places) city.Want(place);
        for (const Section& s : sections) {
            if (s.kind == Section::Kind::Rule) continue;
            city.Want(s.name);
            if (s.kind == Section::Kind::Link) city.Want(s.linkTarget);
        }
        const std::optional<std::string_view> cityText =
            ReadPlainTable(world.TableFile("city.txt"), cityFile);
        if (!cityText || !CutCityList(*cityText, city)) return false;

        // The zones of the places asked about, and of every place a link joins with them.
        std::vector<char> wanted(city.zones.size(), 0);
        for (const std::string& place : places) {
            const int zone = city.ZoneOf(place);
            if (zone < 0) return false;
            wanted[static_cast<std::size_t>(zone)] = 1;
        }
        std::vector<std::pair<int, int>> links;
        for (const Section& s : sections) {
            if (s.kind != Section::Kind::Link) continue;
            const int a = city.ZoneOf(s.name), b = city.ZoneOf(s.linkTarget);
            if (a >= 0 && b >= 0) links.emplace_back(a, b);
        }
        for (bool grown = true; grown;) {
            grown = false;
            for (const auto& [a, b] : links) {
                auto& wa = wanted[static_cast<std::size_t>(a)];
                auto& wb = wanted[static_cast<std::size_t>(b)];
                if (wa != wb) {
                    wa = wb = 1;
                    grown = true;
                }
            }
        }
        const auto isWanted = [&](std::string_view name) {
            const int zone = city.ZoneOf(name);
            return zone >= 0 && wanted[static_cast<std::size_t>(zone)];
        };

        // The places' entries and links in file order, then the rule blocks their zone lines
        // name (every block of each name, so that the last one is the same as in the whole
        // table).
        std::vector<char> keep(sections.size(), 0);
        std::unordered_set<std::string_view> ruleNames;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const Section& s = sections[i];
            if (s.kind == Section::Kind::Place && isWanted(s.name)) {
                keep[i] = 1;
                ForEachLine(s.text, [&](std::string_view line) {
                    if (!IsDataLine(line)) return;
                    const std::string_view rule = SplitTabFields(line)[1];
                    if (rule != "-") ruleNames.insert(rule);
                });
            } else if (s.kind == Section::Kind::Link) {
                keep[i] = isWanted(s.name) && isWanted(s.linkTarget);
            }
        }
        std::vector<std::string> historic;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const Section& s = sections[i];
            if (s.kind == Section::Kind::Rule) keep[i] = ruleNames.contains(s.name);
            if (!keep[i]) continue;
            ForEachLine(s.text, [&](std::string_view line) {
                if (IsKept(line)) historic.emplace_back(line);
            });
        }
        std::vector<std::string> cities;
        for (std::size_t z = 0; z < city.zones.size(); ++z)
            if (wanted[z])
                ForEachLine(city.zones[z],
                            [&](std::string_view line) { cities.emplace_back(line); });

        world.Cities.ReadCountryListFromLines(cities, &world.Flags);
        if (!world.Historic.ReadHistoric(historic, world.Cities, now).empty()) return false;
        for (const std::string& place : places) {
            const int index = world.Cities.GetCountryBinary(place);
            if (index == 0 || world.Cities.CityZoneLink(index) <= 0) return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace chronivo
