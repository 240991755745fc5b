// The historic report of every place of the zone-id map against the tz source pinned in datagen/,
// compiled with zic: from 1800 to the report's end, its pairs of lines are exactly the instants at
// which the IANA zone's UTC offset changes, the local times of each pair one clock change apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "engine/world.h"
#include "pinned_zoneinfo.h"
#include "reports/history_report.h"
#include "reports/yearly_report.h"
#include "support/fixture_world.h"
#include "tables/shipped_tables.h"

namespace {

using namespace chronivo;

// The UTC offsets of a compiled zone (TZif version 2 or later) and the instants they change.
struct ZoneOffsets {
    std::vector<std::int64_t> times;  // seconds since 1970
    std::vector<std::int32_t> after;  // offset from each instant on
    std::int32_t initial = 0;

    static std::optional<ZoneOffsets> Read(const std::string& id) {
        std::ifstream in(proof::Pinned().folder / id, std::ios::binary);
        const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (d.size() < 44 || d.compare(0, 4, "TZif") != 0 || d[4] < '2') return std::nullopt;
        const auto be = [&](std::size_t at, int bytes) {
            std::int64_t v = static_cast<signed char>(d[at]);
            for (int i = 1; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
            return v;
        };
        std::int64_t c[6];
        const auto counts = [&](std::size_t at) {
            for (int i = 0; i < 6; ++i) c[i] = be(at + 20 + 4 * i, 4);
        };
        counts(0);
        const std::size_t v2 = 44 + c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0];
        counts(v2);
        std::size_t at = v2 + 44;
        std::vector<std::int64_t> times;
        std::vector<int> index;
        for (std::int64_t i = 0; i < c[3]; ++i, at += 8) times.push_back(be(at, 8));
        for (std::int64_t i = 0; i < c[3]; ++i, ++at)
            index.push_back(static_cast<unsigned char>(d[at]));
        std::vector<std::int32_t> offsets;
        for (std::int64_t i = 0; i < c[4]; ++i, at += 6)
            offsets.push_back(static_cast<std::int32_t>(be(at, 4)));
        if (offsets.empty()) return std::nullopt;
        ZoneOffsets z;
        z.initial = offsets[0];
        std::int32_t current = z.initial;
        for (std::size_t i = 0; i < times.size(); ++i) {
            const std::int32_t next = offsets[static_cast<std::size_t>(index[i])];
            if (next == current) continue;  // only the name or the DST flag changed
            z.times.push_back(times[i]);
            z.after.push_back(next);
            current = next;
        }
        return z;
    }
};

TEST(HistoryReportProof, EveryPlaceMatchesZoneinfo) {
    ASSERT_TRUE(proof::ReadyToProve(test::kShippedTables));

    World world;
    world.ProgramFolder = test::kShippedTables;
    const SerialDate now = SerialDate::Compose(2026, 1, 1);
    test::LoadTablesAt(world, test::kShippedTables, now);
    // The report's columns as plain instants: "UTC|local".
    world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss|", 2);
    world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss", 3);

    // One place per IANA zone.
    std::map<std::string, int> placeOfZone;
    std::ifstream in(test::kShippedTables / "zone-ids.txt");
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        const int city = world.Cities.GetCountryBinary(line.substr(0, tab));
        if (city != 0 && !world.Cities.CityIsAlias(city))
            placeOfZone.try_emplace(line.substr(tab + 1), city);
    }
    ASSERT_FALSE(placeOfZone.empty());

