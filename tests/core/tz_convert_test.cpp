// The tz source reader and its translation into the historic table's rule language, on small
// hand-made sources: negative DST re-expressed only where the rules give it, fixed negative
// saves, wall-clock untils that meet a rule change, links, and sources the reader refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/tz_convert.h"
#include "import/tz_import.h"

namespace {

using namespace chronivo::tz;

// Keywords use the short forms the reader accepts (R, Z, L, o for only, ma for max, short month
// names). NA and IE give negative saves in winter, Y gives ordinary DST, and Prague has a fixed
// save of -1. The version line is required, and its release names the converted table in its
// header line.
constexpr const char* kSmallTzSource = R"(# version 2099a
R NA 1994 o - Mar 21 0 -1 WAT
R NA 1994 2017 - S Su>=1 2 0 CAT
R NA 1995 2017 - Ap Su>=1 2 -1 WAT
R IE 1971 o - O 31 2u -1 -
R IE 1972 ma - Mar lastSu 1u 0 -
R IE 1972 ma - O lastSu 1u -1 -
R Y 1987 2006 - Ap Su>=1 2 1 D
R Y 1980 2006 - O lastSu 2 0 S
Z Africa/Windhoek 2 - SAST 1990 Mar 21
2 NA %s
Z Europe/Dublin 1 IE IST/GMT
Z America/Iqaluit -5 Y E%sT 1999 O 31 2
-6 - CST
Z Europe/Prague 1 -1 GMT 1947 F 23 2
1 - CET
L Europe/Dublin Eire
)";

// Whole hours only; the UTC instant of a civil date at h o'clock.
std::int64_t UtcSeconds(int y, int m, int d, int h = 0) {
    return DaysFromCivil(y, m, d) * 86400 + h * 3600;
}

// Returns field n of each tab-separated line, found by skipping n tabs; field 0 is the text before
// the first tab.
std::vector<std::string> Field(const std::vector<std::string>& lines, int n) {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        std::size_t start = 0;
        for (int i = 0; i < n; ++i) start = l.find('\t', start) + 1;
        out.push_back(l.substr(start, l.find('\t', start) - start));
    }
    return out;
}

// The zone lines written for one zone (its place named after it).
std::pair<std::vector<std::string>, std::vector<LineSpan>> ZoneOf(const Source& s,
                                                                  const std::string& zone) {
    // One place, named as its zone; at() throws if no zone line was written for it. The lines
    // returned run from that place's first zone line to the end of the output.
    const Converted c = ConvertPlaces(s, {{zone, zone}});
    const std::size_t first = c.firstZoneLine.at(zone);
    return {{c.lines.begin() + static_cast<long>(first), c.lines.end()}, c.zoned[0].second.spans};
}

TEST(TzConvert, NegativeDstIsPositiveDstOfALowerOffsetOnlyWhereTheRulesGiveIt) {
    const Source s = ReadSource(kSmallTzSource);
    ASSERT_TRUE(s.errors.empty());
    // Windhoek: plain +2 before 1994 and after 2017, +1 with an hour's DST between.
    const auto [windhoek, spans] = ZoneOf(s, "Africa/Windhoek");
    // The NA span is split in three: plain +2 before 1994, +1 with positive DST under the renamed
    // rule set NA_1994, and +2 again after 2017.
    EXPECT_EQ(Field(windhoek, 0), (std::vector<std::string>{"2:00", "2:00", "1:00", "2:00"}));
    EXPECT_EQ(Field(windhoek, 1), (std::vector<std::string>{"-", "-", "NA_1994", "-"}));
    EXPECT_EQ(Field(windhoek, 2).back(), "max");
    ASSERT_EQ(spans.size(), 4u);
    // 1994-03-21 00:00 at +2 is 22:00 UTC the day before. The end is Sunday 3 September 2017 at
    // 02:00 wall time, which under the lowered offset of +1 is 01:00 UTC.
    EXPECT_EQ(spans[2].start, UtcSeconds(1994, 3, 20, 22));
    EXPECT_EQ(spans[2].until, UtcSeconds(2017, 9, 3, 1));
    EXPECT_TRUE(spans[2].shifted);
    EXPECT_FALSE(spans[3].shifted);

    // Eire: negative DST from October 1971 to the end; the block keeps the changes after it.
    EXPECT_EQ(ZoneOf(s, "Europe/Dublin").first,
              (std::vector<std::string>{"1:00\t-\t31Oct1971@3:00", "0:00\tIE_1971\tmax"}));
    // A fixed negative save lowers the offset of its whole line.
    const auto [prague, pragueSpans] = ZoneOf(s, "Europe/Prague");
    // Base +1 with a fixed save of -1 is written as a plain 0:00 line; it is still marked as
    // shifted.
    EXPECT_EQ(prague[0], "0:00\t-\t23Feb1947@2:00");
    EXPECT_TRUE(pragueSpans[0].shifted);
}

