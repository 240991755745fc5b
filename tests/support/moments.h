#pragma once

// A moment written as the tests read it best: "YYYY-MM-DD hh:mm:ss".

#include <gtest/gtest.h>

#include "base/serial_date.h"

namespace chronivo::test {

// The moment `text` names; fails the test (and gives the epoch) when it names none.
inline SerialDate At(const char* text) {
    SerialDate moment;
    EXPECT_TRUE(ParseIsoText(text, moment)) << text;
    return moment;
}

}  // namespace chronivo::test
