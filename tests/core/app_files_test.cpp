// The shared atomic write, the cleaning of what killed runs left, and where the program's
// folders are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/app_folders.h"
#include "base/atomic_file.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

fs::path EmptyFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("chronivo-appfiles-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    const fs::path folder = EmptyFolder("write");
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

TEST(AtomicFile, StaleTemporaryFilesOfEndedRunsAreRemovedOthersKept) {
    const fs::path folder = EmptyFolder("stale");
    const std::string gone = std::to_string(GonePid());
    const std::string alive = std::to_string(::getpid());
    Touch(folder / ("timezone.ini.tmp" + gone), "");     // killed while writing
    Touch(folder / ("Country.dbf.tmp" + gone), "half");  // killed while writing
    Touch(folder / ("TZREPORT.TXT.tmp" + alive));        // a write going on now
    Touch(folder / "timezone.ini");
    Touch(folder / "notes.tmp");  // not a name of ours
    Touch(folder / "a.tmp12x");   // not a name of ours
    Touch(folder / ("report.txt.tmp" + gone + ".bak"));

    EXPECT_EQ(RemoveStaleTemporaryFiles(folder), 2);
    EXPECT_FALSE(fs::exists(folder / ("timezone.ini.tmp" + gone)));
    EXPECT_FALSE(fs::exists(folder / ("Country.dbf.tmp" + gone)));
    EXPECT_TRUE(fs::exists(folder / ("TZREPORT.TXT.tmp" + alive)));
    EXPECT_TRUE(fs::exists(folder / "timezone.ini"));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp"));
    EXPECT_TRUE(fs::exists(folder / "a.tmp12x"));

    // A running process's file is removed too once it is old: its id may be a new process's.
    fs::last_write_time(folder / ("TZREPORT.TXT.tmp" + alive),
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder), 1);
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder / "missing"), 0);
}

TEST(AppFolders, TablesBesideTheExecutableElseInShare) {
    const fs::path root = EmptyFolder("layout");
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
    const fs::path program = EmptyFolder("writable");
    const AppFolders folders = ResolveAppFolders(program);
    EXPECT_EQ(folders.Program, program);
    EXPECT_EQ(folders.Data, program);
    EXPECT_FALSE(folders.Separate());
    EXPECT_TRUE(folders.Problem.empty());
}

// Root may write anywhere, so the read-only case runs in tests/read_only_folder.sh as an
// unprivileged user; here it runs when the tests do not run as root.
TEST(AppFolders, ReadOnlyProgramFolderWritesToTheUserDataFolderWithItsSettings) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes in read-only folders";
    const fs::path root = EmptyFolder("readonly");
    const fs::path program = root / "program";
    fs::create_directories(program);
    Touch(program / "city.txt");
    Touch(program / "timezone.ini", "Local1=Denmark, Copenhagen\n");
    ::chmod(program.c_str(), 0555);
    const ScopedEnv xdg("XDG_DATA_HOME", (root / "data").string());

    const AppFolders folders = ResolveAppFolders(program);
    ::chmod(program.c_str(), 0755);
    EXPECT_EQ(folders.Data, root / "data" / "chronivo");
    EXPECT_TRUE(folders.Separate());
    EXPECT_EQ(ReadBytes(folders.Data / "timezone.ini"), "Local1=Denmark, Copenhagen\n");
}

}  // namespace
}  // namespace chronivo
