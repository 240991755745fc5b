// The compiled engine against the engine it replaced (reference_local_time.cpp), which reads the
// historic table's text for every question: on the shipped tables and the hand-made ones, from
// UTC and from local time between 1800 and 2100, at random (and near earlier questions) and at
// every transition and the seconds around it, and across changes of the settings that the
// answers depend on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include "base/fatal_error.h"
#include "engine/world.h"
#include "reference_local_time.h"

namespace chronivo {
namespace {

const SerialDate kDifferentialNow = SerialDate::Compose(2026, 12, 13, 12, 0, 0);
const SerialDate kFirst = SerialDate::Compose(1800, 1, 1);
const SerialDate kLast = SerialDate::Compose(2101, 1, 1);

std::string Describe(const LocalDateQuery& q) {
    return "place " + std::to_string(q.City) + (q.FromLocal ? " local " : " utc ") +
           q.Time.ToIsoText() + (q.RepeatedHourIsDst ? " repeated-is-dst" : "");
}

// The first field in which the two answers differ; empty when they agree.
std::string Difference(const LocalDate& d, const ReferenceAnswer& r) {
    std::ostringstream o;
    const auto field = [&](const char* name, const auto& a, const auto& b) {
        if (o.tellp() == 0 && !(a == b)) o << name << " differs";
    };
    field("LocalTime", d.LocalTime, r.LocalTime);
    field("UtcTime", d.UtcTime, r.UtcTime);
    field("StdOffset", d.StdOffset, r.StdOffset);
    field("DstAmount", d.DstAmount, r.DstAmount);
    field("HoursFromOwnPlace", d.HoursFromOwnPlace, r.HoursFromOwnPlace);
    field("StartRule", d.StartRule, std::string_view(r.StartRule));
    field("EndRule", d.EndRule, std::string_view(r.EndRule));
    field("DstStart", d.DstStart, r.DstStart);
    field("DstEnd", d.DstEnd, r.DstEnd);
    field("ZoneLongName", d.ZoneLongName, std::string_view(r.ZoneLongName));
    field("OffsetText", d.OffsetText, std::string_view(r.OffsetText));
    field("transition count", d.Transitions.size(), r.Transitions.size());
    for (std::size_t k = 0; o.tellp() == 0 && k < d.Transitions.size(); ++k) {
        field("transition time", d.Transitions[k].Time, r.Transitions[k].Time);
        field("transition DST", d.Transitions[k].Dst, r.Transitions[k].Dst);
        field("transition rule", d.Transitions[k].Rule, std::string_view(r.Transitions[k].Rule));
    }
    return o.str();
}

// Asks both engines the same questions and keeps the first disagreements.
class Comparison {
public:
    explicit Comparison(World& world) : world_(world), reference_(world) {}

    void Ask(const LocalDateQuery& q) {
        ++asked_;
        std::string compiledError, referenceError;
        LocalDate compiled;
        ReferenceAnswer reference;
        try {
            compiled = world_.GetLocalDate(q);
        } catch (const FatalError& e) {
            compiledError = e.what();
        }
        try {
            reference = reference_.GetLocalDate(q);
            if (q.FromLocal && !q.IsOwnPlace) ReadAsTheRuleSays(q, reference);
        } catch (const FatalError& e) {
            referenceError = e.what();
        }
        std::string difference;
        if (compiledError != referenceError)
            difference = "errors differ: \"" + compiledError + "\" / \"" + referenceError + "\"";
        else if (compiledError.empty())
            difference = Difference(compiled, reference);
        if (!difference.empty() && differences_.size() < 10)
            differences_.push_back(Describe(q) + ": " + difference);
        mismatches_ += !difference.empty();
    }

    ReferenceAnswer Reference(const LocalDateQuery& q) { return reference_.GetLocalDate(q); }

