/*
 * Tests for updating the tables. CheckTableFiles decides whether a downloaded city list and
 * Historic table can be used. FindDroppedPlaces counts the places missing from a new list and asks
 * for consent. CompareTables and ChangeLine describe how the clocks of two loaded Worlds differ.
 * TablesLastYear finds the last year a table settles. The TableFolder fixture copies the fixture
 * tables into a temporary folder for each test. Tests overwrite files there, then call Check, or
 * Load into fresh Worlds to compare them.
 */
#include "engine/table_update.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/world.h"
#include "reports/table_changes.h"
#include "support/temp_files.h"

namespace chronivo {
namespace {

using test::ReadBytes;

namespace fs = std::filesystem;

// The build defines CHRONIVO_FIXTURES as the root folder of the fixture files.
const fs::path kUpdateTables = fs::path(CHRONIVO_FIXTURES) / "engine";
// A fixed "now" keeps the checks and comparisons independent of the real clock.
const SerialDate kUpdateNow = SerialDate::Compose(2026, 5, 1);

// A folder with a copy of the engine tables whose files a test may replace.
class TableFolder : public ::testing::Test {
protected:
    TableFolder() {
        // The process id and test name make the folder unique, so parallel runs and separate tests
        // never share files.
        folder = fs::temp_directory_path() /
                 ("chronivo-tables-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run are removed first, because fs::copy with default options
        // fails when the target exists.
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(kUpdateTables / "city.txt", folder / "city.txt");
        fs::copy(kUpdateTables / "Historic.txt", folder / "Historic.txt");
    }
    ~TableFolder() override { fs::remove_all(folder); }

    void Write(const char* name, const std::string& text) {
        // Binary mode writes the text byte for byte, with no newline translation, which matters
        // for the cut-short and binary cases.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    TableCheck Check() const {
        return CheckTableFiles(folder / "city.txt", folder / "Historic.txt", kUpdateNow);
    }

    void Load(World& world) const {
        world.ProgramFolder = folder;
        world.StartupDate = kUpdateNow;
        // The World's clock is pinned to the same instant used for StartupDate.
        world.Now = [] { return kUpdateNow; };
        world.LoadTables(World::HistoricErrorLog::Skip);
    }

    fs::path folder;
};

TEST_F(TableFolder, SoundTablesPass) {
    const TableCheck check = Check();
    EXPECT_TRUE(check.Usable) << check.Reason;
}

TEST_F(TableFolder, DamagedDownloadsAreRefusedWithAReason) {
    const std::string city = ReadBytes(kUpdateTables / "city.txt");
    const std::string historic = ReadBytes(kUpdateTables / "Historic.txt");
    const std::string html = "<!DOCTYPE html>\n<html><body><h1>404 Not Found</h1></body></html>\n";
    struct Case {
        const char* what;
        std::string city, historic;
        const char* reason;
    };
    // Each case gives the two file contents and a part of the reason that is expected. Cutting "@
    // Otherland" five bytes in leaves a partial place line, while cutting before "@ GMT" leaves
    // whole lines that fail to parse.
    const Case cases[] = {
        {"empty city list", "", historic, "no places"},
        {"both empty", "", "", "no places"},
        {"empty historic table", city, "", "no zone lines"},
        {"error page as historic table", city, html, "error lines"},
        {"error page as city list", html, historic, "no places"},
        {"historic table cut short", city, historic.substr(0, historic.size() / 2), "error lines"},
        {"city list cut after a line", city.substr(0, city.find("@ GMT")), historic, "error lines"},
        {"city list cut inside a line", city.substr(0, city.find("@ Otherland") + 5), historic,
         "too short"},
        {"binary historic table", city,
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\x03\0>\0\0",
                     16) +
             "\xff\xfe\n",
         "is binary data"},
    };
    for (const Case& c : cases) {
        // Both files are rewritten in every case, so no case inherits an earlier case's damage.
        Write("city.txt", c.city);
        Write("Historic.txt", c.historic);
        const TableCheck check = Check();
        EXPECT_FALSE(check.Usable) << c.what;
        EXPECT_NE(check.Reason.find(c.reason), std::string::npos) << c.what << ": " << check.Reason;
    }
}

TEST_F(TableFolder, DroppedPlacesNeedConsentWhenInUseOrManyOfThem) {
    const std::string city = ReadBytes(kUpdateTables / "city.txt");
    // The lambda removes the first occurrence of each whole line with its newline from a copy of
    // the list.
    const auto without = [&](std::initializer_list<const char*> lines) {
        std::string text = city;
        for (const char* line : lines) {
            const std::size_t at = text.find(std::string(line) + "\n");
            EXPECT_NE(at, std::string::npos) << line;
            text.erase(at, std::string(line).size() + 1);
        }
        return text;
    };
    struct Case {
        const char* what;
        std::string newList;
        std::vector<std::string> inUse;
        int dropped;
        std::vector<std::string> droppedInUse;
        bool consent;
    };
    // The fixture list has 13 places. Dropping 2 is more than a tenth (1.3), so it needs consent
    // even with none in use. Duplicates, unknown names and empty names in inUse don't count, so
    // "Testland, Fixed" is reported once.
    const Case cases[] = {
        {"same places", city, {"Testland, Euro"}, 0, {}, false},
        {"one unused place", without({"@ Testland, Fixed TST"}), {"Testland, Euro"}, 1, {}, false},
        {"a place in use",
         without({"@ Testland, Fixed TST"}),
         {"Testland, Fixed", "Testland, Fixed", "Nowhere, Gone", ""},
         1,
         {"Testland, Fixed"},
         true},
        {"more than a tenth",
         without({"@ Testland, Fixed TST", "@ Testland, Ended TST"}),
         {},
         2,
         {},
         true},
        {"one place left", "@ GMT (UTC) GBR\n", {"GMT (UTC)"}, 12, {}, true},
    };
    for (const Case& c : cases) {
        Write("new-city.txt", c.newList);
        const DroppedPlaces dropped =
            FindDroppedPlaces(kUpdateTables / "city.txt", folder / "new-city.txt", c.inUse);
        EXPECT_EQ(dropped.Before, 13) << c.what;
        EXPECT_EQ(dropped.Dropped, c.dropped) << c.what;
        EXPECT_EQ(dropped.InUse, c.droppedInUse) << c.what;
        EXPECT_EQ(dropped.NeedConsent(), c.consent) << c.what;
    }
}

// The notes compare the clocks of the two tables instant by instant: every stretch over which
// the standard offset or the DST differ, from the instant it begins.
TEST_F(TableFolder, ChangesNoteEveryDifferenceFromItsInstant) {
    World before;
    Load(before);
    // Euro's zone block in the fixture: offset 1:00 under rule EU with no end.
    const std::string euro = "Testland, Euro\n1:00\tEU\tmax\n";
    const std::string summer = "UTC+2 (UTC+1 with DST +1)";
    struct Case {
        const char* what;
        const char* zoneLines;
        int toYear;
        std::vector<std::string> notes;  // Testland, Euro's
    };
    // The times in the notes are UTC. 03:00 local at +2 is 01:00 UTC on 1 August 2027, and 02:00
    // local at +1 is 01:00 UTC on 1 September. 00:00 local at +1 on 15 November 2028 is 23:00 UTC
    // the day before. A difference that never ends has no "until" part. A change before 2026 shows
    // from 2026-01-01, the first year compared.
    const Case cases[] = {
        {"a month without DST",
         "1:00\tEU\t01Aug2027@3:00\n1:00\t-\t01Sep2027@2:00\n1:00\tEU\tmax\n",
         2036,
         {"from 2027-08-01 01:00:00 UTC, old tables: stays " + summer + "; new tables: " + summer +
          " -> UTC+1; until 2027-09-01 01:00:00 UTC"}},
        {"DST given up from 2040",
         "1:00\tEU\t2040\n1:00\t-\tmax\n",
         2041,
         {"from 2040-03-25 01:00:00 UTC, old tables: UTC+1 -> " + summer +
              "; new tables: stays UTC+1; until 2040-10-28 01:00:00 UTC",
          "from 2041-03-31 01:00:00 UTC, old tables: UTC+1 -> " + summer +
              "; new tables: stays UTC+1; until 2041-10-27 01:00:00 UTC"}},
        {"a permanent switch at a DST start",
         "1:00\tEU\t26Mar2028@2:00\n2:00\t-\tmax\n",
         2036,
         {"from 2028-03-26 01:00:00 UTC, old tables: UTC+1 -> " + summer +
          "; new tables: UTC+1 -> UTC+2"}},
        {"a switch in November",
         "1:00\tEU\t15Nov2028@0:00\n2:00\t-\tmax\n",
         2036,
         {"from 2028-11-14 23:00:00 UTC, old tables: stays UTC+1; new tables: UTC+1 -> UTC+2"}},
        {"a switch before the years compared",
         "1:00\tEU\t2020\n2:00\t-\tmax\n",
         2036,
         {"from 2026-01-01 00:00:00 UTC, old tables: stays UTC+1; new tables: stays UTC+2"}},
    };
    for (const Case& c : cases) {
        std::string historic = ReadBytes(kUpdateTables / "Historic.txt");
        // Only Euro's zone lines change; the rest of the Historic table stays the same.
        historic.replace(historic.find(euro), euro.size(),
                         std::string("Testland, Euro\n") + c.zoneLines);
        Write("Historic.txt", historic);
        World after;
        Load(after);
        std::vector<std::string> notes;
        int linked = 0;
        for (const PlaceChange& change : CompareTables(before, after, 2026, c.toYear)) {
            const std::string line = ChangeLine(change);
            // Only the text after "Name: " is kept, so the notes compare without the place name.
            if (change.Name == "Testland, Euro")
                notes.push_back(line.substr(line.find(": ") + 2));
            else if (change.Name == "Testland, Eurotown" || change.Name == "Otherland, Linked")
                ++linked;
            else
                ADD_FAILURE() << c.what << ": " << line;
        }
        EXPECT_EQ(notes, c.notes) << c.what;
        // The places that share the zone have the same notes.
        EXPECT_EQ(linked, 2 * static_cast<int>(c.notes.size())) << c.what;
    }
    // Comparing a World with itself must give no changes at all.
    EXPECT_TRUE(CompareTables(before, before, 2026, 2036).empty());
}

TEST_F(TableFolder, ChangesNamePlacesNewAndGone) {
    World before;
    Load(before);
    std::string historic = ReadBytes(kUpdateTables / "Historic.txt");
    const std::string south = "Testland, South\n9:30\tSouth\tmax\n";
    // South is replaced by Newland in both files, so the old place is gone and the new one appears
    // in each.
    historic.replace(historic.find(south), south.size(), "Newland, Only\n5:00\t-\tmax\n");
    Write("Historic.txt", historic);
    std::string city = ReadBytes(kUpdateTables / "city.txt");
    const std::string southLine = "@ Testland, South TST\n";
    city.replace(city.find(southLine), southLine.size(), "@ Newland, Only NEW\n");
    Write("city.txt", city);
    World after;
    Load(after);
    std::vector<std::string> lines;
    for (const PlaceChange& change : CompareTables(before, after, 2026, 2036))
        lines.push_back(ChangeLine(change));
    // A new place shows its offset now; a gone place shows its old description, 9:30 plus DST +1
    // giving UTC+10.5.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Newland, Only: new place, UTC+5",
                         "Testland, South: no longer listed (was UTC+10.5 (UTC+9.5 with DST +1))",
                     }));
}

TEST(TableChanges, TheTablesLastYearLeavesOutRulesWithoutEnd) {
    CityTable cities;
    HistoricTable table;
    // Rule A ends in 9999 and Rule B never ends. The last year comes from the zone line's end, 15
    // November 2052.
    table.ReadHistoric({"Rule A", "1990-2040\tLastSunMar@2:00\tLastSunOct@3:00", "2041-9999\t@\t@",
                        "Rule B", "2001-max\tLastSunMar@2:00\tLastSunOct@3:00", "Testland, X",
                        "1:00\tA\t15Nov2052@0:00", "2:00\tB\tmax"},
                       cities, kUpdateNow);
    EXPECT_EQ(TablesLastYear(table), 2052);
}

}  // namespace
}  // namespace chronivo
