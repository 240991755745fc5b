#pragma once

// Runs the built chronivo-cli (CHRONIVO_CLI) as a user would from a shell, and compares its
// output with golden files.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace chronivo::test {

struct CliRun {
    int status = -1;
    std::string out, err;
    double seconds = 0;  // the run's wall time

    // Every "key=value" line of the standard output.
    std::map<std::string, std::string> Values() const {
        std::map<std::string, std::string> values;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (const auto eq = line.find('='); eq != std::string::npos)
                values[line.substr(0, eq)] = line.substr(eq + 1);
        return values;
    }

    // The value of a "key=value" line of the standard output, "(none)" without one.
    std::string Value(const std::string& key) const {
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
        return "(none)";
    }
};

// Runs a shell command line with no input, and keeps its standard and error output apart.
inline CliRun RunCommand(const std::string& command) {
    static std::atomic<int> serial{0};
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("chronivo-cli-err-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    CliRun r;
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = ::popen((command + " </dev/null 2>'" + errFile.string() + "'").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    std::error_code ec;
    std::filesystem::remove(errFile, ec);
    return r;
}

// chronivo-cli with `args` (shell words, quoted by the caller); `before` goes in front of the
// program (an environment setting, a command that runs it as another user).
inline CliRun RunCli(const std::string& args, const std::string& before = "") {
    return RunCommand(before + CHRONIVO_CLI + " " + args);
}

inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Compares `text` with the golden file; CHRONIVO_UPDATE_GOLDEN=1 writes it instead.
inline void ExpectGoldenText(const std::filesystem::path& file, const std::string& text) {
    if (std::getenv("CHRONIVO_UPDATE_GOLDEN")) {
        std::ofstream(file, std::ios::binary) << text;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << file;
    const std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, want) << file.filename();
}

}  // namespace chronivo::test
