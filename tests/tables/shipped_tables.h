#pragma once

// What the proofs over the shipped tables share: where the tables are, and the start of Unix time
// in the engine's seconds.

#include <cstdint>
#include <filesystem>

#include "base/serial_date.h"

namespace chronivo::test {

inline const std::filesystem::path kShippedTables = CHRONIVO_TABLES;
inline const std::int64_t kUnixEpoch = SerialDate::Compose(1970, 1, 1).Seconds();

}  // namespace chronivo::test