    void ExpectAgreement(const std::string& what) const {
        EXPECT_EQ(mismatches_, 0u)
            << what << ": " << mismatches_ << " of " << asked_
            << " answers differ; first: " << (differences_.empty() ? "" : differences_.front());
        for (const auto& d : differences_) ADD_FAILURE() << d;
        EXPECT_TRUE(readingFaults_.empty()) << what << ": " << readingFaults_.size()
                                            << " readings; first: " << readingFaults_.front();
        std::cout << "[ compared ] " << what << ": " << asked_ << " answers, " << readByTheRule_
                  << " of them read by the rule for skipped and repeated times\n";
    }

private:
    // A local time that the clock skipped or repeated is read by one rule now (a repeated time
    // as its later instant unless the earlier is asked for, at DST ends and changes of zone line
    // alike; a skipped one with the offset after the skip), where the old engine read some of
    // them otherwise. There, and only there, the reference is its answer from UTC at the instant
    // the rule chooses. The readings themselves are checked against the reference's clock.
    void ReadAsTheRuleSays(const LocalDateQuery& q, ReferenceAnswer& reference) {
        const LocalTimeInfo reading = world_.LookupLocal(q.City, q.Time);
        const auto localAt = [&](SerialDate utc) {
            return reference_.GetLocalDate({q.City, utc, false, false, false}).LocalTime;
        };
        SerialDate at = reading.First, utc = reading.First;
        switch (reading.Kind) {
            case LocalTimeKind::Unique:
                break;
            case LocalTimeKind::Ambiguous:
                if (localAt(reading.First) != q.Time || localAt(reading.Second) != q.Time)
                    Fault(Describe(q) + ": not shown at both readings");
                at = utc = q.RepeatedHourIsDst ? reading.First : reading.Second;
                break;
            case LocalTimeKind::Nonexistent:
                if (localAt(reading.First.AddSeconds(-1)) != reading.GapFirst.AddSeconds(-1) ||
                    localAt(reading.First) != reading.GapLast.AddSeconds(1) ||
                    !(reading.GapFirst <= q.Time && q.Time <= reading.GapLast))
                    Fault(Describe(q) + ": not inside the skip");
                utc = q.Time.AddSeconds(reading.First.Seconds() -
                                        reading.GapLast.AddSeconds(1).Seconds());
                break;
        }
        if (reference.UtcTime == utc) return;
        if (reading.Kind == LocalTimeKind::Unique && localAt(utc) != q.Time)
            Fault(Describe(q) + ": the one reading is not shown");
        reference = reference_.GetLocalDate({q.City, at, false, false, false});
        reference.LocalTime = q.Time;
        reference.UtcTime = utc;
        ++readByTheRule_;
    }

    void Fault(std::string what) {
        if (readingFaults_.size() < 10) readingFaults_.push_back(std::move(what));
    }

