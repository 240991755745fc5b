// Every text file the program writes and reads again gives back what was written: a value
// survives any number of saves, and what a line cannot hold is dropped at the first save.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "base/text_writer.h"
#include "data/server_file.h"
#include "data/sort_file.h"
#include "engine/world.h"
#include "reports/report_file.h"
#include "settings/favorites.h"
#include "settings/settings_file.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

const fs::path kSettingsFixtures = fs::path(CHRONIVO_FIXTURES) / "settings";

World& SettingsWorld();

// The settings world as read from a file it wrote itself: a key missing from a file may read
// otherwise than its default written out, so only from the first save on is a file stable.
World& SavedSettingsWorld() {
    World& w = SettingsWorld();
    ReadIniLines(w, {"MyLocal=Testland, Plain", "SelectedEntries=1"});
    ReadIniLines(w, DecodeTextLines(FormatIniFile(w, 0, 0)));
    return w;
}

World& SettingsWorld() {
    static World world;
    static const bool ready = [] {
        world.ProgramFolder = kSettingsFixtures;
        world.StartupDate = SerialDate::Compose(2026, 3, 1, 12, 0, 0);
        world.Cities.ReadCountryList(kSettingsFixtures / "city.txt");
        return true;
    }();
    (void)ready;
    return world;
}

std::string ValueAfter(const std::string& line, const std::string& key) {
    return line.rfind(key, 0) == 0 ? line.substr(key.size()) : "<" + line + ">";
}

// A writer and the reader of what it wrote: `write` saves a value in the file's text, `read`
// takes it from such a text again.
struct FilePair {
    const char* file;
    std::function<std::string(const std::string& value)> write;
    std::function<std::string(const std::string& text)> read;
};

const std::vector<FilePair>& FilePairs() {
    static const std::vector<FilePair> pairs = {
        {"timezone.ini, a setting",
         [](const std::string& value) {
             World& w = SavedSettingsWorld();
             w.Config.CityFontName = value;
             return FormatIniFile(w, 0, 0);
         },
         [](const std::string& text) {
             World& w = SettingsWorld();
             ReadIniLines(w, DecodeTextLines(text));
             return w.Config.CityFontName;
         }},
        {"timezone.ini, a line it does not know",
         [](const std::string& value) {
             World& w = SavedSettingsWorld();
             w.Config.UnknownLines = {{"MyLocal", "NewerKey=" + value}};
             return FormatIniFile(w, 0, 0);
         },
         [](const std::string& text) {
             World& w = SettingsWorld();
             ReadIniLines(w, DecodeTextLines(text));
             const auto& unknown = w.Config.UnknownLines;
             return unknown.size() == 1 ? ValueAfter(unknown[0].Text, "NewerKey=")
                                        : "<" + std::to_string(unknown.size()) + " lines>";
         }},
        {"favorites list",
         [](const std::string& value) {
             World& w = SettingsWorld();
             w.Config.Favorites = {{value, 0}};
             return FavoritesList(w).ListFileText();
         },
         [](const std::string& text) {
             World& w = SettingsWorld();
             FavoritesList list(w);
             list.ReadListFile(DecodeTextLines(text));
             return list.Count() == 1 ? list.Items()[0].Name : "<no favorite>";
         }},
        {"server.inf",
         [](const std::string& value) { return TextFileContent({"ProgramVersion=" + value}); },
         [](const std::string& text) {
             return ReadServerInfo(TextLines(text)).ProgramVersion.value_or("<none>");
         }},
        {"report",
         [](const std::string& value) {
             return ReportText({"Report", value});
         },
         [](const std::string& text) {
             const std::vector<std::string> lines = DecodeTextLines(text);
             return lines.size() == 2 ? lines[1] : "<" + std::to_string(lines.size()) + " lines>";
         }},
    };
    return pairs;
}

