#pragma once

// Columns 1-59 of a city line, as tests write them: the offset in 7 characters, the two DST
// rules in 26 each.

#include <string>

namespace chronivo::test {

inline std::string CityColumns(const std::string& offset, const std::string& start,
                               const std::string& end) {
    auto padded = [](std::string text, std::size_t width) {
        text.resize(width, ' ');
        return text;
    };
    return padded(offset, 7) + padded(start, 26) + padded(end, 26);
}

}  // namespace chronivo::test