    const SerialDate from = SerialDate::Compose(1800, 1, 1), to = SerialDate::Compose(2027, 1, 1);
    int failures = 0;
    std::size_t compared = 0;
    std::ostringstream examples;
    const auto fail = [&](const std::string& what) {
        if (++failures <= 20) examples << "  " << what << "\n";
    };
    for (const auto& [zoneId, city] : placeOfZone) {
        const auto zone = ZoneOffsets::Read(zoneId);
        ASSERT_TRUE(zone) << zoneId;
        const std::string place(world.Cities.Name(city));
        const ReportLines lines = PrintHistory(world, city, now);
        ASSERT_EQ(lines.size() % 2, 0u) << place;

        std::set<std::int64_t> reported;
        for (std::size_t i = 0; i < lines.size(); i += 2) {
            SerialDate utc[2], local[2];
            for (int k = 0; k < 2; ++k) {
                const std::string& line = lines[i + static_cast<std::size_t>(k)];
                const auto bar = line.find('|');
                ASSERT_TRUE(bar != std::string::npos && ParseIsoText(line.substr(0, bar), utc[k]) &&
                            ParseIsoText(line.substr(bar + 1), local[k]))
                    << place << ": " << line;
            }
            ASSERT_EQ(utc[1].Seconds() - utc[0].Seconds(), 1) << place << " line " << i;
            if (utc[1] < from || !(utc[1] < to)) continue;
            const std::int64_t t = utc[1].Seconds() - test::kUnixEpoch;
            const std::int64_t jump = local[1].Seconds() - local[0].Seconds() - 1;
            if (jump == 0) continue;  // only the zone's name changed
            reported.insert(t);
            // Each line's local time is UTC plus the zone's offset on its side of the change.
            const auto offsetAt = [&](std::int64_t s) {
                std::int32_t o = zone->initial;
                for (std::size_t k = 0; k < zone->times.size() && zone->times[k] <= s; ++k)
                    o = zone->after[k];
                return o;
            };
            if (local[1].Seconds() - utc[1].Seconds() != offsetAt(t) ||
                local[0].Seconds() - utc[0].Seconds() != offsetAt(t - 1))
                fail(place + " " + utc[1].ToIsoText() + ": local times " + local[0].ToIsoText() +
                     " / " + local[1].ToIsoText() + " are not IANA's");
        }
        compared += reported.size();
        std::set<std::int64_t> iana;
        for (const std::int64_t t : zone->times)
            if (t >= from.Seconds() - test::kUnixEpoch && t < to.Seconds() - test::kUnixEpoch)
                iana.insert(t);
        for (const std::int64_t t : iana)
            if (!reported.count(t))
                fail(place + " (" + zoneId + ") misses " +
                     SerialDate::FromSeconds(t + test::kUnixEpoch).ToIsoText());
        for (const std::int64_t t : reported)
            if (!iana.count(t))
                fail(place + " (" + zoneId + ") reports " +
                     SerialDate::FromSeconds(t + test::kUnixEpoch).ToIsoText());
    }
    std::cout << "[ proof    ] historic report of " << placeOfZone.size() << " zones against tz "
              << proof::Pinned().release << ": " << compared
              << " clock changes from 1800 to 2026\n";
    EXPECT_GT(compared, 1000u);
    EXPECT_EQ(failures, 0) << "first disagreements:\n" << examples.str();
}

