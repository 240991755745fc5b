/*
 * Checks the update-server helpers. IsNewerVersion compares versions by their digits alone, read
 * as one decimal number. ReadServerInfo takes three keys by their exact line start, and a later
 * line wins. ReadServerFile refuses text that is not a server file and then keeps none of its
 * keys. IsAcceptableNewServer never allows a move from https to http, and DecideUpdate picks the
 * table question from whether the server's table version differs and whether the check is manual.
 */
#include "data/server_file.h"

#include <gtest/gtest.h>

namespace chronivo {
namespace {

// The digits are read as the first digit, a point, then the rest: "2.10" equals "2.1", "2.0.1"
// equals "2.01", and "2006a1" gives 2.0061. A text that is empty or starts with a letter is never
// newer, in either position.
TEST(IsNewerVersion, ComparesDigitsAsOneDecimalNumber) {
    struct Case {
        const char* a;
        const char* b;
        bool newer;
    };
    const Case cases[] = {
        {"2.1", "2.0", true},
        {"2.0", "2.1", false},
        {"2.0", "2", false},
        {"2", "2.0", false},
        {"3", "2.9", true},
        {"2.10", "2.1", false},
        {"2.11", "2.1", true},
        {"2.0.1", "2.01", false},
        {"2.0.2", "2.01", true},
        {"2006b1", "2006a1", false},  // letters take no place: both are 2.0061
        {"2007a1", "2006a1", true},
        {"a2", "1", false},
        {"9", "v1", false},
        {"", "1", false},
        {"1", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewerVersion(c.a, c.b), c.newer) << c.a << " vs " << c.b;
}

// Keys must match case and stand at the very start of the line, so "newserver=" and the line with
// a leading blank are ignored; a repeated key keeps its last value.
TEST(ServerInfo, ReadsTheThreeKeysByTheirExactBeginningAndTheLastWins) {
    const ServerInfo info =
        ReadServerInfo({"# Chronivo", "ProgramVersion=2.0", "newserver=http://x/",
                        " TimezonetableVersion=bad", "TimezonetableVersion=2025b",
                        "ProgramVersion=2.5", "NewServer=http://mirror.test/files/"});
    EXPECT_EQ(info.ProgramVersion, "2.5");
    EXPECT_EQ(info.TimezonetableVersion, "2025b");
    EXPECT_EQ(info.NewServer, "http://mirror.test/files/");
    // A key that never appears stays unset, which is not the same as an empty text.
    EXPECT_FALSE(ReadServerInfo({"ProgramVersion=3"}).NewServer.has_value());
}

TEST(ServerInfo, DirectoryOfAnAddressDropsTheFileName) {
    // The directory runs up to and including the last "/"; an address with no "/" gives an empty
    // text.
    EXPECT_EQ(ServerDirectory("http://h.test/files/index.html"), "http://h.test/files/");
    EXPECT_EQ(ServerDirectory("http://h.test/files/"), "http://h.test/files/");
    EXPECT_EQ(ServerDirectory("nothing"), "");
    // The home page is the directory plus index.html, so an index.html address comes back
    // unchanged.
    EXPECT_EQ(HomePageAddress("http://h.test/files/index.html"), "http://h.test/files/index.html");
}

TEST(ServerInfo, DownloadedTextIsSplitAsTheProgramsFilesAre) {
    // Lines split on CR LF as on LF, a final line feed adds no empty last line but a blank line
    // before it stays, the lone byte E9 comes out as é, and empty text gives no lines at all.
    EXPECT_EQ(TextLines("NewServer=http://a/\r\nTimezonetableVersion=2030a"),
              (std::vector<std::string>{"NewServer=http://a/", "TimezonetableVersion=2030a"}));
    EXPECT_EQ(TextLines("ProgramVersion=2.0 \xe9"
                        "d.\n\n"),
              (std::vector<std::string>{"ProgramVersion=2.0 \u00e9d.", ""}));
    EXPECT_TRUE(TextLines("").empty());
}

TEST(ServerInfo, OnlyPlainVersionTextsNameAFileAndOnlyWebAddressesAServer) {
    // Version names must not be empty and must hold no slash, backslash, blank or leading dot; web
    // addresses need http or https, in any case, and something after the scheme.
    for (const char* good : {"2025b", "2006a1", "2025b-1", "v2.0_x"})
        EXPECT_TRUE(IsSafeVersionName(good)) << good;
    for (const char* bad : {"", "../city", "a/b", ".hidden", "x y", "2025b\\x"})
        EXPECT_FALSE(IsSafeVersionName(bad)) << bad;
    EXPECT_TRUE(IsWebAddress("HTTPS://h.test/"));
    EXPECT_TRUE(IsWebAddress("http://127.0.0.1:8000/"));
    for (const char* bad : {"file:///etc/", "ftp://h/", "http://", "/tmp/"})
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

TEST(ServerFile, WhatIsNotAServerInfIsRefusedWithItsReason) {
    struct Case {
        std::string bytes;
        const char* problem;  // "" = sound
    };
    // A file naming any of the three keys is sound, even with an empty value; text naming none,
    // such as a sign-in page, is refused. The explicit length 21 keeps the NUL byte in the string.
    const Case cases[] = {
        {"ProgramVersion=2.0\r\nTimezonetableVersion=2030a\r\n", ""},
        {"NewServer=https://mirror.test/\n", ""},
        {"TimezonetableVersion=\n", ""},
        {"", "names no version"},
        {"<html><body>Please sign in to use this network</body></html>\n", "names no version"},
        {std::string("ProgramVersion=2.0\n\0\x01", 21), "is not text"},
        {"ProgramVersion=" + std::string(2 * 1024 * 1024, '9') + "\n", "larger than 65536 bytes"},
        {"ProgramVersion=" + std::string(41, '9') + "\n", "ProgramVersion is longer than 40"},
        {"TimezonetableVersion=2030a\x1b[2J\n", "TimezonetableVersion holds control"},
        {"NewServer=https://h.test/" + std::string(2100, 'a') + "\n", "NewServer is longer than"},
    };
    for (const Case& c : cases) {
        const ServerFileReading reading = ReadServerFile(c.bytes);
        if (*c.problem == '\0') {
            EXPECT_EQ(reading.Problem, "") << c.bytes.substr(0, 40);
        } else {
            EXPECT_NE(reading.Problem.find(c.problem), std::string::npos)
                << c.bytes.substr(0, 40) << " gave: " << reading.Problem;
            // Once a problem is found, no key read from the file is kept.
            EXPECT_FALSE(reading.Info.ProgramVersion || reading.Info.TimezonetableVersion ||
                         reading.Info.NewServer)
                << "nothing of a refused file is used";
        }
    }
    // Exactly 40 characters are accepted, and a last line with no line feed is still read.
    EXPECT_EQ(ReadServerFile("ProgramVersion=" + std::string(40, '9')).Info.ProgramVersion,
              std::string(40, '9'));
}

TEST(ServerFile, TheHomeSiteMovesOnlyToHttpsOrTheSchemeInUse) {
    struct Case {
        const char* current;
        const char* proposed;
        bool taken;
    };
    // A move may keep the scheme or go from http to https; https to http, non-web schemes and
    // empty addresses are refused.
    const Case cases[] = {
        {"https://a.test/files/", "https://b.test/files/", true},
        {"http://a.test/files/", "HTTPS://b.test/", true},
        {"http://a.test/files/", "http://b.test/files/", true},
        {"https://a.test/files/", "http://b.test/files/", false},
        {"https://a.test/files/", "file:///etc/", false},
        {"http://a.test/", "ftp://b.test/", false},
        {"https://a.test/", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAcceptableNewServer(c.current, c.proposed), c.taken)
            << c.current << " -> " << c.proposed;
}

TEST(UpdateDecision, AsksAsTheKindOfCheckRequires) {
    struct Case {
        const char* serverTables;  // nullptr: no such line
        bool manual;
        TableQuestion question;
    };
    // Manual checks download a differing table and ask about the same one. Automatic checks ask
    // only when the version differs, newer or not, and an empty or missing server version asks
    // nothing.
    const Case cases[] = {
        {"2025b", true, TableQuestion::Download},
        {"2006a1", true, TableQuestion::AskSameVersion},
        {"2025b", false, TableQuestion::AskNewVersion},
        {"2006a1", false, TableQuestion::None},
        {"", true, TableQuestion::None},
        {nullptr, false, TableQuestion::None},
        // Only a different version counts, not a newer one.
        {"2005a", false, TableQuestion::AskNewVersion},
    };
    for (const Case& c : cases) {
        ServerInfo info;
        // A null case leaves the optional unset, unlike the case with empty text.
        if (c.serverTables) info.TimezonetableVersion = c.serverTables;
        EXPECT_EQ(DecideUpdate(info, "2006a1", "2.0", c.manual).Question, c.question)
            << (c.serverTables ? c.serverTables : "none") << " manual=" << c.manual;
    }
}

TEST(UpdateDecision, ANewerProgramIsToldWithoutADownload) {
    ServerInfo info;
    info.ProgramVersion = "2.1";
    // A newer program only fills NewProgramVersion and raises no table question; the same version
    // leaves it unset.
    const UpdateDecision d = DecideUpdate(info, "2006a1", "2.0", true);
    EXPECT_EQ(d.NewProgramVersion, "2.1");
    EXPECT_EQ(d.Question, TableQuestion::None);
    EXPECT_FALSE(DecideUpdate(info, "2006a1", "2.1", true).NewProgramVersion.has_value());
    EXPECT_EQ(NewProgramMessage("2.1", "http://h.test/files/server.inf"),
              "There is a new version of this program (Chronivo ver. 2.1). Please contact your "
              "distributor for a new version.\nYou could also try http://h.test/files/index.html");
}

}  // namespace
}  // namespace chronivo
