// chronivo-cli import-tzdata on a small hand-made tz source compiled with zic into a temporary
// folder: tables brought to a newer release and proved against it, up to date, --check, and the
// refusals that leave every file of the tables folder byte for byte as it was.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "base/install_journal.h"
#include "engine/world.h"
#include "import/tz_import.h"
#include "support/cli_run.h"
#include "support/temp_files.h"
#include "support/without_root.h"
#include "support/zic.h"

namespace {

using chronivo::test::ReadBytes;

namespace fs = std::filesystem;
using namespace chronivo;

const fs::path kTzImportTables = fs::path(CHRONIVO_FIXTURES) / "tzimport";

// Every file of a folder (hidden ones too) with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // Maps each path relative to the folder to its bytes. Folders get a marker value, so an added
    // or removed empty folder also changes the snapshot.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[fs::relative(e.path(), folder).string()] =
            e.is_regular_file() ? ReadBytes(e.path()) : "(folder)";
    return files;
}

// The tables of `folder` read as the program reads them, its clocks fixed at `now`.
void LoadInstalledTables(World& world, const fs::path& folder, SerialDate now) {
    world.ProgramFolder = folder;
    world.StartupDate = now;
    // Now always returns the fixed moment, so results do not depend on the day the test runs.
    world.Now = [now] { return now; };
    // Being a void helper, a failed ASSERT here only returns; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_TRUE(world.LoadTables(World::HistoricErrorLog::Skip).empty());
}

using test::CliRun;
using test::Quoted;

// `before` is put in front of the command, for example to drop root rights.
CliRun Cli(const std::string& args, const std::string& before = "") {
    return test::RunCli(args, before);
}

class ImportTzdataCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id plus the test name give each test its own root, removed again in
        // TearDown.
        root = fs::temp_directory_path() /
               ("chronivo-tzimport-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        tables = root / "tables";
        fs::create_directories(tables);
        for (const char* f : {"city.txt", "zone-ids.txt", "Historic.txt"})
            fs::copy_file(kTzImportTables / f, tables / f);
        // Compiled zones are made with zic, so without it no test of this fixture can run.
        ASSERT_FALSE(test::FindZic().empty()) << "zic (Debian package libc-bin) is needed";
    }
    void TearDown() override { fs::remove_all(root); }

    // A folder holding `source` as tzdata.zi, and the zones compiled from `compiled` (none when
    // empty).
    fs::path Zoneinfo(const std::string& name, const std::string& source,
                      const std::string& compiled) {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        if (!compiled.empty()) {
            const fs::path input = root / (name + ".zi");
            std::ofstream(input, std::ios::binary) << compiled;
            // The zic output is compiled from `compiled`, which may differ from `source`; this
            // lets a test pair a source with zones of another release.
            test::CompileZones(input, folder);
        }
        std::ofstream(folder / "tzdata.zi", std::ios::binary) << source;
        return folder;
    }

    CliRun Import(const fs::path& zoneinfo, const std::string& extra = "") {
        return Cli("--tables " + Quoted(tables) + " import-tzdata --zoneinfo " + Quoted(zoneinfo) +
                   extra);
    }

    fs::path root, tables;
};

// Release 2099b: Testtown's second zone line moves to -7 from 2030.
std::string Release(const std::string& version) {
    std::string text = ReadBytes(kTzImportTables / "tzdata.zi");
    // The first "2099a" in the fixture source is the release name and is replaced by the asked
    // version.
    text.replace(text.find("2099a"), 5, version);
    if (version != "2099a") {
        const std::string line = "-6 US C%sT\n";
        // Testtown's "-6 US C%sT" line becomes two lines: -6 until 2030, then -7 with the M%sT
        // abbreviation.
        text.replace(text.find(line), line.size(), "-6 US C%sT 2030\n-7 US M%sT\n");
    }
    return text;
}

