#include "engine/table_update.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/world.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

const fs::path kTables = fs::path(CHRONIVO_FIXTURES) / "engine";
const SerialDate kNow = SerialDate::Compose(2026, 5, 1);

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder with a copy of the engine tables whose files a test may replace.
class TableFolder : public ::testing::Test {
protected:
    TableFolder() {
        folder = fs::temp_directory_path() /
                 ("chronivo-tables-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(kTables / "city.txt", folder / "city.txt");
        fs::copy(kTables / "Historic.txt", folder / "Historic.txt");
    }
    ~TableFolder() override { fs::remove_all(folder); }

    void Write(const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    TableCheck Check() const {
        return CheckTableFiles(folder / "city.txt", folder / "Historic.txt", kNow);
    }

    void Load(World& world) const {
        world.ProgramFolder = folder;
        world.StartupDate = kNow;
        world.Now = [] { return kNow; };
        world.LoadTables(World::HistoricErrorLog::Skip);
    }

    fs::path folder;
};

TEST_F(TableFolder, SoundTablesPass) {
    const TableCheck check = Check();
    EXPECT_TRUE(check.Usable) << check.Reason;
}

TEST_F(TableFolder, DamagedDownloadsAreRefusedWithAReason) {
    const std::string city = FileText(kTables / "city.txt");
    const std::string historic = FileText(kTables / "Historic.txt");
    const std::string html = "<!DOCTYPE html>\n<html><body><h1>404 Not Found</h1></body></html>\n";
    struct Case {
        const char* what;
        std::string city, historic;
        const char* reason;
    };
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
        Write("city.txt", c.city);
        Write("Historic.txt", c.historic);
        const TableCheck check = Check();
        EXPECT_FALSE(check.Usable) << c.what;
        EXPECT_NE(check.Reason.find(c.reason), std::string::npos) << c.what << ": " << check.Reason;
    }
}

TEST_F(TableFolder, DroppedPlacesNeedConsentWhenInUseOrManyOfThem) {
    const std::string city = FileText(kTables / "city.txt");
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
            FindDroppedPlaces(kTables / "city.txt", folder / "new-city.txt", c.inUse);
        EXPECT_EQ(dropped.Before, 13) << c.what;
        EXPECT_EQ(dropped.Dropped, c.dropped) << c.what;
        EXPECT_EQ(dropped.InUse, c.droppedInUse) << c.what;
        EXPECT_EQ(dropped.NeedConsent(), c.consent) << c.what;
    }
}

TEST_F(TableFolder, ChangesListEveryPlaceOfAChangedZoneFromTheFirstYearThatDiffers) {
    World before;
    Load(before);
    // The Euro zone gives up DST from 2030; a new place appears.
    std::string historic = FileText(kTables / "Historic.txt");
    const std::string euro = "Testland, Euro\n1:00\tEU\tmax\n";
    historic.replace(
        historic.find(euro), euro.size(),
        "Testland, Euro\n1:00\tEU\t01Jan2030@0:00\n1:00\t-\tmax\nNewland, Only\n5:00\t-\tmax\n");
    Write("Historic.txt", historic);
    Write("city.txt", FileText(kTables / "city.txt") + "@ Newland, Only NEW\n");
    World after;
    Load(after);

    std::vector<std::string> lines;
    for (const PlaceChange& change : CompareTables(before, after, 2026, 2036))
        lines.push_back(ChangeLine(change));
    const std::string euroBefore = "UTC+1, DST 2030-03-31 02:00 to 2030-10-27 03:00";
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Newland, Only: new place, UTC+5, no DST",
                         "Otherland, Linked: from 2030 " + euroBefore + " -> UTC+1, no DST",
                         "Testland, Euro: from 2030 " + euroBefore + " -> UTC+1, no DST",
                         "Testland, Eurotown: from 2030 " + euroBefore + " -> UTC+1, no DST",
                     }));
    EXPECT_TRUE(CompareTables(before, before, 2026, 2036).empty());
}

}  // namespace
}  // namespace chronivo
