/*
 * Tests for CityTable, which reads a country list where each "@ " line starts a distinct place
 * with its code, and the plain lines after it are alias places sharing that place's zone, country
 * and flag. The table sorts all places by character code and looks names up exactly by binary
 * search; read failures throw FatalError. Flags come from a FlagTable given at reading time or
 * attached later with AttachFlags. The last test covers the UTC offset text helpers.
 */
#include "data/city_table.h"

#include <gtest/gtest.h>

#include <array>

#include "base/fatal_error.h"
#include "base/offset_text.h"
#include "data/flag_table.h"

namespace chronivo {
namespace {

// Builds a fresh table for each call; a null flag table reads the list without attaching flags.
CityTable Read(const std::vector<std::string>& lines, const FlagTable* flags = nullptr) {
    CityTable t;
    t.ReadCountryListFromLines(lines, flags);
    return t;
}

TEST(CityTable, DistinctAndAliasCitiesShareZoneFlagAndCountry) {
    const CityTable t =
        Read({"@ Denmark, Copenhagen_DNK", "Ålborg", "Odense", "@ Germany, Berlin_DEU"});
    ASSERT_EQ(t.CityCount(), 4);
    EXPECT_EQ(t.DistinctCityCount(), 2);

    const int cph = t.GetCountryBinary("Denmark, Copenhagen");
    const int aal = t.GetCountryBinary("Denmark, Ålborg");
    ASSERT_NE(cph, 0);
    ASSERT_NE(aal, 0);
    // The line is 59 blank zone columns, the code, then "_" for a capital or a blank for an alias,
    // then the name: 59 + 4 + 19 characters for Copenhagen.
    EXPECT_EQ(t.CityLine(cph), std::string(59, ' ') + "DNK_Denmark, Copenhagen");
    EXPECT_EQ(t.CityLine(aal), std::string(59, ' ') + "DNK Denmark, Ålborg");
    EXPECT_FALSE(t.CityIsAlias(cph));
    EXPECT_TRUE(t.CityIsAlias(aal));
    EXPECT_TRUE(t.IsCapital(cph));
    EXPECT_FALSE(t.IsCapital(aal));
    EXPECT_EQ(t.CityZoneNumber(aal), t.CityZoneNumber(cph));
    EXPECT_EQ(t.CityZoneLink(aal), t.CityZoneLink(cph));
    EXPECT_EQ(t.CityZoneLink(cph), -1);  // minus the file line of the distinct city
    EXPECT_EQ(t.CityZoneNumber(t.GetCountryBinary("Germany, Berlin")), 2);
    // Berlin is the second distinct place, hence zone 2, and the fourth input line after Ålborg
    // and Odense, hence -4.
    EXPECT_EQ(t.CityZoneLink(t.GetCountryBinary("Germany, Berlin")), -4);

    // By character code: "Å" comes after every plain letter, so Ålborg ends the Danish places.
    EXPECT_EQ(t.Name(1), "Denmark, Copenhagen");
    EXPECT_EQ(t.Name(2), "Denmark, Odense");
    EXPECT_EQ(t.Name(3), "Denmark, Ålborg");
    EXPECT_EQ(t.Name(4), "Germany, Berlin");
}

TEST(CityTable, DistinctCityWithoutCommaGivesAliasesItsWholeName) {
    // With no comma in the distinct name, the alias name is joined with a blank: "Iceland" + " " +
    // "Akureyri".
    const CityTable t = Read({"@ Iceland_ISL", "Akureyri"});
    EXPECT_NE(t.GetCountryBinary("Iceland"), 0);
    const int alias = t.GetCountryBinary("Iceland Akureyri");
    ASSERT_NE(alias, 0);
    EXPECT_EQ(t.Code(alias), "ISL");
}

TEST(CityTable, SortsAnyInputOrderAndKeepsFileOrderOfEqualNames) {
    const CityTable t =
        Read({"@ Norway, Oslo_NOR", "@ Chile, Santiago_CHL", "@ Chile, Santiago CHL",
              "@ Brazil, Belém BRA", "@ brazil, lower BRA", "@ Brazil, Zé BRA"});
    std::vector<std::string> names;
    for (int i = 1; i <= t.CityCount(); ++i) names.emplace_back(t.Name(i));
    // Byte order puts capitals before small letters, so "brazil, lower" sorts last even though it
    // was read before "Brazil, Zé".
    EXPECT_EQ(names,
              (std::vector<std::string>{"Brazil, Belém", "Brazil, Zé", "Chile, Santiago",
                                        "Chile, Santiago", "Norway, Oslo", "brazil, lower"}));
    EXPECT_TRUE(t.IsCapital(3));  // the first Santiago line of the file stays first
    EXPECT_FALSE(t.IsCapital(4));
    const int found = t.GetCountryBinary("Chile, Santiago");
    // With two equal names, the binary search may land on either one.
    EXPECT_TRUE(found == 3 || found == 4);
}

TEST(CityTable, LookupIsExact) {
    const CityTable t = Read({"@ Denmark, Copenhagen_DNK"});
    // Case, a trailing blank, a bare country prefix, an empty name and an empty table all give 0.
    EXPECT_EQ(t.GetCountryBinary("denmark, copenhagen"), 0);
    EXPECT_EQ(t.GetCountryBinary("Denmark, Copenhagen "), 0);
    EXPECT_EQ(t.GetCountryBinary("Denmark"), 0);
    EXPECT_EQ(t.GetCountryBinary(""), 0);
    EXPECT_EQ(Read({}).GetCountryBinary("Denmark, Copenhagen"), 0);
}

TEST(CityTable, SmallTablesFindEveryEntry) {
    const std::vector<std::string> all = {"@ A, a AAA", "@ B, b BBB", "@ C, c CCC"};
    // Tables of one, two and three entries check the edges of the binary search, where an
    // off-by-one would lose the first or last entry.
    for (std::size_t n = 1; n <= all.size(); ++n) {
        const CityTable t = Read({all.begin(), all.begin() + static_cast<long>(n)});
        for (int i = 1; i <= t.CityCount(); ++i)
            EXPECT_EQ(t.GetCountryBinary(t.Name(i)), i) << "table of " << n << ", entry " << i;
    }
}

TEST(CityTable, LinesBeforeTheFirstZoneAndBlankLinesAreNoPlaces) {
    const CityTable t = Read({"Stray", "", "@ Denmark, Copenhagen_DNK", "", "Odense"});
    EXPECT_EQ(t.CityCount(), 2);
    EXPECT_EQ(t.GetCountryBinary("Stray"), 0);
    EXPECT_NE(t.GetCountryBinary("Denmark, Odense"), 0);
    EXPECT_EQ(t.CityZoneLink(1), -3);
}

TEST(CityTable, FailuresAreReportedAsReadCountryListErrors) {
    CityTable t;
    try {
        t.ReadCountryListFromLines({"@ Denmark, Copenhagen_DNK", "@ DNK"});
        FAIL() << "a short distinct line must fail";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.where(), "ReadCountryList");
        // The description names the failing file line, here the second input line.
        EXPECT_NE(e.description().find("line 2"), std::string::npos);
    }
    EXPECT_THROW(t.ReadCountryList("/nonexistent/city.txt"), FatalError);