// Iqaluit's until is 1999-10-31 02:00 wall time, the same moment as the last-Sunday-of-October
// rule change to standard time. It is read with DST still in force (EDT, -4), giving 06:00 UTC
// with a save of 3600.
TEST(TzConvert, WallClockUntilEndsBeforeARuleChangeAtTheSameInstant) {
    const Source s = ReadSource(kSmallTzSource);
    const auto [lines, spans] = ZoneOf(s, "America/Iqaluit");
    EXPECT_EQ(spans[0].until, UtcSeconds(1999, 10, 31, 6));
    EXPECT_EQ(spans[0].save, 3600);
    // Rule times: the weekday rules as the engine writes them.
    const Converted c = ConvertPlaces(s, {{"Iqaluit", "America/Iqaluit"}});
    bool firstSunday = false;
    for (const std::string& l : c.lines)
        firstSunday |= l.find("FirstSunApr@2") != std::string::npos;
    EXPECT_TRUE(firstSunday);
}

TEST(TzConvert, PlacesOfOneZoneAndOfItsLinksShareTheZoneLines) {
    const Source s = ReadSource(kSmallTzSource);
    // Cork reaches Dublin's zone through the link Eire, so it becomes a LinkTo line to Dublin's
    // place and only one zoned entry is made.
    const Converted c =
        ConvertPlaces(s, {{"Ireland, Dublin", "Europe/Dublin"}, {"Ireland, Cork", "Eire"}});
    EXPECT_EQ(c.lines.back(), "Ireland, Cork\tLinkTo\tIreland, Dublin");
    EXPECT_EQ(c.zoned.size(), 1u);
    EXPECT_EQ(c.lines[0], "# Chronivo historic zone table, made from the IANA tz database 2099a");
}

TEST(TzConvert, TextHelpersRoundTrip) {
    // The cases cover a time with seconds and one with half an hour, both of which must survive
    // the text form.
    for (const std::int64_t wall : {UtcSeconds(1883, 11, 18, 12) + 7, UtcSeconds(2010, 1, 1),
                                    UtcSeconds(2010, 7, 1, 2) + 1800})
        EXPECT_EQ(ParseUntil(FormatUntil(wall)), wall) << FormatUntil(wall);
    // 9000 seconds is two and a half hours, so the sign is kept in front.
    EXPECT_EQ(FormatHms(-9000), "-2:30");
    EXPECT_EQ(FormatHms(3600, false), "1:00");
}

