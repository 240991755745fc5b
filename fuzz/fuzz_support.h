#pragma once

// What the fuzz targets share: the input as the lines a file reader would give, and the folders
// of the shipped tables and the test fixtures.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"

namespace chronivo::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input as a text file's lines, decoded as the program decodes its files.
inline std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
    return DecodeTextLines(std::string(Bytes(data, size)));
}

inline const std::filesystem::path& TablesFolder() {
    static const std::filesystem::path folder = CHRONIVO_TABLES;
    return folder;
}

inline const std::filesystem::path& FixturesFolder() {
    static const std::filesystem::path folder = CHRONIVO_FIXTURES;
    return folder;
}

// Ends the run as a finding: libFuzzer reports the input that broke a property.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace chronivo::fuzz