// The yearly report of a year lists, in UTC order, places whose IANA zones change at its
// instants, and for every change of a mapped IANA zone in that year (instant, offset before and
// after) a place whose zone makes that very change: zones of one country changing at one instant
// by different amounts are each listed.
TEST(HistoryReportProof, YearlyReportMatchesZoneinfo) {
    ASSERT_TRUE(proof::ReadyToProve(test::kShippedTables));
    World world;
    const SerialDate now = SerialDate::Compose(2026, 1, 1);
    test::LoadTablesAt(world, test::kShippedTables, now);
    world.FillZoneColumns();
    // The own place's line after each change is then the change's UTC instant.
    world.Entries[kOwnEntry].EntryCity = world.Cities.GetCountryBinary("GMT (UTC)");
    world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss", 1);

    std::map<std::string, std::string> zoneOfPlace;
    std::map<std::string, ZoneOffsets> zones;
    std::ifstream in(test::kShippedTables / "zone-ids.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# links", 0) == 0) break;
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        const int city = world.Cities.GetCountryBinary(line.substr(0, tab));
        if (city == 0 || world.Cities.CityIsAlias(city)) continue;
        const std::string id = line.substr(tab + 1);
        zoneOfPlace[line.substr(0, tab)] = id;
        if (zones.count(id)) continue;
        auto zone = ZoneOffsets::Read(id);
        ASSERT_TRUE(zone) << id;
        zones.emplace(id, std::move(*zone));
    }
    // A zone's change at an instant: the offsets before and after ("" when it has none there).
    const auto changeOf = [&](const ZoneOffsets& z, std::int64_t t) -> std::string {
        for (std::size_t k = 0; k < z.times.size(); ++k)
            if (z.times[k] == t)
                return std::to_string(k ? z.after[k - 1] : z.initial) + ">" +
                       std::to_string(z.after[k]);
        return "";
    };

    for (const int year : {1944, 1945, 1996, 2011, 2014, 2016, 2024, 2026, 2037}) {
        const std::int64_t from = SerialDate::Compose(year, 1, 1).Seconds() - test::kUnixEpoch;
        const std::int64_t to = SerialDate::Compose(year + 1, 1, 1).Seconds() - test::kUnixEpoch;
        // Each change of the year: instant and offsets, as IANA has them for some zone ...
        std::set<std::string> iana;
        for (const auto& [id, z] : zones)
            for (const std::int64_t t : z.times)
                if (t >= from && t < to)
                    iana.insert(SerialDate::FromSeconds(t + test::kUnixEpoch).ToIsoText() + " " +
                                changeOf(z, t));

        // ... and as the zones of the places the report lists have them at its instants.
        const ReportLines lines = MakeYearlyReport(world, std::to_string(year), now).Lines;
        std::vector<std::string> instants;
        std::set<std::string> reported;
        std::string place;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (!line.empty() && line[0] == '(') {
                const std::string named = line.substr(0, line.rfind(" is "));
                place = named.substr(named.find(") ") + 2);
                place = place.substr(0, place.rfind(" (GMT"));
            } else if (line == "GMT (UTC) (GMT+0)") {
                instants.push_back(lines[i + 1]);
                SerialDate t;
                ASSERT_TRUE(ParseIsoText(lines[i + 1], t)) << lines[i + 1];
                const auto zone = zoneOfPlace.find(place);
                ASSERT_NE(zone, zoneOfPlace.end()) << place;
                const std::string change =
                    changeOf(zones.at(zone->second), t.Seconds() - test::kUnixEpoch);
                EXPECT_NE(change, "") << year << " reports " << place << " at " << lines[i + 1];
                reported.insert(lines[i + 1] + " " + change);
            }
        }
        EXPECT_TRUE(std::is_sorted(instants.begin(), instants.end())) << year;
        for (const std::string& c : iana) EXPECT_TRUE(reported.count(c)) << year << " misses " << c;
    }
}

