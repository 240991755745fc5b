// The shared atomic write, the cleaning of what killed runs left, and where the program's
// folders are.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/app_folders.h"
#include "base/atomic_file.h"
#include "base/fatal_error.h"
#include "base/install_journal.h"
#include "base/text_file.h"
#include "support/temp_files.h"
#include "support/without_root.h"

namespace chronivo {
namespace {

using test::EmptyFolder;
using test::ReadBytes;

namespace fs = std::filesystem;

void Touch(const fs::path& path, const std::string& bytes = "x") {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A process id that is surely not running: a child that has ended and been reaped.
long GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(AtomicFile, ReplacesWholeKeepsPermissionsAndLeavesNoTemporaryFile) {
    const fs::path folder = EmptyFolder("appfiles", "write");
    const fs::path file = folder / "timezone.ini";
    ASSERT_TRUE(WriteFileAtomically(file, "A=1\n"));
    EXPECT_EQ(ReadBytes(file), "A=1\n");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(file, "A=2\nB=3\n"));
    EXPECT_EQ(ReadBytes(file), "A=2\nB=3\n");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A folder that does not exist: false, and nothing is made.
    EXPECT_FALSE(WriteFileAtomically(folder / "no" / "file.txt", "x"));
    EXPECT_FALSE(fs::exists(folder / "no"));

    ASSERT_TRUE(CopyFileAtomically(file, folder / "copy.ini"));
    EXPECT_EQ(ReadBytes(folder / "copy.ini"), "A=2\nB=3\n");
    EXPECT_FALSE(CopyFileAtomically(folder / "missing", folder / "copy.ini"));
    EXPECT_EQ(ReadBytes(folder / "copy.ini"), "A=2\nB=3\n");
}

TEST(AtomicFile, StaleTemporaryFilesOfOwnFilesAreRemovedOthersKept) {
    const fs::path folder = EmptyFolder("appfiles", "stale");
    const std::string gone = std::to_string(GonePid());
    const std::string alive = std::to_string(::getpid());
    Touch(folder / ("timezone.ini.tmp" + gone + "-a1B2c3D4e5"), "");  // killed while writing
    Touch(folder / ("Country.dbf.tmp" + gone), "half");               // an earlier version's name
    Touch(folder / (".city.txt.download.tmp" + gone + "-Zz09Zz09Zz"));
    Touch(folder / ("TZREPORT.TXT.tmp" + alive + "-abcdefghij"));  // a write going on now
    Touch(folder / "timezone.ini");
    // Other programs' files named alike stay, whoever wrote them.
    for (const std::string& name : std::vector<std::string>{
             "notes.tmp", "a.tmp12x", "thesis.tmp99999", "photo.tmp2024", "thesis.txt.tmp" + gone,
             "timezone.ini.tmp" + gone + "-short", "report.txt.tmp" + gone + ".bak"})
        Touch(folder / name);
    // A link is never one of ours.
    fs::create_symlink(folder / "timezone.ini", folder / ("city.txt.tmp" + gone));

    EXPECT_EQ(RemoveStaleTemporaryFiles(folder, IsOwnFileName), 3);
    EXPECT_FALSE(fs::exists(folder / ("timezone.ini.tmp" + gone + "-a1B2c3D4e5")));
    EXPECT_FALSE(fs::exists(folder / ("Country.dbf.tmp" + gone)));
    EXPECT_TRUE(fs::exists(folder / ("TZREPORT.TXT.tmp" + alive + "-abcdefghij")));
    for (const std::string& name : std::vector<std::string>{
             "timezone.ini", "notes.tmp", "a.tmp12x", "thesis.tmp99999", "photo.tmp2024",
             "thesis.txt.tmp" + gone, "timezone.ini.tmp" + gone + "-short", "city.txt.tmp" + gone})
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / name))) << name;

    // A running process's file is removed too once it is old: its id may be a new process's.
    fs::last_write_time(folder / ("TZREPORT.TXT.tmp" + alive + "-abcdefghij"),
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder, IsOwnFileName), 1);
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder / "missing", IsOwnFileName), 0);
}

