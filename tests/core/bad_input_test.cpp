// Files that are not what they should be: another encoding, binary data, lines of garbage. Each
// case here was once read without complaint and flooded the user with messages or froze a window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/fatal_error.h"
#include "base/text_file.h"
#include "data/city_table.h"
#include "data/historic_table.h"
#include "engine/table_update.h"
#include "engine/time_format.h"
#include "support/temp_files.h"

namespace chronivo {
namespace {

using test::EmptyFolder;
using test::ReadBytes;
using test::WriteBytes;

namespace fs = std::filesystem;

// Folder of fixture tables whose path the build passes in as CHRONIVO_FIXTURES; its city.txt and
// Historic.txt are well-formed tables that the tests below copy or re-encode.
const fs::path kBadHistoricTables = fs::path(CHRONIVO_FIXTURES) / "historic_faults";

// UTF-16 of ASCII text, little or big end first, with or without the byte-order mark.
std::string Utf16(const std::string& text, bool littleEndian, bool mark) {
    // The input must be ASCII for the result to spell the same text, since each byte becomes
    // exactly one two-byte unit.
    std::string out;
    if (mark) out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Each character is paired with a zero byte, the zero after it for little end first and before
    // it for big end first; so "AB" little end first without the mark becomes 'A', 0, 'B', 0.
    for (char c : text) {
        if (littleEndian)
            out += std::string{c, '\0'};
        else
            out += std::string{'\0', c};
    }
    return out;
}

// NonTextKind gives an empty string for bytes it accepts as text and the kind's name otherwise;
// the cases require that a UTF-8 mark, Windows-1252 high bytes, TAB, form feed, a closing 0x1A and
// empty input all pass as text.
TEST(BadInput, NonTextKindTellsTextFromOtherEncodingsAndBinaryData) {
    const std::string city = ReadBytes(kBadHistoricTables / "city.txt");
    const struct {
        std::string bytes;
        std::string kind;
    } cases[] = {
        {city, ""},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n",
         ""},                             // UTF-8 with its mark
        {"caf\xE9\tna\xEFve\f\x1A", ""},  // Windows-1252, TAB, form feed, DOS end mark
        {"", ""},
        {Utf16(city, true, true), "UTF-16 text"},
        {Utf16(city, false, true), "UTF-16 text"},
        {Utf16(city, true, false), "UTF-16 text"},
        {Utf16(city, false, false), "UTF-16 text"},
        {std::string("\xFF\xFE\0\0A\0\0\0", 8), "UTF-32 text"},
        {std::string("PK\x03\x04\x14\0\0\0\x08\0", 10), "binary data"},
        {std::string("ab\x01\x02\x03\x04\x05\x06", 8), "binary data"},
    };
    // Only the first 20 bytes go into a failure message, so binary cases do not fill the log.
    for (const auto& c : cases) EXPECT_EQ(NonTextKind(c.bytes), c.kind) << c.bytes.substr(0, 20);
}

TEST(BadInput, CityAndHistoricTableInAnotherEncodingGiveOneMessageNamingTheFile) {
    const fs::path folder = EmptyFolder("bad-input", "encoding");
    const std::string city = ReadBytes(kBadHistoricTables / "city.txt");
    const std::string historic = ReadBytes(kBadHistoricTables / "Historic.txt");
    WriteBytes(folder / "city.txt", city);
    WriteBytes(folder / "Historic.txt", Utf16(historic, true, true));
    WriteBytes(folder / "city16.txt", Utf16(city, true, true));
    WriteBytes(folder / "city.bin", std::string("\x7F"
                                                "ELF\x02\x01\x01\0\0\0\0\0",
                                                12));

    // Each wrong file must end reading with a FatalError from ReadCountryList whose description
    // holds the full path and the right kind, UTF-16 for one and binary for the other.
    for (const char* name : {"city16.txt", "city.bin"}) {
        try {
            CityTable cities;
            cities.ReadCountryList(folder / name);
            FAIL() << name << " was read";
        } catch (const FatalError& e) {
            EXPECT_EQ(e.where(), "ReadCountryList");
            EXPECT_NE(e.description().find((folder / name).string()), std::string::npos);
            EXPECT_NE(e.description().find(name == std::string("city16.txt") ? "UTF-16" : "binary"),
                      std::string::npos)
                << e.what();
        }
    }

    // The cities come from the good copy, so the Historic.txt failure below can only come from its
    // own encoding.
    CityTable cities;
    cities.ReadCountryList(folder / "city.txt");
    HistoricTable table;
    try {
        table.ReadHistoric(folder / "Historic.txt", folder / "HistoricError.txt", cities,
                           SerialDate::Compose(2026, 1, 1));
        FAIL() << "UTF-16 Historic.txt was read";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.description(), (folder / "Historic.txt").string() +
                                       " is UTF-16 text, not a text table: save it as UTF-8 or "
                                       "Windows-1252 text");
    }
    // The refused table leaves no HistoricError.txt, so the user sees the one message and not a
    // file of line errors.
    EXPECT_FALSE(fs::exists(folder / "HistoricError.txt"));

    // A downloaded pair is refused with the same one message.
    const TableCheck check = CheckTableFiles(folder / "city.txt", folder / "Historic.txt",
                                             SerialDate::Compose(2026, 1, 1));
    // CheckTableFiles reports the same wording through Reason and Usable instead of throwing.
    EXPECT_FALSE(check.Usable);
    EXPECT_NE(check.Reason.find("is UTF-16 text"), std::string::npos) << check.Reason;
}