TEST(TzSource, BrokenSourcesAreReportedLineByLine) {
    const std::string good = kSmallTzSource;
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"cut inside a rule line", good.substr(0, good.find("R IE 1972")) + "R IE 19",
         "line 6: a rule line needs ten fields"},
        {"cut after a zone line with an until", good.substr(0, good.find("-6 - CST")),
         "zone America/Iqaluit ends with an until"},
        {"unknown rules", good + "Z Etc/X 0 Nope X\n", "names unknown rules Nope"},
        {"bad month", good + "R Q 2000 o - Foo 1 0 1 -\n", "unknown name \"Foo\""},
        {"bad day", good + "R Q 2000 o - Mar Su=1 0 1 -\n", "bad day"},
        {"link to nowhere", good + "L Nowhere/Zone Etc/Y\n", "link Etc/Y leads to no zone"},
        {"no version", good.substr(good.find('\n') + 1), "no \"# version\" line"},
        {"continuation without zone", "# version 2099a\n2 - X\n", "a zone line outside a zone"},
    };
    for (const auto& c : cases) {
        const Source s = ReadSource(c.text);
        std::string all;
        for (const std::string& e : s.errors) all += e + "\n";
        // Errors are matched as substrings of all the reported lines joined, so extra errors don't
        // fail a case.
        EXPECT_NE(all.find(c.error), std::string::npos) << c.what << ":\n" << all;
    }
}

}  // namespace

namespace {

// Comparison goes by year, then by the letters; a shorter letter string sorts before a longer one
// that extends it. Each pair is also checked reversed for the opposite sign.
TEST(TzReleases, OrderIsYearThenLetters) {
    using chronivo::CompareTzReleases;
    const struct {
        const char *a, *b;
        int order;
    } cases[] = {
        {"2025b", "2026a", -1},  {"2026f", "2026e", 1},  {"2026f", "2026f", 0},
        {"2026z", "2026za", -1}, {"2027a", "2026zz", 1}, {"1999j", "2000a", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareTzReleases(c.a, c.b), c.order) << c.a << " " << c.b;
        EXPECT_EQ(CompareTzReleases(c.b, c.a), -c.order) << c.b << " " << c.a;
    }
    // Refused: no letters, a two-digit year, upper case, trailing space and a plain word.
    for (const char* bad : {"", "2026", "26f", "2026F", "2026f ", "version"})
        EXPECT_FALSE(CompareTzReleases(bad, "2026a").has_value()) << bad;
}

}  // namespace

namespace {

// A summer until written on standard time: the engine, which takes the DST in force from the
// rules, would end the line an hour early; the engine itself decides the move.
TEST(TzShape, UntilMovedUntilTheEngineEndsTheLineAtTheInstantWanted) {
    using namespace chronivo::tz;
    // The instant the line should end at, 2010-07-01 00:00 UTC. Under EU summer time the line's
    // wall clock then reads 2:00, but the until was written as 1:00.
    const std::int64_t july = DaysFromCivil(2010, 7, 1) * 86400;
    Converted c;
    c.lines = {"Rule EU", "1996-max\tLastSunMar@1:00(UTC)\tLastSunOct@1:00(UTC)\t",
               "Testland, Shift", "1:00\tEU\t01Jul2010@1:00", "2:00\t-\tmax"};
    // The first span ends at july with a save of 3600 in force, and the second starts there.
    c.zoned = {{"Testland, Shift",
                PlaceZone{"Etc/Test", {{std::nullopt, july, false, 3600}, {july, std::nullopt}}}}};
    // Index 3 of the lines is the place's single zone line with the until.
    c.firstZoneLine = {{"Testland, Shift", 3}};
    const auto cities = std::filesystem::path(CHRONIVO_FIXTURES) / "engine" / "city.txt";
    const auto now = chronivo::SerialDate::Compose(2026, 1, 1);
    ASSERT_FALSE(chronivo::CorrectUntils(c, cities, now));
    // The until is moved by the one hour of DST in force, so the engine ends the line at the
    // instant wanted.
    EXPECT_EQ(c.lines[3], "1:00\tEU\t01Jul2010@2:00");
    ASSERT_FALSE(chronivo::CorrectUntils(c, cities, now));
    // A second pass finds nothing left to move.
    EXPECT_EQ(c.lines[3], "1:00\tEU\t01Jul2010@2:00");
}

}  // namespace
