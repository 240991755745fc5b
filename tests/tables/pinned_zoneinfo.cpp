/*
 * Compiles the pinned tzdata.zi with zic into a fresh temporary folder the first time Pinned is
 * called. It keeps the folder, the release read from the source's "# version" line, or the reason
 * compiling failed, for the rest of the process. ReadyToProve then checks that the shipped tables
 * name the same release in their zone-id map. The folder is removed when the static holding it is
 * destroyed at exit.
 */
#include "pinned_zoneinfo.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace chronivo::proof {
namespace {

std::string VersionLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string prefix = "# version ";
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
        // Only the header comments before the first data line are searched; an empty return means
        // no version line was found there.
        if (!line.empty() && line[0] != '#') break;
    }
    return {};
}

// Runs zic without a shell; its exit status, or -1 when it could not be started.
int RunZic(const std::string& zic, const std::filesystem::path& out,
           const std::filesystem::path& source) {
    std::vector<std::string> args = {zic, "-d", out.string(), source.string()};
    std::vector<char*> argv;
    // The pointers come from args, which must outlive the spawn call; argv ends with the null
    // terminator that exec expects.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so zic must be the full path recorded when the build was
    // configured.
    if (posix_spawn(&pid, zic.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A zic ended by a signal also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Compiled {
    PinnedZoneinfo result;

    Compiled() {
        const std::filesystem::path source =
            std::filesystem::path(CHRONIVO_TZ_SOURCE) / "tzdata.zi";
        result.release = VersionLine(source);
        if (result.release.empty()) {
            result.error = source.string() + " is missing or names no release";
            return;
        }
        const std::string zic = CHRONIVO_ZIC;
        if (zic.empty()) {
            result.error =
                "zic (Debian package libc-bin) was not found when the build was configured";
            return;
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chronivo-zoneinfo-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's name.
        if (!mkdtemp(pattern.data())) {
            result.error = "no temporary folder for the compiled zones";
            return;
        }
        result.folder = pattern;
        const int status = RunZic(zic, result.folder, source);
        // A zero exit alone is not enough: Etc/UTC must also have been written.
        if (status != 0 || !std::filesystem::exists(result.folder / "Etc" / "UTC"))
            result.error = zic + " -d " + result.folder.string() + " " + source.string() +
                           " failed (exit status " + std::to_string(status) + ")";
    }

    ~Compiled() {
        std::error_code ignored;
        if (!result.folder.empty()) std::filesystem::remove_all(result.folder, ignored);
    }
};

}  // namespace

const PinnedZoneinfo& Pinned() {
    // A function-local static, so zic runs at most once per process, on the first call.
    static const Compiled compiled;
    return compiled.result;
}

::testing::AssertionResult ReadyToProve(const std::filesystem::path& tables) {
    const PinnedZoneinfo& pinned = Pinned();
    if (!pinned.error.empty()) return ::testing::AssertionFailure() << pinned.error;
    const std::string release = VersionLine(tables / "zone-ids.txt");
    if (release != pinned.release)
        return ::testing::AssertionFailure()
               << "the tables name tz release \"" << release << "\", the pinned source "
               << pinned.release << ": regenerate them (datagen/build.sh)";
    return ::testing::AssertionSuccess();
}

}  // namespace chronivo::proof
