// The short reading that a single conversion uses, on the shipped tables: for every place, the
// tables read for that place alone give the answers of the whole reading, from UTC and from local
// time, at instants spread over the years and the seasons.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/place_reading.h"
#include "engine/world.h"
#include "support/answer_text.h"
#include "tables/shipped_tables.h"

namespace {

using namespace chronivo;

const SerialDate kProofNow = SerialDate::Compose(2026, 12, 14, 6);

void Prepare(World& world) {
    world.ProgramFolder = test::kShippedTables;
    world.StartupDate = kProofNow;
    world.Now = [] { return kProofNow; };
}

TEST(PlaceReadingProof, EveryPlaceAnswersAsAfterTheWholeReading) {
    World whole;
    Prepare(whole);
    whole.LoadTables(World::HistoricErrorLog::Skip, World::ZoneColumns::Skip);
    ASSERT_GT(whole.Cities.CityCount(), 0);
    int declined = 0, linked = 0;
    for (int i = 1; i <= whole.Cities.CityCount(); ++i) {
        if (whole.Cities.CityZoneLink(i) <= 0) continue;
        ++linked;
        const std::string name(whole.Cities.Name(i));
        World fast;
        Prepare(fast);
        if (!LoadTablesForPlaces(fast, {name})) {
            ++declined;
            continue;
        }
        const int city = fast.Cities.GetCountryBinary(name);
        // Each place gets its own instants: every year from 1850 to 2049 and every month and
        // hour are met across the table, DST changes included.
        for (int q = 0; q < 6; ++q) {
            const int n = i * 6 + q;
            const SerialDate t = SerialDate::Compose(1850 + (n * 37) % 200, 1 + n % 12,
                                                     1 + (n * 7) % 28, (n * 5) % 24, (n * 13) % 60);
            for (bool fromLocal : {false, true})
                ASSERT_EQ(test::AnswerText(fast.GetLocalDate({city, t, fromLocal})),
                          test::AnswerText(whole.GetLocalDate({i, t, fromLocal})))
                    << name << " " << t.ToIsoText() << (fromLocal ? " local" : " UTC");
        }
    }
    // The shipped tables read cleanly, so the short reading serves every place.
    EXPECT_EQ(declined, 0) << "of " << linked;
}

}  // namespace