TEST(AtomicFile, APlantedLinkAtTheTemporaryNameIsNeverFollowed) {
    const fs::path folder = EmptyFolder("appfiles", "planted");
    const fs::path victim = folder / "victim.txt";
    Touch(victim, "precious");
    // Links under every name an earlier version would have used, and under the new form.
    const std::string pid = std::to_string(::getpid());
    for (const std::string& name :
         std::vector<std::string>{"timezone.ini.tmp" + pid, "timezone.ini.tmp" + pid + "-"})
        fs::create_symlink(victim, folder / name);

    ASSERT_TRUE(WriteFileAtomically(folder / "timezone.ini", "A=1\n"));
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_EQ(ReadBytes(folder / "timezone.ini"), "A=1\n");
    EXPECT_FALSE(fs::is_symlink(folder / "timezone.ini"));
    // Two writes use two names nobody could have guessed: nothing else is left in the folder.
    ASSERT_TRUE(WriteFileAtomically(folder / "timezone.ini", "A=2\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST(AtomicFile, TheSystemsReasonOfAFailedWriteIsGiven) {
    const fs::path folder = EmptyFolder("appfiles", "reason");
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(folder / "no" / "file.txt", "x", &why));
    EXPECT_EQ(why, "No such file or directory");
    // A write the system stops halfway (as a full disk would): the reason, and the old file
    // whole. The limit on file sizes is set in a child, so the test's own output is free.
    const fs::path file = folder / "timezone.ini";
    Touch(file, "A=1\n");
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string childWhy;
        WriteFileAtomically(file, std::string(100, 'x'), &childWhy);
        [[maybe_unused]] const ssize_t n = ::write(channel[1], childWhy.data(), childWhy.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    char buffer[256];
    const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "File too large");
    EXPECT_EQ(ReadBytes(file), "A=1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(TextFile, OnlyRegularFilesAreReadAndNoneBeyondItsLimit) {
    const fs::path folder = EmptyFolder("appfiles", "non-regular");
    // A pipe without a writer would block an ordinary open for ever.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    Touch(folder / "big", std::string(2000, 'x'));
    Touch(folder / "fine", "A=1\r\nB=2\n");
    fs::create_symlink(folder / "fine", folder / "link");
    struct Case {
        fs::path file;
        const char* problem;  // empty: read
    };
    for (const Case& c : std::initializer_list<Case>{
             {folder, "it is a folder, not a file"},
             {folder / "pipe", "it is a pipe (FIFO), not a regular file"},
             {"/dev/zero", "it is a device, not a regular file"},
             {"/dev/null", "it is a device, not a regular file"},
             {folder / "missing", "No such file or directory"},
             {folder / "big", "it is larger than 1000 bytes, more than such a file can hold"},
             {folder / "fine", ""},
             {folder / "link", ""}}) {
        std::string problem;
        const auto lines = ReadTextLines(c.file, problem, 1000);
        EXPECT_EQ(problem, c.problem) << c.file;
        EXPECT_EQ(lines.has_value(), *c.problem == '\0') << c.file;
        if (lines) {
            EXPECT_EQ(*lines, (std::vector<std::string>{"A=1", "B=2"}));
        }
        std::string streamProblem;
        EXPECT_EQ(IsReadableRegularFile(c.file, streamProblem),
                  lines.has_value() || c.file == folder / "big")
            << c.file;
    }
    // A table file that is a device says so, rather than "not found".
    try {
        ReadTableLines("/dev/zero", "ReadCountryList");
        ADD_FAILURE() << "a device was read as a table";
    } catch (const FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("/dev/zero: it is a device"), std::string::npos)
            << e.what();
    }
}

TEST(AppFolders, OnlyTheProgramsOwnFoldersAreTidiedAtStart) {
    const std::string gone = std::to_string(GonePid());
    // A --tables folder of someone else's files: nothing is removed, not even a name of ours.
    const fs::path foreign = EmptyFolder("appfiles", "foreign");
    for (const std::string& name :
         std::vector<std::string>{"timezone.ini.tmp" + gone, ".city.txt.download"})
        Touch(foreign / name);
    EXPECT_EQ(RecoverInterruptedWrites(ResolveAppFolders(foreign)), 0);
    EXPECT_TRUE(fs::exists(foreign / ("timezone.ini.tmp" + gone)));
    EXPECT_TRUE(fs::exists(foreign / ".city.txt.download"));

    // A folder of tables: its own leftovers go, in WorldMap/ too; others' files stay.
    const fs::path tables = EmptyFolder("appfiles", "own");
    Touch(tables / "city.txt", "old city");
    Touch(tables / "Historic.txt", "old historic");
    fs::create_directories(tables / "WorldMap");
    for (const std::string& name :
         std::vector<std::string>{"timezone.ini.tmp" + gone, "WorldMap/Country.dbf.tmp" + gone,
                                  "thesis.tmp99999", "photo.tmp2024", ".city.txt.download"})
        Touch(tables / name);
    EXPECT_EQ(RecoverInterruptedWrites(ResolveAppFolders(tables)), 2);
    EXPECT_FALSE(fs::exists(tables / ("timezone.ini.tmp" + gone)));
    EXPECT_FALSE(fs::exists(tables / "WorldMap" / ("Country.dbf.tmp" + gone)));
    EXPECT_FALSE(fs::exists(tables / ".city.txt.download"));
    EXPECT_TRUE(fs::exists(tables / "thesis.tmp99999"));
    EXPECT_TRUE(fs::exists(tables / "photo.tmp2024"));
    EXPECT_EQ(ReadBytes(tables / "city.txt"), "old city");
}

TEST(AppFolders, TablesBesideTheExecutableElseInShare) {
    const fs::path root = EmptyFolder("appfiles", "layout");
    // A build folder: the tables beside the executable.
    fs::create_directories(root / "build");
    Touch(root / "build" / "city.txt");
    EXPECT_EQ(FindProgramFolder(root / "build"), root / "build");
    // An installed program: PREFIX/bin and PREFIX/share/chronivo.
    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(root / "usr" / "share" / "chronivo");
    Touch(root / "usr" / "share" / "chronivo" / "city.txt");
    EXPECT_EQ(FindProgramFolder(root / "usr" / "bin"), root / "usr" / "share" / "chronivo");
    // Neither: the executable's folder, so that messages name it.
    fs::create_directories(root / "bare");
    EXPECT_EQ(FindProgramFolder(root / "bare"), root / "bare");
}

TEST(AppFolders, UserDataFolderFollowsXdgThenHome) {
    const ScopedEnv home("HOME", "/home/someone");
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "/data/someone");
        EXPECT_EQ(UserDataFolder(), fs::path("/data/someone/chronivo"));
    }
    for (const std::optional<std::string>& unusable :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"relative/dir"}}) {
        const ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(UserDataFolder(), fs::path("/home/someone/.local/share/chronivo"));
    }
}

