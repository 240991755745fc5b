// The downloaded tables put in place as one pair: a kill at any step leaves, after the next
// start, the old pair or the new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "base/install_journal.h"
#include "support/temp_files.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kTableFiles = {"Historic.txt", "city.txt"};

using test::WriteBytes;

// A table's bytes, "(none)" when it is missing.
std::string TableOrNone(const fs::path& path) {
    return fs::exists(path) ? test::ReadBytes(path) : "(none)";
}

// A folder with the old pair in use and the checked downloads of the new one beside it.
fs::path FolderWithDownloads(const std::string& name) {
    const fs::path folder = test::EmptyFolder("journal", name);
    for (const std::string& table : kTableFiles) {
        WriteBytes(folder / table, "old " + table);
        WriteBytes(DownloadPathFor(folder, table), "new " + table);
    }
    return folder;
}

std::string Pair(const fs::path& folder) {
    return TableOrNone(folder / "Historic.txt") + " + " + TableOrNone(folder / "city.txt");
}

const std::string kOldPair = "old Historic.txt + old city.txt";
const std::string kNewPair = "new Historic.txt + new city.txt";

// Whether the folder holds only the tables: no download, no journal left.
bool Tidy(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator()) == 2;
}

TEST(InstallJournal, AKillAfterTheJournalIsCompletedAtTheNextStart) {
    // Killed after the journal (step 1), after the first rename (2), after the second (3).
    for (int killedAfter = 1; killedAfter <= 3; ++killedAfter) {
        SCOPED_TRACE(killedAfter);
        const fs::path folder = FolderWithDownloads("forward" + std::to_string(killedAfter));
        int step = 0;
        std::string error;
        EXPECT_FALSE(
            InstallTogether(folder, kTableFiles, error, [&] { return ++step < killedAfter; }));
        EXPECT_TRUE(fs::exists(folder / kInstallJournalName));
        if (killedAfter == 2) {
            EXPECT_EQ(Pair(folder), "new Historic.txt + old city.txt");
        }

        EXPECT_EQ(FinishInterruptedInstall(folder, kTableFiles), InstallRecovery::Completed);
        EXPECT_EQ(Pair(folder), kNewPair);
        EXPECT_TRUE(Tidy(folder));
        EXPECT_EQ(FinishInterruptedInstall(folder, kTableFiles), InstallRecovery::None);
    }
}

TEST(InstallJournal, DownloadsLeftWithoutAJournalAreRemovedAndTheOldPairStays) {
    const fs::path folder = FolderWithDownloads("back");
    // Killed while the second download was written: one download and no journal.
    fs::remove(DownloadPathFor(folder, "city.txt"));
    EXPECT_EQ(FinishInterruptedInstall(folder, kTableFiles), InstallRecovery::RolledBack);
    EXPECT_EQ(Pair(folder), kOldPair);
    EXPECT_TRUE(Tidy(folder));

    // A journal this program did not write names no rename to trust: the old pair stays.
    const fs::path odd = FolderWithDownloads("odd");
    WriteBytes(odd / kInstallJournalName, "Chronivo install\n../../etc/passwd\tcity.txt\n");
    EXPECT_EQ(FinishInterruptedInstall(odd, kTableFiles), InstallRecovery::RolledBack);
    EXPECT_EQ(Pair(odd), kOldPair);
    EXPECT_TRUE(Tidy(odd));
}

TEST(InstallJournal, AnInstallRunningElsewhereIsLeftAlone) {
    const fs::path folder = FolderWithDownloads("busy");
    {
        const InstallLock running(folder);
        ASSERT_TRUE(running.Held());
        EXPECT_FALSE(InstallLock(folder).Held());
        EXPECT_EQ(FinishInterruptedInstall(folder, kTableFiles), InstallRecovery::Busy);
        EXPECT_EQ(Pair(folder), kOldPair);
        std::string error;
        ASSERT_TRUE(InstallTogether(folder, kTableFiles, error)) << error;
    }
    EXPECT_EQ(Pair(folder), kNewPair);
    EXPECT_TRUE(Tidy(folder));
    EXPECT_TRUE(InstallLock(folder).Held());
}

TEST(InstallJournal, AFailedFirstRenameLeavesTheOldPairAndNoJournal) {
    const fs::path folder = FolderWithDownloads("fail");
    fs::remove(DownloadPathFor(folder, "Historic.txt"));
    std::string error;
    EXPECT_FALSE(InstallTogether(folder, kTableFiles, error));
    EXPECT_EQ(error, "Historic.txt could not be replaced (No such file or directory)");
    EXPECT_FALSE(fs::exists(folder / kInstallJournalName));
    EXPECT_EQ(Pair(folder), kOldPair);
}

}  // namespace
}  // namespace chronivo
