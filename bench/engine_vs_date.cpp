// Chronivo's engine side by side with Howard Hinnant's date library, both on the same tz release:
// date reads the tz source pinned in datagen/tzdata, compiled with zic into a temporary folder
// when the benchmark starts, never the machine's own zoneinfo.
//
// The questions are 200 000 (place, instant) pairs 1970-2037 over every distinct place of the
// shipped tables that has an IANA zone, in table order, no instant twice for a place. Each pass
// times, on the CPU time of this thread (other programs on a shared machine do not count):
//   - cold: a World just read from the tables, asked each pair once from UTC (a batch of
//     distinct instants: nothing kept from an earlier answer, lazily built data included);
//   - warm: the same World asked the same pairs again (a ticking clock: answers kept);
//   - local: the same World asked each pair's local time;
//   - date's get_info and zoned_time on the same pairs.
// The five passes alternate; the figures are medians. Before them every pair is checked once
// against date on a fresh World: the local time, the DST mark (where the zone has no negative
// DST near the instant: the tables say such periods as positive DST of a lower standard offset)
// and the way back from local time, for a repeated hour both ways.
//
// Last, the memory a World keeps for its answers (rule walks, zone lines, answers kept from
// UTC) once every place has been asked about every week 1970-2037, and once every place is
// compiled over those years (every stretch of one answer kept), as the heap in use grows.
//
// Prints one line of key=value pairs.

#include <date/tz.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/world.h"

extern char** environ;

namespace {

using namespace chronivo;

// The CPU time this thread has used.
struct Clock {
    static std::chrono::nanoseconds now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }
};

constexpr std::size_t kPairs = 200000;
constexpr int kPasses = 5;
const SerialDate kNow = SerialDate::Compose(2026, 12, 13, 12, 0, 0);
// 1970-01-01 00:00 as a SerialDate, to turn its seconds into Unix seconds.
const std::int64_t kUnixEpoch = SerialDate::Compose(1970, 1, 1).Seconds();

