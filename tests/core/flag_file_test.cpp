/*
 * Tests the reading of the flag file: one line into the fields of a FlagRow, the skipping of
 * comment and malformed lines, the key that orders the lines, and the building of a FlagTable with
 * its order check and its 500-row capacity. ParseFlagLine reads one line, ParseFlagLines a list of
 * them and ReadFlagFile a file on disk; FindFlagFile finds that file in a folder whatever the case
 * of its name.
 */
#include "data/flag_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/fatal_error.h"
#include "support/temp_files.h"

namespace chronivo {
namespace {

using test::EmptyFolder;
using test::WriteBytes;

namespace fs = std::filesystem;

// A fresh, empty folder for one test.
struct LineCase {
    const char* line;
    // Compared field by field below, in the order FlagCode, FlagCountry, FlagRegion, FlagPicture,
    // FlagCountryPicture.
    FlagRow expected;
};

TEST(FlagFile, ReadsTheFieldsOfALine) {
    // The two leading columns set the shape of the line: as these cases show, a second column that
    // is blank or 1 gives the code and one picture, 2 adds a country, and 3 adds a country, a
    // region and a second picture, as in the New York line.
    const LineCase cases[] = {
        {"1 DNK:dk.gif", {"DNK", "", "", "dk.gif", ""}},
        {"23USA:USA - New York:New York:ny.gif us.gif",
         {"USA", "USA - New York", "New York", "ny.gif", "us.gif"}},
        // Commas end fields too; the region loses its blanks, the country keeps them.
        {"23ESP:Spain , Canary Islands ,ic.gif,es.gif",
         {"ESP", "Spain ", "Canary Islands", "ic.gif", "es.gif"}},
        {"12DEU:Germany:de.gif", {"DEU", "Germany", "", "de.gif", ""}},
        {"11NOR:no.gif", {"NOR", "", "", "no.gif", ""}},
        // One picture: what follows the first picture is not read.
        {"1 SWE:se.gif fi.gif", {"SWE", "", "", "se.gif", ""}},
        // Two pictures announced, the line ends early: the missing fields stay empty.
        {"23FRA:France:Corsica", {"FRA", "France", "Corsica", "", ""}},
    };
    for (const LineCase& c : cases) {
        const std::optional<FlagRow> row = ParseFlagLine(c.line);
        ASSERT_TRUE(row) << c.line;
        EXPECT_EQ(row->FlagCode, c.expected.FlagCode) << c.line;
        EXPECT_EQ(row->FlagCountry, c.expected.FlagCountry) << c.line;
        EXPECT_EQ(row->FlagRegion, c.expected.FlagRegion) << c.line;
        EXPECT_EQ(row->FlagPicture, c.expected.FlagPicture) << c.line;
        EXPECT_EQ(row->FlagCountryPicture, c.expected.FlagCountryPicture) << c.line;
    }
}

TEST(FlagFile, SkipsCommentsAndMalformedLines) {
    // Any one of these faults rejects the whole line, which ParseFlagLine reports as an empty
    // optional.
    const char* skipped[] = {
        "' 1 DNK:dk.gif",                  // comment
        "23USA:St. John's:x:a.gif b.gif",  // an apostrophe anywhere
        "3 DNK:dk.gif",                    // first column not 1 or 2
        "14DNK:dk.gif",                    // second column not blank, 1, 2 or 3
        "1 DNK:",                          // shorter than 7 characters
        "",
    };
    for (const char* line : skipped) EXPECT_FALSE(ParseFlagLine(line)) << line;
}

// The key runs from the third character to the first colon, or to the end of the line when it has
// no colon; a line of fewer than three characters gives an empty key.
TEST(FlagFile, KeyIsTheTextFromColumnThreeToTheColon) {
    EXPECT_EQ(FlagLineKey("23USA:USA - New York:New York:ny.gif us.gif"), "USA");
    EXPECT_EQ(FlagLineKey("1 DNKX:dk.gif"), "DNKX");
    EXPECT_EQ(FlagLineKey("1 DNK dk.gif"), "DNK dk.gif");
    EXPECT_EQ(FlagLineKey("1"), "");
}

TEST(FlagFile, FileInCodeOrderGivesRowsTheLookupFinds) {
    // The comment line and the line with an apostrophe take no row, so four rows remain, numbered
    // 1 to 4 in file order; GetFlagBinary returns that row number, or 0 when nothing is found.
    const FlagFileReading r = ParseFlagLines({
        "' Flag pictures",
        "1 DNK:dk.gif",
        "22NOR:Norway:no.gif",
        "1 USA:us.gif",
        "23USA:USA - New York:New York:ny.gif us.gif",
        "1 AAA:skipped, since the apostrophe's here",
    });
    EXPECT_FALSE(r.OutOfOrder);
    ASSERT_EQ(r.Flags.FlagCount(), 4);
    EXPECT_EQ(r.Flags.GetFlagBinary("DNK", ""), 1);
    EXPECT_EQ(r.Flags.GetFlagBinary("NOR", "Norway"), 2);
    EXPECT_EQ(r.Flags.GetFlagBinary("USA", ""), 3);
    // A region row is never the answer of a lookup.
    EXPECT_EQ(r.Flags.GetFlagBinary("USA", "USA - New York"), 0);
    EXPECT_EQ(r.Flags.Row(4).FlagRegion, "New York");
}

TEST(FlagFile, StopsAtTheFirstLineOutOfOrderNamingItsKeyFirst) {
    // Reading stops at the first key smaller than the one before it: NOR after SWE. The skipped 3
    // AAA line never becomes the previous key, and the ZZZ line is not reached.
    const FlagFileReading r = ParseFlagLines({
        "1 DNK:dk.gif",
        "1 SWE:se.gif",
        "1 SWE:se2.gif",  // equal keys are in order
        "3 AAA:skipped lines do not count",
        "1 NOR:no.gif",
        "1 ZZZ:zz.gif",
    });
    ASSERT_TRUE(r.OutOfOrder);
    EXPECT_EQ(r.OutOfOrder->CurrentKey, "NOR");
    EXPECT_EQ(r.OutOfOrder->PreviousKey, "SWE");
}

TEST(FlagFile, EmptyFileGivesEmptyTable) {
    const fs::path folder = EmptyFolder("flagfile", "empty");
    WriteBytes(folder / "FLAG.INF", "");
    const FlagFileReading r = ReadFlagFile(folder / "FLAG.INF");
    EXPECT_FALSE(r.OutOfOrder);
    EXPECT_EQ(r.Flags.FlagCount(), 0);
    EXPECT_EQ(r.Flags.GetFlagBinary("DNK", ""), 0);
}

TEST(FlagFile, HoldsAtMost500Rows) {
    std::vector<std::string> lines{"' comment lines take no row"};
    // Each code is a three-digit number, so the keys rise in order and only the capacity limits
    // the count.
    for (int i = 0; i < FlagTable::kCapacity; ++i) {
        char code[4];
        std::snprintf(code, sizeof code, "%03d", i);
        lines.push_back(std::string("1 ") + code + ":f.gif");
    }
    EXPECT_EQ(ParseFlagLines(lines).Flags.FlagCount(), FlagTable::kCapacity);

    lines.push_back("1 ZZZ:z.gif");
    try {
        ParseFlagLines(lines, "/x/FLAG.INF");
        FAIL() << "501 rows were accepted";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.where(), "Initialize Flags");
        EXPECT_NE(e.description().find("/x/FLAG.INF line 502"), std::string::npos)
            << e.description();
    }
}

// Once the upper-case name exists, it is the one returned.
TEST(FlagFile, FindsTheFileWhateverTheCaseOfItsName) {
    const fs::path folder = EmptyFolder("flagfile", "case");
    EXPECT_FALSE(FindFlagFile(folder));
    WriteBytes(folder / "flag.inf", "1 DNK:dk.gif\n");
    EXPECT_EQ(FindFlagFile(folder), folder / "flag.inf");
    WriteBytes(folder / "FLAG.INF", "1 DNK:dk.gif\n");
    EXPECT_EQ(FindFlagFile(folder), folder / "FLAG.INF");
}

// A missing file throws FatalError, where an empty file gives an empty table.
TEST(FlagFile, UnreadableFileIsAFatalError) {
    EXPECT_THROW(ReadFlagFile(EmptyFolder("flagfile", "missing") / "FLAG.INF"), FatalError);
}

}  // namespace
}  // namespace chronivo