TEST(FileRoundTrip, EveryWriterGivesItsReaderWhatItWroteAndDropsOnlyWhatALineCannotHold) {
    const struct {
        const char* what;
        std::string value;
        std::string kept;
    } cases[] = {
        {"carriage returns at the end", "marts" + std::string(49, '\r'), "marts"},
        {"a carriage return inside", "a\rb", "a\rb"},
        {"line breaks inside", "a\r\nb\nc", "a\rbc"},
        {"a NUL character", std::string("nul\0inside", 10), "nulinside"},
        {"Windows-1252 bytes", "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"only a carriage return", "\r", ""},
        {"blanks, tabs and '=' kept", " \t= a =\t ", " \t= a =\t "},
    };
    for (const FilePair& pair : FilePairs())
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(pair.file) + ": " + c.what);
            const std::string written = pair.write(c.value);
            const std::string readBack = pair.read(written);
            EXPECT_EQ(readBack, c.kept);
            EXPECT_EQ(pair.write(readBack), written) << "a second save changes the file";
        }
}

TEST(FileRoundTrip, MonthNameEndingInCarriageReturnsStaysTheSameOverSaves) {
    // Read from a file with 49 carriage returns before the line feed, each save and read used
    // to lose one of them.
    World& w = SettingsWorld();
    ReadIniLines(
        w, DecodeTextLines("MyLocal=Testland, Plain\nMarch=marts" + std::string(49, '\r') + "\n"));
    ReadIniLines(w, DecodeTextLines(FormatIniFile(w, 0, 0)));
    EXPECT_EQ(w.Names.LongMonthNames[3], "marts");
    const std::string saved = FormatIniFile(w, 0, 0);
    EXPECT_NE(saved.find("\nMarch=marts\n"), std::string::npos);
    for (int save = 0; save < 3; ++save) {
        ReadIniLines(w, DecodeTextLines(FormatIniFile(w, 0, 0)));
        EXPECT_EQ(FormatIniFile(w, 0, 0), saved) << "save " << save;
    }
}

TEST(FileRoundTrip, KeyWithANulInsideIsReadAsTheKeyItIsSavedAs) {
    // Saving drops the NUL. Kept as an unknown line, the key turned into UTCTimeFormat at the
    // next start, with a value nobody had checked, and that start refused it.
    std::string format;
    for (int k = 0; k < 30; ++k) format += "D ";  // more parts than a format may have
    World& w = SettingsWorld();
    const std::vector<std::string> problems =
        ReadIniLines(w, {"City1End=17", std::string("UTCTimeFor\0mat=", 15) + format});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("UTCTimeFormat"), std::string::npos);
    EXPECT_TRUE(ReadIniLines(w, DecodeTextLines(FormatIniFile(w, 0, 0))).empty());
    const std::string saved = FormatIniFile(w, 0, 0);
    EXPECT_TRUE(ReadIniLines(w, DecodeTextLines(saved)).empty());
    EXPECT_EQ(FormatIniFile(w, 0, 0), saved);
}

TEST(FileRoundTrip, SortedTablesReadBackAsWritten) {
    // The sorted city list and flag table are written from lines read: what such a line may
    // hold that a line cannot keep (carriage returns at its end, a NUL) is dropped once.
    const fs::path folder =
        fs::temp_directory_path() / ("chronivo-sort-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "city.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "\xEF\xBB\xBF\xEF\xBB\xBF# head\r\r\r\n@ b\r\r\nb2\r\r\n@ a\nnul" << '\0'
            << "end\r\r\n";
    }
    SortFile(file, SortMode::CityGroups, 1, ' ');
    const std::vector<std::string> lines = *ReadTextLines(file);
    EXPECT_EQ(lines, (std::vector<std::string>{"# head", "@ a", "nulend", "@ b", "b2"}));
    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(TextFileContent(lines), written);
    fs::remove_all(folder);
}

TEST(FileRoundTrip, ByteOrderMarksLeadingAFileAreDroppedOnce) {
    EXPECT_EQ(TextFileContent({"\xEF\xBB\xBF\xEF\xBB\xBFKey=x", "\xEF\xBB\xBFsecond"}),
              "Key=x\n\xEF\xBB\xBFsecond\n");
    EXPECT_EQ(ReadServerInfo(TextLines("\xEF\xBB\xBFProgramVersion=2.5\r\n")).ProgramVersion,
              "2.5");
}

}  // namespace
}  // namespace chronivo
