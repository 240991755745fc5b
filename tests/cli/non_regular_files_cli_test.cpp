// chronivo-cli given a folder, a device or a pipe where it expects a file: refused at once with
// the file's name and the reason, and the device, pipe or folder left as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;
using chronivo::test::CliRun;

// chronivo-cli with a time-out, so that a run blocked on a pipe fails instead of hanging.
chronivo::test::CliRun RunCliWithTimeOut(const std::string& args) {
    return chronivo::test::RunCli(args, "timeout 20 ");
}

TEST(CliNonRegularFiles, FoldersDevicesAndPipesAreRefusedWithTheirReason) {
    const fs::path folder =
        fs::temp_directory_path() / ("chronivo-nonregular-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "tables");
    const fs::path engine = fs::path(CHRONIVO_FIXTURES) / "engine";
    for (const char* table : {"city.txt", "Historic.txt"})
        fs::copy(engine / table, folder / "tables" / table);
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string tables = "--tables " + (folder / "tables").string() + " ";
    const std::string isPipe = "it is a pipe (FIFO), not a regular file";
    const std::string isDevice = "it is a device, not a regular file";

    struct Case {
        std::string args;
        std::string message;  // expected on standard error
    };
    const Case cases[] = {
        {"convert --batch " + pipe.string(), pipe.string() + ": " + isPipe},
        {"convert --batch /dev/zero", "/dev/zero: " + isDevice},
        {"convert --batch " + folder.string(), folder.string() + ": it is a folder"},
        {"report yearly 2026 --settings " + pipe.string(), pipe.string() + ": " + isPipe},
        {"report yearly 2026 --settings /dev/zero", "/dev/zero: " + isDevice},
        {"check-system --settings " + pipe.string(), pipe.string() + ": " + isPipe},
        // Refused before any download: the device is never replaced by a file.
        {"update --server http://127.0.0.1:9/ --yes --settings /dev/null",
         "cannot use the settings file /dev/null: " + isDevice},
        {"update --server http://127.0.0.1:9/ --yes --settings " + pipe.string(),
         "cannot use the settings file " + pipe.string() + ": " + isPipe},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCliWithTimeOut(tables + c.args);
        EXPECT_NE(r.status, 0) << c.args;
        EXPECT_NE(r.status, 124) << c.args << ": blocked";
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    fs::remove_all(folder);
}

}  // namespace