TEST_F(ImportTzdataCli, NewerReleaseIsImportedAndEveryPlaceAgreesWithIt) {
    const std::string a = Release("2099a");
    const fs::path zi = Zoneinfo("a", a, a);
    // The ini states an older version, so the import must report 2000a before and 2099a after, and
    // rewrite only that value.
    std::ofstream(tables / "timezone.ini") << "CHV_Server=\nTimezonetableVersion=2000a\n";
    const CliRun first = Import(zi);
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.Value("version_before"), "2000a");
    EXPECT_EQ(first.Value("version_after"), "2099a");
    EXPECT_EQ(first.Value("result"), "updated");
    EXPECT_EQ(first.Value("changed_places"), "5");
    EXPECT_NE(first.out.find("Testland, Old: "), std::string::npos) << "a place on a link";
    EXPECT_EQ(ReadBytes(tables / "zone-ids.txt").substr(0, 16), "# version 2099a\n");
    EXPECT_EQ(TablesTzRelease(tables), "2099a");
    EXPECT_EQ(ReadBytes(tables / "timezone.ini"), "CHV_Server=\nTimezonetableVersion=2099a\n");

    // Every place agrees with the compiled zones it was made from, by the product's verifier.
    World world;
    const SerialDate now = SerialDate::Compose(2026, 6, 1);
    ASSERT_NO_FATAL_FAILURE(LoadInstalledTables(world, tables, now));
    std::vector<std::pair<std::string, std::string>> places;
    std::string problem;
    ASSERT_TRUE(TablesPlaces(tables, world, places, nullptr, problem)) << problem;
    EXPECT_EQ(places.size(), 5u);
    // The verifier compares every listed place against the compiled zones at `now`;
    // problems.front() is only evaluated when the expectation fails.
    const auto problems = VerifyTables(tables, places, zi, now);
    EXPECT_TRUE(problems.empty()) << problems.front();

    // The same release again changes nothing.
    const auto before = Snapshot(tables);
    const CliRun again = Import(zi);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.Value("result"), "up-to-date");
    EXPECT_EQ(Snapshot(tables), before);

    // A newer release with --check: what would change, and nothing written.
    const std::string b = Release("2099b");
    // With --check the import reports one changed place, North's move to -7 from 2030, and writes
    // nothing.
    const CliRun check = Import(Zoneinfo("b", b, b), " --check");
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_EQ(check.Value("result"), "would-update");
    EXPECT_EQ(check.Value("changed_places"), "1");
    EXPECT_NE(check.out.find("Testland, North: from 2030-"), std::string::npos) << check.out;
    EXPECT_EQ(Snapshot(tables), before);
}

