#pragma once

#include <string>

namespace chronivo {

// The user's settings, each named after its key in timezone.ini; the defaults hold until the
// file has been read.
struct Settings {
    // Last year evaluated for open-ended rule ranges in the historic report; empty = next year.
    std::string HistToYear;
    std::string TimezonetableVersion;
};

}  // namespace chronivo
