// The compiled-zone reader on hand-made TZif bytes: a whole file read right, and every shorter
// cut of it, or a file that points past its own tables, refused without reading outside it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/tzif_zone.h"

namespace {

using chronivo::CompiledZone;

void Put(std::string& out, std::int64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A version-2 file: an empty version-1 part, then two transitions between standard time (+1 h)
// and DST (+2 h), and a footer.
std::string TwoTransitions(int typeIndexOfSecond = 1) {
    const auto header = [](std::string& out, int timecnt, int typecnt, int charcnt) {
        out += "TZif2";
        out += std::string(15, '\0');
        for (const int c : {0, 0, 0, timecnt, typecnt, charcnt}) Put(out, c, 4);
    };
    std::string f;
    header(f, 0, 1, 4);
    Put(f, 3600, 4);
    f += std::string("\0\0", 2) + std::string("CET\0", 4);
    header(f, 2, 2, 9);
    Put(f, 1000000, 8);
    Put(f, 2000000, 8);
    f += '\1';
    f += static_cast<char>(typeIndexOfSecond == 1 ? 0 : typeIndexOfSecond);
    Put(f, 3600, 4);
    f += std::string("\0\0", 2);
    Put(f, 7200, 4);
    f += std::string("\1\4", 2);
    f += std::string("CET\0CEST\0", 9);
    f += "\nCET-1CEST,M3.5.0,M10.5.0/3\n";
    return f;
}

TEST(CompiledZone, ReadsTransitionsTypesAndFooter) {
    std::string why;
    const auto zone = CompiledZone::Parse(TwoTransitions(), &why);
    ASSERT_TRUE(zone) << why;
    EXPECT_EQ(zone->Times(), (std::vector<std::int64_t>{1000000, 2000000}));
    EXPECT_EQ(zone->At(999999).utoff, 3600);
    EXPECT_EQ(zone->At(1000000).utoff, 7200);
    EXPECT_TRUE(zone->At(1500000).isdst);
    EXPECT_TRUE(zone->PositiveDstAt(1500000));
    EXPECT_FALSE(zone->At(2000000).isdst);
    EXPECT_EQ(zone->Footer(), "CET-1CEST,M3.5.0,M10.5.0/3");
}

TEST(CompiledZone, BrokenFilesAreRefused) {
    const std::string whole = TwoTransitions();
    // Every cut that loses part of the 64-bit data (the footer is optional).
    for (std::size_t n = 0; n < whole.find('\n', 60); ++n)
        EXPECT_FALSE(CompiledZone::Parse(whole.substr(0, n), nullptr)) << "cut at " << n;
    std::string why;
    EXPECT_FALSE(CompiledZone::Parse(TwoTransitions(7), &why));
    EXPECT_NE(why.find("type"), std::string::npos) << why;
    std::string v1 = whole;
    v1[4] = '\0';
    EXPECT_FALSE(CompiledZone::Parse(v1, &why));
    EXPECT_FALSE(CompiledZone::Read("/nonexistent-folder", "Etc/UTC", &why));
    EXPECT_NE(why.find("no compiled zone"), std::string::npos);
}

}  // namespace