TEST(BadInput, GarbageLinesAreCutInHistoricError) {
    CityTable cities;
    cities.ReadCountryListFromLines({"@ A, One AAA"});
    const std::string garbage(100000, 'x');
    const std::string longOffset = "1:00" + std::string(5000, 'x');
    HistoricTable table;
    const auto errors = table.ReadHistoric({garbage, "A, One", longOffset + "\t-\tmax"}, cities,
                                           SerialDate::Compose(2026, 1, 1));
    ASSERT_EQ(errors.size(), 4u);
    // Every cut quotes the first 200 characters, then an ellipsis and the text's full length in
    // characters.
    const std::string cut = "\u2026 [cut, 100000 characters in all]";
    EXPECT_EQ(errors[0], "Error in Historic.txt line 1 couldn't find specified city/country " +
                             std::string(200, 'x') + cut);
    EXPECT_EQ(errors[1], "GMT offset not correct : " + longOffset.substr(0, 200) +
                             "\u2026 [cut, 5004 characters in all]");
    EXPECT_EQ(
        errors[2].rfind("Error in line 3 : " + longOffset.substr(0, 200) + "\u2026 [cut, ", 0), 0u);
    EXPECT_EQ(errors[3], "City/country : A, One rule (-1)");
    // Short texts are quoted whole, a cut never splits a character.
    EXPECT_EQ(ShortenForMessage("caf\xC3\xA9", 4), "caf\xC3\xA9");
    // Limits count characters, not bytes: three two-byte characters cut at 2 keep 4 whole bytes
    // and report 3 characters in all.
    EXPECT_EQ(ShortenForMessage("\xC3\xA9\xC3\xA9\xC3\xA9", 2),
              "\xC3\xA9\xC3\xA9\u2026 [cut, 3 characters in all]");
}

// The sum is "1" and a million "+0" parts, about two million characters; a bad part at either end
// must still be caught, so the whole text is read.
TEST(BadInput, OffsetSumOfAMillionPartsIsCheckedWithoutOverflowingTheStack) {
    std::string sum = "1";
    for (int i = 0; i < 1000000; ++i) sum += "+0";
    EXPECT_TRUE(historic_checks::CheckGmtOffset(sum));
    EXPECT_FALSE(historic_checks::CheckGmtOffset(sum + "+x"));
    EXPECT_FALSE(historic_checks::CheckGmtOffset("x" + sum));
    EXPECT_TRUE(historic_checks::CheckGmtOffset("-1:30+0:30"));
    // Parts may carry signs and minutes, but a minute field of 60 is refused.
    EXPECT_FALSE(historic_checks::CheckGmtOffset("1:30+0:60"));
}

TEST(BadInput, RuleTimeOutOfRangeEndsTheProgramNamingTheLine) {
    // Found by fuzzing the rule texts: a time component beyond 16 bits cannot be read at all.
    CityTable cities;
    cities.ReadCountryListFromLines({"@ A, One AAA"});
    HistoricTable table;
    try {
        table.ReadHistoric(
            {"# rules", "Rule EU", "1990-max\tLastSunMar@088191861:3\tLastSunOct@1:00\t1"}, cities,
            SerialDate::Compose(2026, 1, 1));
        FAIL() << "read";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.where(), "ExtractHourMinSec");
        EXPECT_EQ(e.description(), "Overflow: \"088191861\" is out of range (Historic.txt line 3)");
    }
}

TEST(BadInput, UntilTimeOfManyLeadingZerosIsReadAsTheCheckPassedIt) {
    // Found by fuzzing: the check took "00…0" (63 zeros) for nought, the reading for a number
    // too long to read, and the table that had passed its check ended the program.
    CityTable cities;
    cities.ReadCountryListFromLines({"@ A, One AAA"});
    HistoricTable table;
    const std::string zeros(63, '0');
    const auto errors =
        table.ReadHistoric({"A, One", "1:00\t-\t01Jan2000@" + zeros, "2:00\t-\tmax"}, cities,
                           SerialDate::Compose(2026, 1, 1));
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Zeros before the minutes are skipped too: 63 zeros for the hour and 63 zeros before "30"
    // read as 00:30:00 on 1 January 2000.
    const auto until = historic_checks::ReadUntilField("01Jan2000@" + zeros + ":" + zeros + "30");
    ASSERT_TRUE(until.has_value());
    EXPECT_EQ(*until, SerialDate::Compose(2000, 1, 1, 0, 30, 0));
}

TEST(BadInput, TooManyPartsMessageQuotesOnlyTheStartOfAHugeFormat) {
    std::string pattern;
    // 200000 repeats of "hh:" make 600000 characters; the description must stay under 300
    // characters yet still give the full length.
    for (int i = 0; i < 200000; ++i) pattern += "hh:";
    TimeFormats formats;
    try {
        formats.ParseTimeFormat(pattern, 1);
        FAIL() << "parsed";
    } catch (const FatalError& e) {
        EXPECT_LT(e.description().size(), 300u);
        EXPECT_NE(e.description().find("600000 characters in all"), std::string::npos)
            << e.description();
    }
}

}  // namespace
}  // namespace chronivo