// The historic report of every zone of the shipped tables against the engine's own conversions,
// read every 12 hours from 1800 on: each change of the UTC offset they show, narrowed down to its
// second, is in the report.
TEST(HistoryReportProof, EveryOffsetChangeTheEngineShowsIsReported) {
    World world;
    const SerialDate now = SerialDate::Compose(2026, 1, 1);
    test::LoadTablesAt(world, test::kShippedTables, now);
    world.Formats.ParseTimeFormat("YYYY-MM-DD hh:mm:ss", 2);
    world.Formats.ParseTimeFormat("", 3);

    const auto offset = [&](int city, std::int64_t t) {
        const LocalDate d =
            world.GetLocalDate({city, SerialDate::FromSeconds(t), false, false, false});
        return d.LocalTime.Seconds() - t;
    };
    const std::int64_t from = SerialDate::Compose(1800, 1, 1).Seconds();
    const std::int64_t to = SerialDate::Compose(2027, 1, 1).Seconds();
    constexpr std::int64_t kStep = 12 * 3600;
    std::set<int> zones;
    std::size_t changes = 0;
    int failures = 0;
    std::ostringstream examples;
    for (int city = 1; city <= world.Cities.CityCount(); ++city) {
        if (world.Cities.CityIsAlias(city) || !zones.insert(world.Cities.CityZoneLink(city)).second)
            continue;
        std::set<std::string> reported;
        for (const std::string& line : PrintHistory(world, city, now))
            reported.insert(line.substr(0, 19));
        std::int64_t before = offset(city, from);
        for (std::int64_t t = from + kStep; t < to; t += kStep) {
            const std::int64_t after = offset(city, t);
            if (after == before) continue;
            std::int64_t same = t - kStep, differs = t;
            while (differs - same > 1) {
                const std::int64_t mid = same + (differs - same) / 2;
                (offset(city, mid) == before ? same : differs) = mid;
            }
            ++changes;
            const std::string instant = SerialDate::FromSeconds(differs).ToIsoText();
            if (!reported.count(instant) && ++failures <= 20)
                examples << "  " << world.Cities.Name(city) << " misses " << instant << "\n";
            before = after;
        }
    }
    std::cout << "[ proof    ] " << changes << " offset changes of " << zones.size()
              << " zones from 1800 to 2026 in their historic reports\n";
    EXPECT_GT(changes, 10000u);
    EXPECT_EQ(failures, 0) << "first misses:\n" << examples.str();
}

// Rules that run on without end hold in every year the program takes.
TEST(HistoryReportProof, OpenEndedRulesHoldToTheLastYear) {
    World world;
    const SerialDate now = SerialDate::Compose(2026, 1, 1);
    test::LoadTablesAt(world, test::kShippedTables, now);
    struct Case {
        const char* place;
        int year, month;
        double hours;
    };
    const Case cases[] = {
        {"Australia - New South Wales, Sydney", 9999, 7, 10},
        {"Australia - New South Wales, Sydney", 9999, 1, 11},
        {"Australia - New South Wales, Sydney", 3000, 7, 10},
        {"USA - New York, New York", 3000, 7, -4},
        {"USA - New York, New York", 9999, 7, -4},
        {"USA - New York, New York", 9999, 1, -5},
        {"Germany, Berlin", 9999, 7, 2},
        {"Germany, Berlin", 9999, 12, 1},
    };
    for (const Case& c : cases) {
        const int city = world.Cities.GetCountryBinary(c.place);
        ASSERT_NE(city, 0) << c.place;
        const LocalDate d = world.GetLocalDate(
            {city, SerialDate::Compose(c.year, c.month, 15, 12), false, false, false});
        EXPECT_EQ(d.StdOffset + d.DstAmount, c.hours) << c.place << " " << c.year << "-" << c.month;
    }
}

// The example of the report's preset patterns: New York's DST start of 2008.
TEST(HistoryReportProof, NewYorkWithThePresetPatterns) {
    World world;
    const SerialDate now = SerialDate::Compose(2026, 1, 1);
    test::LoadTablesAt(world, test::kShippedTables, now);
    world.Formats.ParseTimeFormat("'America/'CITY  WWW MMM _D hh:mm:ss YYYY UTC =", 2);
    world.Formats.ParseTimeFormat(" WWW MMM _D hh:mm:ss YYYY TZA 'isdst='ISDST", 3);
    world.Config.HistFromYear = "2008";
    world.Config.HistToYear = "2008";
    const ReportLines lines =
        PrintHistory(world, world.Cities.GetCountryBinary("USA - New York, New York"), now);
    const ReportLines expected = {
        "America/New York  Sun Mar  9 06:59:59 2008 UTC = Sun Mar  9 01:59:59 2008 EST isdst=0",
        "America/New York  Sun Mar  9 07:00:00 2008 UTC = Sun Mar  9 03:00:00 2008 EDT isdst=1",
        "America/New York  Sun Nov  2 05:59:59 2008 UTC = Sun Nov  2 01:59:59 2008 EDT isdst=1",
        "America/New York  Sun Nov  2 06:00:00 2008 UTC = Sun Nov  2 01:00:00 2008 EST isdst=0",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
