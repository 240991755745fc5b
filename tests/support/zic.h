#pragma once

// Compiles a tz source with the system's zic (Debian package libc-bin) into a folder of TZif
// files, as the computer's /usr/share/zoneinfo holds them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace chronivo::test {

inline std::string FindZic() {
    for (const char* path : {"/usr/sbin/zic", "/usr/bin/zic", "/sbin/zic"})
        if (::access(path, X_OK) == 0) return path;
    return {};
}

// Compiles `source` into `folder`; a failure is a test failure.
inline void CompileZones(const std::filesystem::path& source, const std::filesystem::path& folder) {
    const std::string zic = FindZic();
    ASSERT_FALSE(zic.empty()) << "zic (Debian package libc-bin) is needed";
    const std::string command = zic + " -d '" + folder.string() + "' '" + source.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace chronivo::test
