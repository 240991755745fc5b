// Proof of the shipped tables against the tz source pinned in datagen/, compiled with zic: for
// every place of the zone-id map, the engine's UTC offset, DST mark and UTC-from-local conversion
// must agree with the IANA database at a spread of instants from 1970 to 2037 and at every
// transition and the second before it; from 1900 to 1969, the UTC offset at every transition and
// the second before it (DST marks and local times there are reported, not required). The
// machine's own zoneinfo plays no part.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "base/text_file.h"
#include "data/tzif_zone.h"
#include "engine/world.h"
#include "pinned_zoneinfo.h"
#include "tables/shipped_tables.h"

namespace {

using namespace chronivo;

struct Tally {
    long checks = 0;
    long failures = 0;
    std::vector<std::string> examples;
    void Record(bool ok, const std::string& what) {
        ++checks;
        if (ok) return;
        ++failures;
        if (examples.size() < 40) examples.push_back(what);
        if (std::getenv("CHRONIVO_PROOF_LOG")) std::cerr << "DISAGREE " << what << "\n";
    }
    double Agreement() const { return checks ? 100.0 * (checks - failures) / checks : 100.0; }
};

class IanaProof : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(proof::ReadyToProve(test::kShippedTables));
        world.ProgramFolder = test::kShippedTables;
        world.StartupDate = SerialDate::Compose(2026, 1, 1);
        world.Now = [this] { return world.StartupDate; };
        const auto errors = world.LoadTables(World::HistoricErrorLog::Skip);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }

    // Each distinct city of the map with its IANA zone.
    std::vector<std::pair<int, CompiledZone>> Places() {
        std::vector<std::pair<int, CompiledZone>> out;
        std::ifstream in(test::kShippedTables / "zone-ids.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const auto tab = line.find('\t');
            if (tab == std::string::npos) continue;
            const int city = world.Cities.GetCountryBinary(line.substr(0, tab));
            if (city == 0 || world.Cities.CityIsAlias(city)) continue;
            auto zone = CompiledZone::Read(proof::Pinned().folder, line.substr(tab + 1));
            EXPECT_TRUE(zone.has_value()) << line;
            if (zone) out.emplace_back(city, std::move(*zone));
        }
        return out;
    }

    // The UTC offset goes to offsets, the DST mark and the way back from local time to marks.
    void CheckInstant(int city, const CompiledZone& zone, SerialDate utc, Tally& offsets,
                      Tally& marks) {
        const std::int64_t at = utc.Seconds() - test::kUnixEpoch;
        const CompiledZone::Type& iana = zone.At(at);
        const LocalDate d = world.GetLocalDate({city, utc, false, false, false});
        const long engineOffset = std::lround((d.StdOffset + d.DstAmount) * 3600);
        const std::string place(world.Cities.Name(city));
        offsets.Record(engineOffset == iana.utoff, place + " " + utc.ToIsoText() + " UTC: offset " +
                                                       std::to_string(engineOffset) + " s, IANA " +
                                                       std::to_string(iana.utoff) + " s");

        // The DST mark, where IANA's DST amount is not negative.
        if (!zone.NegativeDstNear(at))
            marks.Record((d.DstAmount != 0) == iana.isdst,
                         place + " " + utc.ToIsoText() + " UTC: DST " +
                             std::to_string(d.DstAmount) + ", IANA " + (iana.isdst ? "on" : "off"));

        // Back from local time, when that local time occurs exactly once.
        const std::int64_t local = at + iana.utoff;
        std::set<std::int32_t> candidates;
        for (int hours : {-26, -3, -1, 0, 1, 3, 26})
            candidates.insert(zone.At(at + hours * 3600).utoff);
        int matches = 0;
        for (std::int32_t o : candidates)
            if (zone.At(local - o).utoff == o) ++matches;
        if (matches == 1) {
            const SerialDate localTime = utc.AddSeconds(iana.utoff);
            const LocalDate back = world.GetLocalDate({city, localTime, true, false, false});
            marks.Record(back.UtcTime == utc, place + " local " + localTime.ToIsoText() + ": UTC " +
                                                  back.UtcTime.ToIsoText() + ", IANA " +
                                                  utc.ToIsoText());
        }
    }

    World world;
};

TEST_F(IanaProof, EveryPlaceAgreesWithThePinnedSource) {
    const auto places = Places();
    ASSERT_FALSE(places.empty());
    const SerialDate from = SerialDate::Compose(1970, 1, 1), to = SerialDate::Compose(2038, 1, 1);
    const SerialDate early = SerialDate::Compose(1900, 1, 1);
    Tally modern, offsetsBefore1970, marksBefore1970;
    std::uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (const auto& [city, zone] : places) {
        // A spread of instants: one every ~8 days, each at a pseudo-random time of its span.
        const std::int64_t span = to.Seconds() - from.Seconds();
        constexpr int kSamples = 3000;
        for (int k = 0; k < kSamples; ++k) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            const std::int64_t offset =
                span / kSamples * k + static_cast<std::int64_t>(seed >> 33) % (span / kSamples);
            CheckInstant(city, zone, from.AddSeconds(offset), modern, modern);
        }
        for (const std::int64_t t : zone.Times()) {
            const SerialDate at = SerialDate::FromSeconds(t + test::kUnixEpoch);
            if (at < early || !(at < to)) continue;
            Tally& offsets = at < from ? offsetsBefore1970 : modern;
            Tally& marks = at < from ? marksBefore1970 : modern;
            CheckInstant(city, zone, at, offsets, marks);
            CheckInstant(city, zone, at.AddSeconds(-1), offsets, marks);
        }
    }
    std::cout << "[ proof    ] " << places.size() << " places; 1970-2037: " << modern.checks
              << " checks, " << modern.Agreement() << "% agree; 1900-1969 transitions: offsets "
              << offsetsBefore1970.checks << " checks, " << offsetsBefore1970.Agreement()
              << "% agree, DST marks and local "
              << "times " << marksBefore1970.checks << " checks, " << marksBefore1970.Agreement()
              << "% agree\n";
    const auto first = [](const Tally& tally) {
        std::ostringstream examples;
        for (const auto& e : tally.examples) examples << "  " << e << "\n";
        return examples.str();
    };
    EXPECT_EQ(modern.failures, 0) << "disagreements from 1970 to 2037, first ones:\n"
                                  << first(modern);
    EXPECT_EQ(offsetsBefore1970.failures, 0) << "offsets from 1900 to 1969, first ones:\n"
                                             << first(offsetsBefore1970);
}

}  // namespace
