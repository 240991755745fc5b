#include "data/sort_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/fatal_error.h"
#include "data/flag_file.h"
#include "support/temp_files.h"

namespace chronivo {
namespace {

using test::EmptyFolder;
using test::ReadBytes;
using test::WriteBytes;

namespace fs = std::filesystem;
using SortedLines = std::vector<std::string>;

TEST(SortFile, KeyRunsFromItsColumnToTheSeparator) {
    EXPECT_EQ(SortKey("1 DNK:dk.gif", 3, ':'), "DNK");
    EXPECT_EQ(SortKey("a:bc:d", 3, ':'), "bc");  // the first separator from the key column on
    EXPECT_EQ(SortKey("no separator", 1, ':'), "no separator");
    EXPECT_EQ(SortKey("@ Denmark, Copenhagen_DNK", 1, ' '), "@ Denmark, Copenhagen_DNK");
    EXPECT_EQ(SortKey("ab", 5, ':'), "");
}

TEST(SortFile, PlainLinesSortByKeyAndEqualKeysKeepFileOrder) {
    EXPECT_EQ(SortLines({"b:1", "a:2", "b:3", "a:4", "c:5", "a:6"}, SortMode::Lines, 1, ':'),
              (SortedLines{"a:2", "a:4", "a:6", "b:1", "b:3", "c:5"}));
    // By character code: upper case before lower case, "Å" after "z".
    EXPECT_EQ(SortLines({"Å:1", "z:2", "Z:3"}, SortMode::Lines, 1, ':'),
              (SortedLines{"Z:3", "z:2", "Å:1"}));
}

TEST(SortFile, FirstLineIsKeptAsReadAndLaterLinesLoseTheirBlanks) {
    // The key is taken before trimming, so the blank in front of "  a" sorts it first.
    EXPECT_EQ(SortLines({"c:first  ", "  b:x  ", "  a:y"}, SortMode::Lines, 1, ':'),
              (SortedLines{"a:y", "b:x", "c:first  "}));
}

TEST(SortFile, CityGroupsMoveWholeWithTheirLinesSortedInside) {
    const SortedLines input{
        "@ Norway, Oslo_NOR",
        "Trondheim",
        "Bergen",
        "@ Netherlands, Amsterdam_NLD",
        "'s-Hertogenbosch",
        "Utrecht",
        "Rotterdam",
        "@ Denmark, Copenhagen_DNK",
        "Ålborg",
        "Odense",
        "Aarhus",
    };
    // Denmark has the smallest key and moves to the top. In the Dutch group the first line sorts
    // before the "@ " line's own key; the lines after it still sort behind it.
    const SortedLines expected{
        "@ Denmark, Copenhagen_DNK",    "Aarhus",           "Odense",    "Ålborg",
        "@ Netherlands, Amsterdam_NLD", "'s-Hertogenbosch", "Rotterdam", "Utrecht",
        "@ Norway, Oslo_NOR",           "Bergen",           "Trondheim",
    };
    EXPECT_EQ(SortLines(input, SortMode::CityGroups, 1, ' '), expected);
    EXPECT_EQ(SortLines(expected, SortMode::CityGroups, 1, ' '), expected);
}

TEST(SortFile, LinesAboveTheFirstGroupStayOnTop) {
    // Moving a group above them would turn them into places of that group.
    EXPECT_EQ(SortLines({"Orphan", "@ Norway, Oslo_NOR", "@ Denmark, Copenhagen_DNK", "Odense"},
                        SortMode::CityGroups, 1, ' '),
              (SortedLines{"Orphan", "@ Denmark, Copenhagen_DNK", "Odense", "@ Norway, Oslo_NOR"}));
}

TEST(SortFile, FilesOfFewerThanTwoLinesAreNotRewritten) {
    const fs::path folder = EmptyFolder("sortfile", "short");
    for (const std::string& bytes : {std::string(""), std::string("  z:1  \r\n")}) {
        WriteBytes(folder / "one.txt", bytes);
        SortFile(folder / "one.txt", SortMode::Lines, 1, ':');
        EXPECT_EQ(ReadBytes(folder / "one.txt"), bytes);
    }
}

TEST(SortFile, WindowsFileIsRewrittenAsUtf8WithLineFeeds) {
    const fs::path file = EmptyFolder("sortfile", "crlf") / "SORTING.TXT";
    // "\xC5" is "Å" in Windows-1252.
    WriteBytes(file, "\xC5:1\r\nZ:2\r\nA:3\r\n");
    SortFile(file, SortMode::Lines, 1, ':');
    EXPECT_EQ(ReadBytes(file), "A:3\nZ:2\n\xC3\x85:1\n");
}

TEST(SortFile, MissingFileIsAFatalError) {
    try {
        SortFile(EmptyFolder("sortfile", "missing") / "city.txt", SortMode::CityGroups, 1, ' ');
        FAIL() << "no error";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.where(), "SortFile");
    }
}

TEST(SortFile, OutOfOrderDataFilesAreSortedOnceAndThenReadInOrder) {
    const fs::path fixtures = fs::path(CHRONIVO_FIXTURES) / "flags";
    const fs::path folder = EmptyFolder("sortfile", "all");
    fs::copy_file(fixtures / "unsorted" / "city.txt", folder / "city.txt");
    // A flag file copied from Windows may have any case.
    fs::copy_file(fixtures / "unsorted" / "FLAG.INF", folder / "Flag.inf");
    ASSERT_TRUE(ReadFlagFile(folder / "Flag.inf").OutOfOrder);

    SortAllFiles(folder);
    EXPECT_EQ(ReadBytes(folder / "city.txt"), ReadBytes(fixtures / "sorted" / "city.txt"));
    EXPECT_EQ(ReadBytes(folder / "Flag.inf"), ReadBytes(fixtures / "sorted" / "FLAG.INF"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "no temporary file is left behind";

    const FlagFileReading r = ReadFlagFile(folder / "Flag.inf");
    EXPECT_FALSE(r.OutOfOrder);
    EXPECT_EQ(r.Flags.FlagCount(), 7);
    EXPECT_EQ(r.Flags.GetFlagBinary("DEU", "Germany"), 1);
    EXPECT_EQ(r.Flags.GetFlagBinary("USA", ""), 5);
}

TEST(SortFile, ReadOnlyProgramFolderGetsSortedCopiesInTheDataFolder) {
    const fs::path fixtures = fs::path(CHRONIVO_FIXTURES) / "flags";
    const fs::path program = EmptyFolder("sortfile", "program");
    const fs::path data = EmptyFolder("sortfile", "data");
    fs::copy_file(fixtures / "unsorted" / "city.txt", program / "city.txt");
    fs::copy_file(fixtures / "unsorted" / "FLAG.INF", program / "Flag.inf");
    const std::string shippedCity = ReadBytes(program / "city.txt");

    SortAllFiles(program, data);
    EXPECT_EQ(ReadBytes(program / "city.txt"), shippedCity) << "the shipped table stays";
    EXPECT_EQ(ReadBytes(data / "city.txt"), ReadBytes(fixtures / "sorted" / "city.txt"));
    EXPECT_EQ(ReadBytes(data / "Flag.inf"), ReadBytes(fixtures / "sorted" / "FLAG.INF"));

    // A second sort works on the copies, not on the shipped files again.
    WriteBytes(data / "Flag.inf", ReadBytes(fixtures / "unsorted" / "FLAG.INF"));
    SortAllFiles(program, data);
    EXPECT_EQ(ReadBytes(data / "Flag.inf"), ReadBytes(fixtures / "sorted" / "FLAG.INF"));
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace chronivo
