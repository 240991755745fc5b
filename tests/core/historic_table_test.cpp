/*
 * Tests HistoricTable::ReadHistoric, which reads the historic table's lines against a CityTable
 * and a current date, returns its error messages in order, and records a zone link for each place
 * in the cities: positive for a place with historic data, negative for one without. Fixture files
 * give a table with many kinds of fault and the message list it must produce; the other cases
 * build small tables from lines. The tests also check that the error file is rewritten only when
 * its text changes, that the rule and line capacities raise errors, and the offset and
 * special-rule checks of historic_checks.
 */
#include "data/historic_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "data/city_table.h"

namespace chronivo {
namespace {

// Holds city.txt, Historic.txt and HistoricError.expected.txt, the messages that reading the first
// two must produce.
const std::filesystem::path kHistoricFaults =
    std::filesystem::path(CHRONIVO_FIXTURES) / "historic_faults";

// A file that cannot be read fails the test but still yields an empty list, so the comparisons
// after it still run.
std::vector<std::string> FileLines(const std::filesystem::path& p) {
    auto lines = ReadTextLines(p);
    EXPECT_TRUE(lines.has_value()) << p;
    return lines.value_or(std::vector<std::string>{});
}

TEST(HistoricTable, FaultyFileGivesEveryMessageInOrder) {
    CityTable cities;
    cities.ReadCountryList(kHistoricFaults / "city.txt");
    HistoricTable table;
    const auto errors = table.ReadHistoric(FileLines(kHistoricFaults / "Historic.txt"), cities,
                                           SerialDate::Compose(2026, 12, 13));
    EXPECT_EQ(errors, FileLines(kHistoricFaults / "HistoricError.expected.txt"));

    // Comments and blank lines are not kept.
    EXPECT_EQ(table.HistoricLineCount(), 33);
    EXPECT_EQ(table.RuleCount(), 3);
    EXPECT_EQ(table.RuleNames(2), "Bad");
    EXPECT_EQ(table.RuleHeaderLine(3), 23);
    EXPECT_TRUE(table.SkippableRuleLine(2));  // EU: starts before it ends

    // Alpha's first header has rejected zone lines: it keeps no historic data, and its second
    // header does not stand in. The alias with its own header leaves its distinct city's group;
    // Delta has no historic data.
    EXPECT_EQ(cities.CityZoneLink(cities.GetCountryBinary("Aland, Alpha")), -1);
    EXPECT_EQ(cities.CityZoneLink(cities.GetCountryBinary("Aland, Gamma")), 25);
    EXPECT_EQ(cities.CityZoneLink(cities.GetCountryBinary("Aland, Beta")), 28);
    EXPECT_EQ(cities.CityZoneLink(cities.GetCountryBinary("Cland, Delta")), -4);
}

// The error list is the same at most starts; rewriting (and syncing) it each time costs the
// start its time, so an unchanged list leaves the file as it is.
TEST(HistoricTable, ErrorFileIsWrittenOnlyWhenItsContentChanges) {
    namespace fs = std::filesystem;
    // The folder is cleared first, so an error file left by an earlier run cannot make the first
    // read find an unchanged list.
    const fs::path folder = fs::temp_directory_path() / "chronivo-historic-error-file";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path errorFile = folder / "HistoricError.txt";
    const auto read = [&] {
        CityTable cities;
        cities.ReadCountryList(kHistoricFaults / "city.txt");
        HistoricTable table;
        table.ReadHistoric(kHistoricFaults / "Historic.txt", errorFile, cities,
                           SerialDate::Compose(2026, 12, 13));
    };
    read();
    EXPECT_EQ(FileLines(errorFile), FileLines(kHistoricFaults / "HistoricError.expected.txt"));
    // The write time is set a day back, so a rewrite shows even where file times are coarse.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(errorFile, old);
    read();
    EXPECT_EQ(fs::last_write_time(errorFile), old) << "an unchanged list is not written";

    // With different content in the file, the full list must replace it.
    std::ofstream(errorFile, std::ios::trunc) << "an older list\n";
    read();
    EXPECT_EQ(FileLines(errorFile), FileLines(kHistoricFaults / "HistoricError.expected.txt"));
    fs::remove_all(folder);
}

TEST(HistoricTable, APlaceWithARejectedUntilFieldGetsNoHistoricData) {
    // Each of these values is rejected. The lower-case max of B, Two is accepted while Max and a
    // max with a leading blank are not, so the spelling must be exact.
    for (const char* until : {"Max", " max", "x", "27Ma", ""}) {
        CityTable cities;
        cities.ReadCountryListFromLines({"@ A, One AAA", "@ B, Two BBB"});
        HistoricTable table;
        const auto errors = table.ReadHistoric(
            {"A, One", "1:00\t-\t1990", std::string("2:00\t-\t") + until, "B, Two", "3:00\t-\tmax"},
            cities, SerialDate::Compose(2026, 1, 1));
        // A rejected Until field gives three messages: the field, the whole line with its number
        // (3), and the place left without a rule.
        EXPECT_EQ(errors,
                  (std::vector<std::string>{"Until Date not correct : " + std::string(until),
                                            "Error in line 3 : 2:00\t-\t" + std::string(until),
                                            "City/country : A, One rule (-1)"}))
            << "until \"" << until << "\"";
        EXPECT_LT(cities.CityZoneLink(cities.GetCountryBinary("A, One")), 0) << until;
        // A positive zone link is the line of the place's header: B, Two is the fourth line given,
        // so its link is 4.
        EXPECT_EQ(cities.CityZoneLink(cities.GetCountryBinary("B, Two")), 4) << until;
    }
}

TEST(HistoricTable, ARuleBlockNamedBeforeItsDefinitionIsListedButStillUsed) {
    // The engine finds rule blocks anywhere in the table, so only a block that is defined
    // nowhere takes a place's historic data away.
    struct Case {
        const char* defined;
        bool keepsData;
    };
    // Later is defined after the line that uses it and keeps the data; with Other defined instead,
    // Later exists nowhere and the place loses it. Both cases give the same first message.
    for (const Case& c : {Case{"Rule Later", true}, Case{"Rule Other", false}}) {
        CityTable cities;
        cities.ReadCountryListFromLines({"@ A, One AAA"});
        HistoricTable table;
        const auto errors = table.ReadHistoric({"A, One", "1:00\tLater\tmax", c.defined,
                                                "2000-max\tLastSunMar@2:00\tLastSunOct@3:00\t1"},
                                               cities, SerialDate::Compose(2026, 1, 1));
        ASSERT_GE(errors.size(), 2u) << c.defined;
        EXPECT_EQ(errors[0], "Rule used doesn\u00b4t exist : Later") << c.defined;
        // City 1 is A, One, the only place in the list.
        EXPECT_EQ(cities.CityZoneLink(1) > 0, c.keepsData) << c.defined;
    }
}

TEST(HistoricTable, SkippableMarksOnlyTheLeadingRunOfStartBeforeEndLines) {
    CityTable cities;
    HistoricTable table;
    table.ReadHistoric({"Rule A", "1980-1985\tLastSunMar@2:00\tLastSunSep@3:00",
                        "1986-1990\tLastSunMar@2:00\tLastSunOct@3:00", "1991\t@\tLastSunOct@3:00",
                        "1992-max\tLastSunMar@2:00\tLastSunOct@3:00", "Rule South",
                        "1990-max\tLastSunOct@2:00\tLastSunMar@3:00"},
                       cities, SerialDate::Compose(2026, 1, 1));
    EXPECT_TRUE(table.SkippableRuleLine(2));
    EXPECT_TRUE(table.SkippableRuleLine(3));
    EXPECT_FALSE(table.SkippableRuleLine(4));
    EXPECT_FALSE(table.SkippableRuleLine(5));
    EXPECT_FALSE(table.SkippableRuleLine(7));  // ends before it starts
}

TEST(HistoricTable, LinkLinesMoveAWholeGroup) {
    CityTable cities;
    cities.ReadCountryListFromLines({"@ A, One AAA", "Two", "@ B, Three BBB"});
    HistoricTable table;
    const auto errors = table.ReadHistoric({"B, Three", "1:00\t-\tmax", "A, One\tLinkTo\tB, Three"},
                                           cities, SerialDate::Compose(2026, 1, 1));
    EXPECT_TRUE(errors.empty());
    for (const char* name : {"A, One", "A, Two", "B, Three"})
        EXPECT_EQ(cities.CityZoneLink(cities.GetCountryBinary(name)), 1) << name;
}

TEST(HistoricTable, CapacitiesAreReported) {
    CityTable cities;
    HistoricTable table;
    std::vector<std::string> rules;
    // kRuleCapacity + 1 rule headers pass the limit, which raises AbortError with the limit in its
    // text.
    for (int i = 0; i <= HistoricTable::kRuleCapacity; ++i)
        rules.push_back("Rule R" + std::to_string(i));
    try {
        table.ReadHistoric(rules, cities, SerialDate::Compose(2026, 1, 1));
        FAIL();
    } catch (const AbortError& e) {
        EXPECT_STREQ(e.what(), "Too many rules found > 500. Program aborts");
    }
    // kLineCapacity + 1 comment lines, then as many zone lines: the comments take no line, but the
    // zone lines alone still pass the line capacity by one.
    std::vector<std::string> lines(HistoricTable::kLineCapacity + 1, "# comment");
    lines.resize(HistoricTable::kLineCapacity * 2 + 2, "0:00\t-\tmax");
    EXPECT_THROW(table.ReadHistoric(lines, cities, SerialDate::Compose(2026, 1, 1)), FatalError);
}

TEST(HistoricTable, CommentsOnlyListEveryPlace) {
    CityTable cities;
    cities.ReadCountryListFromLines({"@ A, One AAA", "Two"});
    HistoricTable table;
    // With no header at all, every place, the alias Two included, is listed with rule (-1).
    const auto errors =
        table.ReadHistoric({"# nothing", "   "}, cities, SerialDate::Compose(2026, 1, 1));
    EXPECT_EQ(table.HistoricLineCount(), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"City/country : A, One rule (-1)",
                                                "City/country : A, Two rule (-1)"}));
}