// The pinned tz source compiled with zic, removed again at the end.
class PinnedZones {
public:
    PinnedZones() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chronivo-bench-zoneinfo-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        folder_ = pattern;
        const std::string source =
            (std::filesystem::path(CHRONIVO_TZ_SOURCE) / "tzdata.zi").string();
        std::vector<std::string> args = {CHRONIVO_ZIC, "-d", folder_.string(), source};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
            waitpid(pid, &status, 0);
        ok_ = status == 0 && std::filesystem::exists(folder_ / "Etc" / "UTC");
    }
    ~PinnedZones() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    bool Ok() const { return ok_; }

    // A zone of the compiled folder, or null. date (built on the system's zoneinfo) reads a zone
    // by its name below its zoneinfo folder; a name that climbs out of it to the root and down
    // into the compiled folder makes it read the pinned file instead. The zone is never freed:
    // date's header leaves its parts incomplete, and the process ends after the passes.
    const date::time_zone* Zone(const std::string& id) const {
        const std::filesystem::path file = folder_ / id;
        if (!std::filesystem::is_regular_file(file)) return nullptr;
        std::string name;
        for (int i = 0; i < 16; ++i) name += "../";
        name += file.relative_path().string();
        try {
            auto* zone = new date::time_zone(name, date::detail::undocumented{});
            zone->get_info(date::sys_seconds{});  // reads the file now, outside the timings
            return zone;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

private:
    std::filesystem::path folder_;
    bool ok_ = false;
};

struct Pair {
    int City = 0;
    const date::time_zone* Zone = nullptr;
    SerialDate Utc;
    SerialDate Local;  // the local time at Utc, as date gives it
};

std::unordered_map<std::string, std::string> ZoneIds(const std::filesystem::path& file) {
    std::unordered_map<std::string, std::string> ids;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        ids.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return ids;
}

date::sys_seconds Sys(SerialDate utc) {
    return date::sys_seconds{std::chrono::seconds{utc.Seconds() - kUnixEpoch}};
}
date::local_seconds Local(SerialDate local) {
    return date::local_seconds{std::chrono::seconds{local.Seconds() - kUnixEpoch}};
}
SerialDate FromSys(date::sys_seconds t) {
    return SerialDate::FromSeconds(t.time_since_epoch().count() + kUnixEpoch);
}

void LoadWorld(World& world) {
    world.ProgramFolder = CHRONIVO_TABLES;
    world.StartupDate = kNow;
    world.Now = [] { return kNow; };
    world.LoadTables(World::HistoricErrorLog::Skip);
}

std::vector<Pair> MakePairs(const World& world, const PinnedZones& pinned,
                            std::vector<const date::time_zone*>& zones) {
    const auto ids = ZoneIds(std::filesystem::path(CHRONIVO_TABLES) / "zone-ids.txt");
    std::vector<std::pair<int, const date::time_zone*>> places;
    for (int i = 1; i <= world.Cities.CityCount(); ++i) {
        if (world.Cities.CityIsAlias(i) || world.Cities.CityZoneLink(i) <= 0) continue;
        const auto id = ids.find(std::string(world.Cities.Name(i)));
        if (id == ids.end()) continue;
        if (const date::time_zone* zone = pinned.Zone(id->second)) {
            places.emplace_back(i, zone);
            zones.push_back(zone);
        }
    }
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::int64_t> instant(
        SerialDate::Compose(1970, 1, 1).Seconds(), SerialDate::Compose(2038, 1, 1).Seconds() - 1);
    std::vector<Pair> pairs(kPairs);
    std::unordered_set<std::int64_t> asked;  // the instants of the current place
    int lastCity = 0;
    for (std::size_t k = 0; k < kPairs; ++k) {
        const auto& [city, zone] = places[k * places.size() / kPairs];
        if (city != lastCity) asked.clear();
        lastCity = city;
        Pair& p = pairs[k];
        p.City = city;
        p.Zone = zone;
        do p.Utc = SerialDate::FromSeconds(instant(random));
        while (!asked.insert(p.Utc.Seconds()).second);
        p.Local = p.Utc.AddSeconds(zone->get_info(Sys(p.Utc)).offset.count());
    }
    return pairs;
}

// Whether a period of a zone is DST below the standard time beside it (Dublin's winter).
bool NegativeDst(const date::time_zone& zone, const date::sys_info& info) {
    if (info.save == std::chrono::minutes{0}) return false;
    const auto before = zone.get_info(info.begin - std::chrono::seconds{1});
    const auto after = zone.get_info(info.end);
    return (before.save == std::chrono::minutes{0} && info.offset < before.offset) ||
           (after.save == std::chrono::minutes{0} && info.offset < after.offset);
}

struct Check {
    std::size_t LocalTimes = 0, DstMarks = 0, FromLocal = 0, MarksNotCompared = 0;
};

// Every pair once against date, on a World that has answered nothing yet.
Check CheckPairs(World& world, const std::vector<Pair>& pairs) {
    Check c;
    for (const Pair& p : pairs) {
        const LocalDate d = world.GetLocalDate({p.City, p.Utc, false, false, false});
        c.LocalTimes += d.LocalTime != p.Local;

        const date::sys_info info = p.Zone->get_info(Sys(p.Utc));
        const bool negative =
            NegativeDst(*p.Zone, info) ||
            NegativeDst(*p.Zone, p.Zone->get_info(info.begin - std::chrono::seconds{1})) ||
            NegativeDst(*p.Zone, p.Zone->get_info(info.end));
        if (negative)
            ++c.MarksNotCompared;
        else
            c.DstMarks += (d.DstAmount != 0) != (info.save != std::chrono::minutes{0});

        const date::local_info reading = p.Zone->get_info(Local(p.Local));
        const SerialDate earliest = FromSys(
            date::zoned_time<std::chrono::seconds>(p.Zone, Local(p.Local), date::choose::earliest)
                .get_sys_time());
        const SerialDate latest = FromSys(
            date::zoned_time<std::chrono::seconds>(p.Zone, Local(p.Local), date::choose::latest)
                .get_sys_time());
        const LocalDate asDst = world.GetLocalDate({p.City, p.Local, true, false, true});
        const LocalDate asStd = world.GetLocalDate({p.City, p.Local, true, false, false});
        const LocalTimeKind kind = reading.result == date::local_info::ambiguous
                                       ? LocalTimeKind::Ambiguous
                                       : LocalTimeKind::Unique;
        c.FromLocal +=
            asDst.UtcTime != earliest || asStd.UtcTime != latest || asStd.Reading.Kind != kind;
    }
    return c;
}

template <class Work>
double NanosecondsPerPair(const std::vector<Pair>& pairs, Work work) {
    const auto start = Clock::now();
    for (const Pair& p : pairs) work(p);
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    return spent.count() / static_cast<double>(pairs.size());
}

// Bytes of the heap in use.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// The heap a World takes for what it keeps once every place has been asked about every week.
double KeptMegabytes(const std::vector<Pair>& pairs, std::int64_t& sink) {
    World world;
    LoadWorld(world);
    std::vector<int> places;
    for (const Pair& p : pairs)
        if (places.empty() || places.back() != p.City) places.push_back(p.City);
    const std::size_t before = HeapInUse();
    const std::int64_t week = 7 * 86400;
    for (const int city : places)
        for (std::int64_t t = SerialDate::Compose(1970, 1, 1).Seconds();
             t < SerialDate::Compose(2038, 1, 1).Seconds(); t += week)
            sink += world.GetLocalDate({city, SerialDate::FromSeconds(t), false, false, false})
                        .LocalTime.Seconds();
    return static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
}

// The heap a World takes once every place is compiled from 1970 to 2037: every stretch of UTC
// over which a place's answer holds, met by walking from each stretch's end to the next.
double CompiledMegabytes(const std::vector<Pair>& pairs) {
    World world;
    LoadWorld(world);
    std::vector<int> places;
    for (const Pair& p : pairs)
        if (places.empty() || places.back() != p.City) places.push_back(p.City);
    const std::size_t before = HeapInUse();
    const std::int64_t end = SerialDate::Compose(2038, 1, 1).Seconds();
    for (const int city : places) {
        std::int64_t t = SerialDate::Compose(1970, 1, 1).Seconds();
        while (t < end) {
            const std::optional<std::int64_t> next =
                world.AnswerHoldsUntil(city, SerialDate::FromSeconds(t));
            if (!next || *next <= t) break;
            t = *next;
        }
    }
    return static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    const PinnedZones pinned;
    if (!pinned.Ok()) {
        std::fprintf(stderr, "engine_vs_date: %s could not compile %s/tzdata.zi\n", CHRONIVO_ZIC,
                     CHRONIVO_TZ_SOURCE);
        return 1;
    }
    std::vector<const date::time_zone*> zones;
    std::vector<Pair> pairs;
    Check check;
    {
        World world;
        LoadWorld(world);
        pairs = MakePairs(world, pinned, zones);
        check = CheckPairs(world, pairs);
    }

    std::int64_t sink = 0;
    const auto dateGetInfo = [&](const Pair& p) {
        sink += p.Zone->get_info(Sys(p.Utc)).offset.count();
    };
    const auto dateZoned = [&](const Pair& p) {
        sink += date::zoned_time<std::chrono::seconds>(p.Zone, Local(p.Local), date::choose::latest)
                    .get_sys_time()
                    .time_since_epoch()
                    .count();
    };

    std::vector<double> cold, warm, info, local, zoned;
    for (int pass = 0; pass < kPasses; ++pass) {
        World world;
        LoadWorld(world);
        const auto utcToLocal = [&](const Pair& p) {
            sink += world.GetLocalDate({p.City, p.Utc, false, false, false}).LocalTime.Seconds();
        };
        const auto localToUtc = [&](const Pair& p) {
            sink += world.GetLocalDate({p.City, p.Local, true, false, false}).UtcTime.Seconds();
        };
        info.push_back(NanosecondsPerPair(pairs, dateGetInfo));
        cold.push_back(NanosecondsPerPair(pairs, utcToLocal));
        warm.push_back(NanosecondsPerPair(pairs, utcToLocal));
        zoned.push_back(NanosecondsPerPair(pairs, dateZoned));
        local.push_back(NanosecondsPerPair(pairs, localToUtc));
    }
    const double keptMb = KeptMegabytes(pairs, sink);
    const double compiledMb = CompiledMegabytes(pairs);
    const double coldNs = Median(cold), warmNs = Median(warm), infoNs = Median(info);
    const double localNs = Median(local), zonedNs = Median(zoned);
    std::printf(
        "cold_utc_to_local_ratio=%.2f warm_utc_to_local_ratio=%.2f local_to_utc_ratio=%.2f "
        "mismatches=%zu cold_utc_to_local_ns=%.1f warm_utc_to_local_ns=%.1f "
        "date_get_info_ns=%.1f local_to_utc_ns=%.1f date_zoned_ns=%.1f "
        "local_time_mismatches=%zu dst_mark_mismatches=%zu from_local_mismatches=%zu "
        "dst_marks_not_compared=%zu pairs=%zu places=%zu kept_mb_every_place_weekly=%.1f "
        "compiled_mb_every_place_1970_2037=%.1f\n",
        coldNs / infoNs, warmNs / infoNs, localNs / zonedNs,
        check.LocalTimes + check.DstMarks + check.FromLocal, coldNs, warmNs, infoNs, localNs,
        zonedNs, check.LocalTimes, check.DstMarks, check.FromLocal, check.MarksNotCompared,
        pairs.size(), zones.size(), keptMb, compiledMb);
    return sink == 42 ? 1 : 0;
}