TEST(AppFolders, WritableProgramFolderIsAlsoTheDataFolder) {
    const fs::path program = EmptyFolder("appfiles", "writable");
    const AppFolders folders = ResolveAppFolders(program);
    EXPECT_EQ(folders.Program, program);
    EXPECT_EQ(folders.Data, program);
    EXPECT_FALSE(folders.Separate());
    EXPECT_TRUE(folders.Problem.empty());
}

TEST(AppFolders, ReadOnlyProgramFolderWritesToTheUserDataFolderWithItsSettings) {
    const fs::path root = EmptyFolder("appfiles", "readonly");
    const fs::path program = root / "program";
    fs::create_directories(program);
    Touch(program / "city.txt");
    Touch(program / "timezone.ini", "Local1=Denmark, Copenhagen\n");
    fs::create_directories(root / "data");
    test::GiveToUnprivilegedUser(root);
    ::chmod(program.c_str(), 0555);
    const ScopedEnv xdg("XDG_DATA_HOME", (root / "data").string());

    const std::string answer = test::RunWithoutRoot([&] {
        const AppFolders folders = ResolveAppFolders(program);
        return folders.Data.string() + (folders.Separate() ? "|separate" : "|same");
    });
    ::chmod(program.c_str(), 0755);
    EXPECT_EQ(answer, (root / "data" / "chronivo").string() + "|separate");
    EXPECT_EQ(ReadBytes(root / "data" / "chronivo" / "timezone.ini"),
              "Local1=Denmark, Copenhagen\n");
}

}  // namespace
}  // namespace chronivo
