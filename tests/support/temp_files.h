#pragma once

// Files and folders of a test: a fresh folder in the temporary folder, and a file's bytes read
// and written as they are.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace chronivo::test {

// The folder "chronivo-<group>-<name>" in the temporary folder, emptied of what an earlier run
// left there. `group` keeps the folders of different test programs apart when they run at once.
inline std::filesystem::path EmptyFolder(const std::string& group, const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("chronivo-" + group + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes `bytes` as the whole file.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace chronivo::test
