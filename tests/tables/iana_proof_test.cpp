// Proof of the shipped tables against the system's zoneinfo: for every place of the zone-id map,
// the engine's UTC offset, DST mark and UTC-from-local conversion must agree with the IANA
// database at a spread of instants from 1970 to 2037 and at every transition and the second
// before it. Instants before 1970 are measured and reported, not required.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "data/text_file.h"
#include "engine/world.h"

namespace {

using namespace chronivo;

const std::filesystem::path kTables = CHRONIVO_TABLES;

std::string VersionFromLines(const std::filesystem::path& file, const std::string& prefix) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return {};
}

std::string SystemTzVersion() { return VersionFromLines("/usr/share/zoneinfo/tzdata.zi", "# version "); }

std::string TablesTzVersion() {
    std::string v = VersionFromLines(kTables / "timezone.ini", "TimezonetableVersion=");
    if (v.empty()) v = VersionFromLines(kTables / "zone-ids.txt", "# version ");
    return v;
}

SerialDate FromQt(const QDateTime& utc) {
    return SerialDate::Compose(1970, 1, 1).AddSeconds(utc.toSecsSinceEpoch());
}

QDateTime ToQt(SerialDate t) {
    return QDateTime::fromSecsSinceEpoch(t.Seconds() - SerialDate::Compose(1970, 1, 1).Seconds(), Qt::UTC);
}

struct Tally {
    long checks = 0;
    long failures = 0;
    std::vector<std::string> examples;
    void Record(bool ok, const std::string& what) {
        ++checks;
        if (ok) return;
        ++failures;
        if (examples.size() < 40) examples.push_back(what);
    }
    double Agreement() const { return checks ? 100.0 * (checks - failures) / checks : 100.0; }
};

class IanaProof : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTables / "zone-ids.txt") ||
            !std::filesystem::exists(kTables / "Historic.txt"))
            GTEST_SKIP() << "the shipped tables have no zone-id map yet";
        const std::string system = SystemTzVersion(), tables = TablesTzVersion();
        if (system.empty() || system != tables)
            GTEST_SKIP() << "system tzdata " << (system.empty() ? "unknown" : system)
                         << " differs from the tables' " << (tables.empty() ? "unknown" : tables);
        world.ProgramFolder = kTables;
        world.StartupDate = SerialDate::Compose(2026, 1, 1);
        world.Now = [this] { return world.StartupDate; };
        world.Cities.ReadCountryList(kTables / "city.txt");
        const auto errors = world.Historic.ReadHistoric(*ReadTextLines(kTables / "Historic.txt"),
                                                        world.Cities, world.StartupDate);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }

    // Each distinct city of the map with its IANA zone.
    std::vector<std::pair<int, QTimeZone>> Places() {
        std::vector<std::pair<int, QTimeZone>> out;
        std::ifstream in(kTables / "zone-ids.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const auto tab = line.find('\t');
            if (tab == std::string::npos) continue;
            const int city = world.Cities.GetCountryBinary(line.substr(0, tab));
            if (city == 0 || world.Cities.CityIsAlias(city)) continue;
            QTimeZone zone(QByteArray::fromStdString(line.substr(tab + 1)));
            if (zone.isValid()) out.emplace_back(city, zone);
        }
        return out;
    }

    void CheckInstant(int city, const QTimeZone& zone, SerialDate utc, Tally& tally) {
        const QDateTime at = ToQt(utc);
        const int offset = zone.offsetFromUtc(at);
        const LocalDate d = world.GetLocalDate({city, utc, false, false, false});
        const long engineOffset = std::lround((d.StdOffset + d.DstAmount) * 3600);
        const std::string place(world.Cities.Name(city));
        tally.Record(engineOffset == offset, place + " " + utc.ToIsoText() + " UTC: offset " +
                                                 std::to_string(engineOffset) + " s, IANA " +
                                                 std::to_string(offset) + " s");

        // The DST mark, where IANA's DST amount is not negative.
        const int standard = zone.standardTimeOffset(at);
        const bool ianaDst = zone.isDaylightTime(at);
        if (!(ianaDst && offset < standard))
            tally.Record((d.DstAmount != 0) == ianaDst,
                         place + " " + utc.ToIsoText() + " UTC: DST " + std::to_string(d.DstAmount) +
                             ", IANA " + (ianaDst ? "on" : "off"));

        // Back from local time, when that local time occurs exactly once.
        const SerialDate local = utc.AddSeconds(offset);
        int matches = 0;
        std::set<int> candidates;
        for (int hours : {-26, -3, -1, 0, 1, 3, 26})
            candidates.insert(zone.offsetFromUtc(at.addSecs(hours * 3600)));
        for (int o : candidates)
            if (zone.offsetFromUtc(ToQt(local.AddSeconds(-o))) == o) ++matches;
        if (matches == 1) {
            const LocalDate back = world.GetLocalDate({city, local, true, false, false});
            tally.Record(back.UtcTime == utc, place + " local " + local.ToIsoText() + ": UTC " +
                                                  back.UtcTime.ToIsoText() + ", IANA " + utc.ToIsoText());
        }
    }

    World world;
};

TEST_F(IanaProof, EveryPlaceAgreesWithZoneinfoFrom1970To2037) {
    const auto places = Places();
    ASSERT_FALSE(places.empty());
    const SerialDate from = SerialDate::Compose(1970, 1, 1), to = SerialDate::Compose(2038, 1, 1);
    const SerialDate early = SerialDate::Compose(1900, 1, 1);
    Tally modern, before1970;
    std::uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (const auto& [city, zone] : places) {
        // A spread of instants: one every ~8 days, each at a pseudo-random time of its span.
        const std::int64_t span = to.Seconds() - from.Seconds();
        constexpr int kSamples = 3000;
        for (int k = 0; k < kSamples; ++k) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            const std::int64_t offset = span / kSamples * k + static_cast<std::int64_t>(seed >> 33) % (span / kSamples);
            CheckInstant(city, zone, from.AddSeconds(offset), modern);
        }
        for (const auto& t : zone.transitions(ToQt(early), ToQt(to))) {
            const SerialDate at = FromQt(t.atUtc);
            Tally& tally = at < from ? before1970 : modern;
            CheckInstant(city, zone, at, tally);
            CheckInstant(city, zone, at.AddSeconds(-1), tally);
        }
    }
    std::cout << "[ proof    ] " << places.size() << " places; 1970-2037: " << modern.checks
              << " checks, " << modern.Agreement() << "% agree; 1900-1969 transitions: "
              << before1970.checks << " checks, " << before1970.Agreement() << "% agree\n";
    std::ostringstream examples;
    for (const auto& e : modern.examples) examples << "  " << e << "\n";
    EXPECT_EQ(modern.failures, 0) << "disagreements from 1970 to 2037, first ones:\n" << examples.str();
}

}  // namespace
