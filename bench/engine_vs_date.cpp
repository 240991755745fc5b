// Chronivo's engine side by side with Howard Hinnant's date library (on the system's zoneinfo),
// on the same 200 000 (place, instant) pairs 1970-2037 over every distinct place of the shipped
// tables that has an IANA zone, in table order. Prints the nanoseconds per conversion (medians
// of five alternating passes after one warm-up pass), their ratios, and the number of pairs
// where the two disagree on the total UTC offset. The passes are timed by the CPU time of the
// thread, so that other programs running on a shared machine do not count.

#include <date/tz.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/world.h"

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

std::vector<Pair> MakePairs(const World& world) {
    const auto ids = ZoneIds(std::filesystem::path(CHRONIVO_TABLES) / "zone-ids.txt");
    std::vector<std::pair<int, const date::time_zone*>> places;
    for (int i = 1; i <= world.Cities.CityCount(); ++i) {
        if (world.Cities.CityIsAlias(i) || world.Cities.CityZoneLink(i) <= 0) continue;
        const auto id = ids.find(std::string(world.Cities.Name(i)));
        if (id == ids.end()) continue;
        try {
            places.emplace_back(i, date::locate_zone(id->second));
        } catch (const std::exception&) {
        }
    }
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::int64_t> instant(
        SerialDate::Compose(1970, 1, 1).Seconds(), SerialDate::Compose(2038, 1, 1).Seconds() - 1);
    std::vector<Pair> pairs(kPairs);
    for (std::size_t k = 0; k < kPairs; ++k) {
        const auto& [city, zone] = places[k * places.size() / kPairs];
        Pair& p = pairs[k];
        p.City = city;
        p.Zone = zone;
        p.Utc = SerialDate::FromSeconds(instant(random));
        const auto info =
            zone->get_info(date::sys_seconds{std::chrono::seconds{p.Utc.Seconds() - kUnixEpoch}});
        p.Local = p.Utc.AddSeconds(info.offset.count());
    }
    return pairs;
}

template <class Work>
double NanosecondsPerPair(const std::vector<Pair>& pairs, Work work) {
    const auto start = Clock::now();
    for (const Pair& p : pairs) work(p);
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    return spent.count() / static_cast<double>(pairs.size());
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    World world;
    world.ProgramFolder = CHRONIVO_TABLES;
    world.StartupDate = kNow;
    world.Now = [] { return kNow; };
    world.LoadTables(World::HistoricErrorLog::Skip);
    const std::vector<Pair> pairs = MakePairs(world);

    std::int64_t sink = 0;
    const auto utcToLocal = [&](const Pair& p) {
        sink += world.GetLocalDate({p.City, p.Utc, false, false, false}).LocalTime.Seconds();
    };
    const auto dateGetInfo = [&](const Pair& p) {
        sink +=
            p.Zone->get_info(date::sys_seconds{std::chrono::seconds{p.Utc.Seconds() - kUnixEpoch}})
                .offset.count();
    };
    const auto localToUtc = [&](const Pair& p) {
        sink += world.GetLocalDate({p.City, p.Local, true, false, false}).UtcTime.Seconds();
    };
    const auto dateZoned = [&](const Pair& p) {
        const date::local_seconds local{std::chrono::seconds{p.Local.Seconds() - kUnixEpoch}};
        sink += date::zoned_time<std::chrono::seconds>(p.Zone, local, date::choose::earliest)
                    .get_sys_time()
                    .time_since_epoch()
                    .count();
    };

    std::size_t mismatches = 0;
    for (const Pair& p : pairs) {
        const LocalDate d = world.GetLocalDate({p.City, p.Utc, false, false, false});
        mismatches += d.LocalTime != p.Local;
        dateZoned(p);
        localToUtc(p);
    }

    std::vector<double> ours, theirs, oursLocal, theirsLocal;
    for (int pass = 0; pass < kPasses; ++pass) {
        ours.push_back(NanosecondsPerPair(pairs, utcToLocal));
        theirs.push_back(NanosecondsPerPair(pairs, dateGetInfo));
        oursLocal.push_back(NanosecondsPerPair(pairs, localToUtc));
        theirsLocal.push_back(NanosecondsPerPair(pairs, dateZoned));
    }
    const double utc = Median(ours), info = Median(theirs);
    const double local = Median(oursLocal), zoned = Median(theirsLocal);
    std::printf("utc_to_local_ns=%.1f\n", utc);
    std::printf("date_get_info_ns=%.1f\n", info);
    std::printf("utc_to_local_ratio=%.2f\n", utc / info);
    std::printf("local_to_utc_ns=%.1f\n", local);
    std::printf("date_zoned_ns=%.1f\n", zoned);
    std::printf("local_to_utc_ratio=%.2f\n", local / zoned);
    std::printf("mismatches=%zu\n", mismatches);
    return sink == 42 ? 1 : 0;
}