    std::vector<std::string> tooMany{"@ X, x XXX"};
    // One distinct line plus kCapacity aliases makes kCapacity + 1 places, one too many.
    tooMany.resize(CityTable::kCapacity + 1, "alias");
    EXPECT_THROW(t.ReadCountryListFromLines(tooMany), FatalError);
    tooMany.pop_back();
    // Dropping one line fills the table exactly, and the same table reads again after the failed
    // attempt.
    EXPECT_NO_THROW(t.ReadCountryListFromLines(tooMany));
    EXPECT_EQ(t.CityCount(), CityTable::kCapacity);
}

TEST(CityTable, FlagsFromCountryRowsAndRegionRows) {
    FlagTable flags;
    // The trailing numbers are the flag indices that Add gives the rows, in order.
    flags.Add({"DNK", "", "", "dk.gif", ""});                              // 1
    flags.Add({"USA", "USA - New York", "New York", "ny.gif", "us.gif"});  // 2
    flags.Add({"USA", "USA - Texas", "", "us.gif", ""});                   // 3
    flags.Add({"USA", "USA - Texas", "Texas", "tx.gif", "us.gif"});        // 4
    const CityTable t =
        Read({"@ Denmark, Copenhagen_DNK", "Odense", "@ USA - New York, New York USA", "Buffalo",
              "@ USA - Texas USA", "Austin"},
             &flags);
    EXPECT_EQ(t.CityFlag(t.GetCountryBinary("Denmark, Copenhagen")), 1);
    EXPECT_EQ(t.CityFlag(t.GetCountryBinary("Denmark, Odense")), 1);
    // The region row goes to the one place it names; its aliases keep the country flag.
    EXPECT_EQ(t.CityFlag(t.GetCountryBinary("USA - New York, New York")), 2);
    // No USA row has an empty region, so an alias in New York gets flag 0.
    EXPECT_EQ(t.CityFlag(t.GetCountryBinary("USA - New York, Buffalo")), 0);
    // No "USA - Texas, Texas" place: the row goes to the place named by its country alone.
    EXPECT_EQ(t.CityFlag(t.GetCountryBinary("USA - Texas")), 4);
    // The Texas alias takes row 3, the region row with no place name.
    EXPECT_EQ(t.CityFlag(t.GetCountryBinary("USA - Texas Austin")), 3);
    // This lookup by code and region gives 0 for New York, since its only row names a place.
    EXPECT_EQ(flags.GetFlagBinary("USA", "USA - New York"), 0);
    EXPECT_EQ(FlagTable{}.GetFlagBinary("DNK", ""), 0);
}

// Start-up reads the list before the flag table and attaches the flags afterwards: every place
// must end up with the flag a reading with the flag table gives it, whatever it carried before.
TEST(CityTable, AttachedFlagsEqualThoseOfAReadingWithFlags) {
    FlagTable flags;
    flags.Add({"DNK", "", "", "dk.gif", ""});                              // 1
    flags.Add({"USA", "USA - New York", "New York", "ny.gif", "us.gif"});  // 2
    flags.Add({"USA", "USA - Texas", "", "us.gif", ""});                   // 3
    flags.Add({"USA", "USA - Texas", "Texas", "tx.gif", "us.gif"});        // 4
    FlagTable other;
    other.Add({"ALA", "", "", "ax.gif", ""});
    other.Add({"ZZZ", "", "", "zz.gif", ""});
    const std::vector<std::string> lines{
        "@ USA - Texas USA",   "Austin",  "@ Denmark, Copenhagen_DNK",      "Odense", "",
        "@ Nowhere, Town ZZZ", "Village", "@ USA - New York, New York USA", "Buffalo"};
    const CityTable withFlags = Read(lines, &flags);
    // The table is read once with no flags and once with unrelated flags where "ZZZ" matches, so
    // AttachFlags must overwrite or clear every flag that was there before.
    for (const FlagTable* before : std::array<const FlagTable*, 2>{nullptr, &other}) {
        CityTable t = Read(lines, before);
        const int generation = t.Generation();
        t.AttachFlags(flags);
        // Attaching flags raises Generation, so code keyed on it can tell that the table changed.
        EXPECT_GT(t.Generation(), generation);
        ASSERT_EQ(t.CityCount(), withFlags.CityCount());
        for (int i = 1; i <= t.CityCount(); ++i)
            EXPECT_EQ(t.CityFlag(i), withFlags.CityFlag(i)) << t.Name(i);
    }
    EXPECT_EQ(withFlags.CityFlag(withFlags.GetCountryBinary("Nowhere, Village")), 0);
}

TEST(CityTable, FindCityContainingScansWholeLines) {
    const CityTable t = Read({"@ Denmark, Copenhagen_DNK", "Odense", "@ Germany, Berlin_DEU"});
    EXPECT_EQ(t.FindCityContaining("Berlin"), t.GetCountryBinary("Germany, Berlin"));
    // The search covers the whole line, code included: "DNK Denmark, O" matches Odense's alias
    // line, whose code is followed by a blank.
    EXPECT_EQ(t.FindCityContaining("DNK Denmark, O"), t.GetCountryBinary("Denmark, Odense"));
    // Matching is case sensitive, so the small "berlin" finds nothing.
    EXPECT_EQ(t.FindCityContaining("berlin"), 0);
}

TEST(OffsetText, FormatUtcOffsetAndLocaleDecimals) {
    struct Case {
        double hours;
        char sep;
        const char* text;
    } cases[] = {{1, '.', "+1"},       {0, '.', "+0"},         {-3.5, '.', "-3.5"},
                 {5.75, '.', "+5.75"}, {12.75, '.', "+12.75"}, {-10, '.', "-10"},
                 {1, ',', "+1,0"},     {5.5, ',', "+5,5"},     {-0.5, '.', "-0.5"}};
    // The sign is always written. With "." whole hours have no decimals, but with "," a whole hour
    // gains ",0", so 1 becomes "+1,0".
    for (const auto& c : cases) EXPECT_EQ(FormatUtcOffset(c.hours, c.sep), c.text) << c.hours;
    EXPECT_EQ(ToLocaleDecimal("-3.5", ','), "-3,5");
    // Text without a decimal point is left as it is.
    EXPECT_EQ(ToLocaleDecimal("+1", ','), "+1");
    EXPECT_DOUBLE_EQ(LocaleTextToNumber("-3,5   ", ','), -3.5);
    EXPECT_DOUBLE_EQ(LocaleTextToNumber("+5.75  ", '.'), 5.75);
    // Trailing blanks are ignored, and an all-blank text reads as 0.
    EXPECT_DOUBLE_EQ(LocaleTextToNumber("       ", '.'), 0);
}

}  // namespace
}  // namespace chronivo