TEST(HistoricChecks, OffsetsAndSpecialRules) {
    using historic_checks::CheckGmtOffset;
    // As these cases show, an offset may be hours alone, h:mm or h:mm:ss, with a sign or a decimal
    // point and a DST part after +; hours may reach 24 either way, while minutes and seconds stay
    // below 60.
    for (const char* good : {"1:00", "-3:30", "5:45:30", "0:00+1:00", "24", "-12", "+5", "2.5"})
        EXPECT_TRUE(CheckGmtOffset(good)) << good;
    for (const char* bad : {"25:00", "1:60", "1:00:61", "x", "", "0:00+2:75", "-25"})
        EXPECT_FALSE(CheckGmtOffset(bad)) << bad;
    // A special rule's time becomes decimal hours with seven places: 2:30 gives 2.5000000, the
    // (UTC) suffix is dropped, a negative time gives 0, and a day-and-month rule with a decimal
    // time is left as it is.
    EXPECT_EQ(historic_checks::ConvertSpecialRule("LastSunMar@2:30(UTC)"), "LastSunMar@2.5000000");
    EXPECT_EQ(historic_checks::ConvertSpecialRule("LastSunMar@-1:00"), "LastSunMar@0.0000000");
    EXPECT_EQ(historic_checks::ConvertSpecialRule("25Mar@2.5"), "25Mar@2.5");
}

}  // namespace
}  // namespace chronivo