    World& world_;
    ReferenceEngine reference_;
    std::size_t readByTheRule_ = 0;
    std::vector<std::string> readingFaults_;
    std::size_t asked_ = 0;
    std::size_t mismatches_ = 0;
    std::vector<std::string> differences_;
};

void LoadEngineWorld(World& world, const std::filesystem::path& folder) {
    world.ProgramFolder = folder;
    world.StartupDate = kDifferentialNow;
    world.Now = [] { return kDifferentialNow; };
    const auto errors = world.LoadTables(World::HistoricErrorLog::Skip);
    ASSERT_TRUE(errors.empty()) << errors.front();
}

std::vector<int> PlacesWithData(const World& world, bool withAliases) {
    std::vector<int> out;
    for (int i = 1; i <= world.Cities.CityCount(); ++i)
        if ((withAliases || !world.Cities.CityIsAlias(i)) && world.Cities.CityZoneLink(i) > 0)
            out.push_back(i);
    return out;
}

// Every transition of a place's zone lines from 1800 to 2100, as the reference lists them
// around the middle and the turn of each year.
std::set<SerialDate> TransitionsOf(Comparison& comparison, int city) {
    std::set<SerialDate> out;
    for (int year = 1800; year <= 2100; ++year) {
        for (const SerialDate t :
             {SerialDate::Compose(year, 1, 1), SerialDate::Compose(year, 7, 1)}) {
            for (const auto& transition :
                 comparison.Reference({city, t, false, false, false}).Transitions)
                if (kFirst <= transition.Time && transition.Time < kLast)
                    out.insert(transition.Time);
        }
    }
    return out;
}

// Each transition and the seconds around it, from UTC and as local times before and after it.
void AskAroundTransitions(Comparison& comparison, World& world, const std::vector<int>& places) {
    for (const int city : places) {
        for (const SerialDate t : TransitionsOf(comparison, city)) {
            for (const std::int64_t s : {-1, 0, 1}) {
                const SerialDate utc = t.AddSeconds(s);
                comparison.Ask({city, utc, false, false, false});
                const LocalDate before =
                    world.GetLocalDate({city, t.AddSeconds(-1), false, false, false});
                const LocalDate after = world.GetLocalDate({city, t, false, false, false});
                for (const SerialDate local :
                     {before.LocalTime.AddSeconds(1 + s), after.LocalTime.AddSeconds(s)})
                    for (const bool repeated : {false, true})
                        comparison.Ask({city, local, true, false, repeated});
            }
        }
    }
}

// With utcOnly, only the questions from UTC of the same series.
void AskAtRandom(Comparison& comparison, const std::vector<int>& places, int count, unsigned seed,
                 bool utcOnly = false) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int64_t> instant(kFirst.Seconds(), kLast.Seconds() - 1);
    std::uniform_int_distribution<std::size_t> place(0, places.size() - 1);
    // A question from UTC near an earlier one of the same place may be answered from what that
    // one found: within about a season of it, across transitions and the turn of the year.
    std::uniform_int_distribution<std::int64_t> near(-100 * 86400, 100 * 86400);
    for (int n = 0; n < count; ++n) {
        const SerialDate t = SerialDate::FromSeconds(instant(random));
        const int city = places[place(random)];
        comparison.Ask({city, t, false, false, false});
        const bool repeated = (random() & 1) != 0;
        if (!utcOnly) comparison.Ask({city, t, true, false, repeated});
        const SerialDate u = t.AddSeconds(near(random));
        if (kFirst <= u && u < kLast) comparison.Ask({city, u, false, false, false});
    }
}

// The settings that answers depend on, changed between questions on the same world. After each
// change the questions from UTC asked just before come first, as they were answered under the
// old setting.
void AskAcrossSettingChanges(Comparison& comparison, World& world, const std::vector<int>& places) {
    unsigned last = 0;
    const auto askAll = [&](unsigned seed) {
        if (last != 0) AskAtRandom(comparison, places, 3000, last, true);
        AskAtRandom(comparison, places, 3000, seed);
        last = seed;
    };
    askAll(1);
    world.Config.HistToYear = "2008";
    askAll(2);
    world.Config.HistToYear = "2040";
    askAll(3);
    world.Now = [] { return SerialDate::Compose(2045, 6, 1); };
    askAll(4);
    world.Names.ShortMonthNames[3] = "M\u00e4r";
    world.Names.ShortMonthNames[10] = "Okt";
    askAll(5);
    world.DecimalSeparator = ',';
    askAll(6);
    world.StartupDate = SerialDate::Compose(2027, 2, 3, 4, 5, 6);
    askAll(7);
}

// Every question new to a World that has answered nothing yet: each (place, instant) asked once,
// the places interleaved, so that almost every answer is found by walking the zone lines rather
// than taken from an answer kept before, and places that share rule walks meet them in any order.
void AskEachOnce(World& world, const std::filesystem::path& folder, int perPlace, unsigned seed,
                 const char* what) {
    LoadEngineWorld(world, folder);
    Comparison comparison(world);
    const std::vector<int> places = PlacesWithData(world, false);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int64_t> instant(kFirst.Seconds(), kLast.Seconds() - 1);
    std::vector<std::pair<int, std::int64_t>> questions;
    for (const int city : places) {
        std::set<std::int64_t> asked;
        while (asked.size() < static_cast<std::size_t>(perPlace)) asked.insert(instant(random));
        for (const std::int64_t t : asked) questions.emplace_back(city, t);
    }
    std::shuffle(questions.begin(), questions.end(), random);
    for (const auto& [city, t] : questions)
        comparison.Ask({city, SerialDate::FromSeconds(t), false, false, false});
    // Local times on the same World, each also asked once.
    std::shuffle(questions.begin(), questions.end(), random);
    for (const auto& [city, t] : questions)
        comparison.Ask({city, SerialDate::FromSeconds(t), true, false, (t & 1) != 0});
    comparison.ExpectAgreement(what);
}

// Each transition and the seconds around it, and instants of far years, each asked once on a
// World that has answered nothing yet, from UTC and as the local times on either side of the
// change (a skipped or repeated time, read both ways), shuffled so that no question follows the
// one beside it: every answer comes from the place's compiled form as it is first built.
void AskAroundTransitionsOnce(const std::filesystem::path& folder, std::size_t placeStep,
                              unsigned seed, const char* what) {
    World world;
    LoadEngineWorld(world, folder);
    Comparison comparison(world);
    const std::vector<int> all = PlacesWithData(world, false);
    std::set<std::tuple<int, std::int64_t, bool, bool>> questions;
    const auto add = [&](int city, SerialDate t, bool fromLocal, bool repeated) {
        questions.emplace(city, t.Seconds(), fromLocal, repeated);
    };
    for (std::size_t k = 0; k < all.size(); k += placeStep) {
        const int city = all[k];
        for (const SerialDate t : TransitionsOf(comparison, city)) {
            const SerialDate before =
                comparison.Reference({city, t.AddSeconds(-1), false, false, false}).LocalTime;
            const SerialDate after = comparison.Reference({city, t, false, false, false}).LocalTime;
            for (const std::int64_t s : {-1, 0, 1}) {
                add(city, t.AddSeconds(s), false, false);
                for (const bool repeated : {false, true}) {
                    add(city, before.AddSeconds(1 + s), true, repeated);
                    add(city, after.AddSeconds(s), true, repeated);
                }
            }
        }
        for (const int year : {1700, 1799, 2101, 2250, 2600, 2999})
            for (const SerialDate t :
                 {SerialDate::Compose(year, 1, 1), SerialDate::Compose(year, 7, 15, 13, 0, 0)}) {
                add(city, t, false, false);
                add(city, t, true, (year & 1) != 0);
            }
    }
    std::vector<std::tuple<int, std::int64_t, bool, bool>> order(questions.begin(),
                                                                 questions.end());
    std::mt19937_64 random(seed);
    std::shuffle(order.begin(), order.end(), random);
    for (const auto& [city, t, fromLocal, repeated] : order)
        comparison.Ask({city, SerialDate::FromSeconds(t), fromLocal, false, repeated});
    comparison.ExpectAgreement(what);
}

TEST(EngineDifferential, FirstQuestionsAroundTransitions) {
    for (const char* name : {"engine", "places", "shell"})
        AskAroundTransitionsOnce(std::filesystem::path(CHRONIVO_FIXTURES) / name, 1, 5, name);
    AskAroundTransitionsOnce(CHRONIVO_TABLES, 4, 11, "shipped tables, around transitions once");
}

TEST(EngineDifferential, FirstQuestions) {
    for (const char* name : {"engine", "places", "shell"}) {
        World world;
        AskEachOnce(world, std::filesystem::path(CHRONIVO_FIXTURES) / name, 400, 17, name);
    }
    World world;
    AskEachOnce(world, CHRONIVO_TABLES, 150, 23, "shipped tables, first questions");
}

TEST(EngineDifferential, HandMadeTables) {
    for (const char* name : {"engine", "places", "shell"}) {
        World world;
        LoadEngineWorld(world, std::filesystem::path(CHRONIVO_FIXTURES) / name);
        Comparison comparison(world);
        const std::vector<int> places = PlacesWithData(world, true);
        AskAroundTransitions(comparison, world, places);
        AskAtRandom(comparison, places, 20000, 9);
        AskAcrossSettingChanges(comparison, world, places);
        comparison.ExpectAgreement(name);
    }
}

// Under AddressSanitizer every answer costs about six times as much, which made this the one test
// the sanitizer run waited for. There it asks every fourth place and a quarter of the random
// questions, which still reaches every path of the engine many times over; the normal build asks
// them all.
#ifdef CHRONIVO_SANITIZED_BUILD
constexpr std::size_t kShippedShare = 4;
#else
constexpr std::size_t kShippedShare = 1;
#endif

std::vector<int> EveryNth(const std::vector<int>& places, std::size_t n) {
    std::vector<int> out;
    for (std::size_t k = 0; k < places.size(); k += n) out.push_back(places[k]);
    return out;
}

TEST(EngineDifferential, ShippedTables) {
    World world;
    LoadEngineWorld(world, CHRONIVO_TABLES);
    Comparison comparison(world);
    const std::vector<int> distinct = EveryNth(PlacesWithData(world, false), kShippedShare);
    AskAroundTransitions(comparison, world, distinct);
    AskAtRandom(comparison, EveryNth(PlacesWithData(world, true), kShippedShare),
                static_cast<int>(500000 / kShippedShare), 2026);
    AskAcrossSettingChanges(comparison, world, distinct);
    comparison.ExpectAgreement("shipped tables");
}

}  // namespace
}  // namespace chronivo
