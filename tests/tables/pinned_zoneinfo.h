// The tz source the shipped tables are proved against: the release pinned in datagen/ (its
// compact source tzdata.zi), compiled with zic into a temporary folder once per test process.
// The machine's own zoneinfo is never read, so the proof runs alike whatever tzdata it has.

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace chronivo::proof {

struct PinnedZoneinfo {
    std::filesystem::path folder;  // the compiled zones, one TZif file per zone id
    std::string release;           // the "# version" of the pinned tzdata.zi
    std::string error;             // why there is no folder; empty when there is one
};

const PinnedZoneinfo& Pinned();

// Success when the pinned source is compiled and is the release the tables name in their zone-id
// map ("# version ..."); else a failure saying why the tables cannot be proved.
::testing::AssertionResult ReadyToProve(const std::filesystem::path& tables);

}  // namespace chronivo::proof