TEST_F(ImportTzdataCli, ZoneOfZoneTabWithoutPlaceGetsOne) {
    // Testland is named by region for three of its places, as a country of many zones is.
    for (const char* file : {"city.txt", "zone-ids.txt", "Historic.txt"}) {
        std::string text = ReadBytes(tables / file);
        for (const std::string region : {"Down", "Hoek", "North"})
            for (std::size_t at; (at = text.find("Testland, " + region)) != std::string::npos;)
                text.replace(at, 10 + region.size(), "Testland - " + region + ", " + region);
        std::ofstream(tables / file, std::ios::binary) << text;
    }
    const std::string a = Release("2099a");
    ASSERT_EQ(Import(Zoneinfo("a", a, a)).Value("result"), "updated");
    // A line appended after the first import must still follow the new place entries after the
    // next import.
    std::ofstream(tables / "city.txt", std::ios::app) << "Old Harbour\n";

    // 2099b adds two zones: one that zone.tab names for Testland, one it does not name.
    std::string b = Release("2099b");
    // A zero-length replace inserts the two new zones before the Testville link.
    b.replace(b.find("L Europe/Testville"), 0,
              "Z Asia/New_Testabad 5:30 - +0530\nZ Asia/Unlisted 3 - +03\n");
    const fs::path zi = Zoneinfo("b", b, b);
    std::ofstream(zi / "zone.tab") << "# country coordinates zone\n"
                                      "TL\t+5000+01000\tEurope/Testville\n"
                                      "TL\t+4000-09000\tAmerica/Testtown\n"
                                      "TL\t-3000+15000\tAustralia/Testdale\n"
                                      "TL\t-3000+02000\tAfrica/Testhoek\n"
                                      "TL\t+3000+07000\tAsia/New_Testabad\n";
    const CliRun r = Import(zi);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.Value("result"), "updated");
    // Two places change: North gains the 2030 move, and New Testabad is new. Asia/Unlisted, which
    // zone.tab does not name, gets no place.
    EXPECT_EQ(r.Value("changed_places"), "2") << r.out;
    EXPECT_NE(r.out.find("Testland, New Testabad: new place"), std::string::npos) << r.out;

    const std::string city = ReadBytes(tables / "city.txt");
    EXPECT_NE(city.find("@ Testland, New Testabad TST\n@ Testland, Old TST\nOld Harbour\n"),
              std::string::npos)
        << city;
    const std::string ids = ReadBytes(tables / "zone-ids.txt");
    EXPECT_NE(ids.find("Testland, New Testabad\tAsia/New_Testabad\n"), std::string::npos) << ids;
    EXPECT_EQ(ids.find("Asia/Unlisted"), std::string::npos) << "outside zone.tab: no place";

    World world;
    const SerialDate now = SerialDate::Compose(2026, 6, 1);
    ASSERT_NO_FATAL_FAILURE(LoadInstalledTables(world, tables, now));
    const int place = world.Cities.GetCountryBinary("Testland, New Testabad");
    ASSERT_NE(place, 0);
    const LocalDate d = world.GetLocalDate({place, now, false, false, false});
    // A +5:30 zone puts local time 5 * 3600 + 1800 = 19800 seconds after UTC.
    EXPECT_EQ(d.LocalTime.Seconds() - now.Seconds(), 5 * 3600 + 1800);
    std::vector<std::pair<std::string, std::string>> places;
    std::string problem;
    ASSERT_TRUE(TablesPlaces(tables, world, places, nullptr, problem)) << problem;
    EXPECT_EQ(places.size(), 6u);
    const auto problems = VerifyTables(tables, places, zi, now);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ImportTzdataCli, RefusalsLeaveTheTablesAsTheyWere) {
    const std::string b = Release("2099b");
    const std::string a = Release("2099a");
    const struct {
        const char* what;
        fs::path zoneinfo;
        const char* reason;
        bool holdFolder;
    } cases[] = {
        {"truncated source", Zoneinfo("cut", b.substr(0, b.find("Z Australia") + 20), b),
         "tzdata.zi", false},
        {"compiled zones of another release", Zoneinfo("other", b, a), "disagrees", false},
        {"no compiled zones", Zoneinfo("bare", b, ""), "no compiled zone", false},
        {"no tzdata.zi", root / "missing", "cannot be read", false},
        {"another program installing", Zoneinfo("ok", b, b), "another program", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The lock lives for one loop iteration and is released when the iteration ends, before
        // the next case runs.
        std::optional<InstallLock> held;
        if (c.holdFolder) held.emplace(tables);
        const auto before = Snapshot(tables);
        const CliRun r = Import(c.zoneinfo);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_EQ(r.Value("result"), "refused");
        EXPECT_NE(r.Value("reason").find(c.reason), std::string::npos) << r.out;
        EXPECT_EQ(Snapshot(tables), before);
    }
    // A folder the program may not write.
    {
        const fs::path zoneinfo = Zoneinfo("ro", b, b);
        // The tables are handed to an unprivileged user and run without root, because root would
        // write despite the missing owner-write bit.
        test::GiveToUnprivilegedUser(tables);
        fs::permissions(tables, fs::perms::owner_write, fs::perm_options::remove);
        const auto before = Snapshot(tables);
        const CliRun r =
            Cli("--tables " + Quoted(tables) + " import-tzdata --zoneinfo " + Quoted(zoneinfo),
                test::WithoutRootPrefix());
        // Write permission is restored before the checks so that TearDown can remove the folder
        // even if an expectation fails.
        fs::permissions(tables, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(r.Value("result"), "refused") << r.out;
        EXPECT_EQ(Snapshot(tables), before);
    }
    // A --zoneinfo with no value, and an unknown option, are both expected to exit with status 1
    // for this command.
    EXPECT_EQ(Cli("--tables " + Quoted(tables) + " import-tzdata --zoneinfo").status, 1);
    EXPECT_EQ(Cli("--tables " + Quoted(tables) + " import-tzdata --bogus").status, 1);
}

}  // namespace
