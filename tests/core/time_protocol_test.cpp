/*
 * Checks the client side of the four-byte time protocol: turning a server's reply into a moment,
 * measuring and wording the step from the PC clock to it, and keeping the ordered list of servers
 * to ask. Replies are built big-endian by Bytes, and the cases show counts from 2840140800 (1990)
 * upward read as seconds since 1900, while smaller counts are read as seconds after the 2036 wrap.
 */
#include "data/time_protocol.h"

#include <gtest/gtest.h>

namespace chronivo {
namespace {

// Writes the count most significant byte first; each cast keeps only the low eight bits of its
// shift.
std::string Bytes(std::uint32_t count) {
    return {static_cast<char>(count >> 24), static_cast<char>(count >> 16),
            static_cast<char>(count >> 8), static_cast<char>(count)};
}

TEST(ProcessTimeReply, ReadsFourBytesAsSecondsSince1900AcrossThe2036Wrap) {
    struct Case {
        std::string reply;
        const char* moment;
    };
    const Case cases[] = {
        {std::string("\xD0\x8A\x5A\x00", 4), "2010-11-14 12:52:16"},
        // 0x20 is an ordinary byte of the count, not a blank to trim.
        {std::string("\xD0\x8A\x5A\x20", 4), "2010-11-14 12:52:48"},
        {Bytes(2840140800u), "1990-01-01 00:00:00"},
        {Bytes(0xFFFFFFFFu), "2036-02-07 06:28:15"},
        // After the wrap the count starts again at 0.
        {Bytes(0), "2036-02-07 06:28:16"},
        // Past 2058, where a signed count since 1990 runs out.
        // (2840140800 + 2^31 + 10 seconds, less the wrap of 2^32)
        {Bytes(692657162u), "2058-01-19 03:14:18"},
    };
    for (const Case& c : cases) {
        const auto moment = ProcessTimeReply(c.reply);
        // ASSERT stops at the first refused reply, and the message names the moment that case
        // expected.
        ASSERT_TRUE(moment.has_value()) << c.moment;
        EXPECT_EQ(moment->ToIsoText(), c.moment);
    }
}

// Only exactly four bytes are read; an empty reply, three or five bytes, or text such as a web
// page are refused.
TEST(ProcessTimeReply, RefusesEveryOtherLength) {
    for (const std::string& reply : {std::string(), std::string("\xD0\x8A\x5A", 3),
                                     std::string("\xD0\x8A\x5A\x00\x00", 5), std::string("<html>")})
        EXPECT_FALSE(ProcessTimeReply(reply).has_value()) << reply.size();
}

// Exactly one day either way still needs no consent; one second more does. The wrap case traces as
// 2036-02-07 06:28:16 less 2026-06-01 10:00:00, which is 3537 days 20:28:16 ahead.
TEST(ClockStep, MoreThanADayEitherWayNeedsConsentAndIsShownInDaysAndTime) {
    const SerialDate now = SerialDate::Compose(2026, 6, 1, 10, 0, 0);
    struct Case {
        SerialDate server;
        const char* text;
        bool consent;
    };
    const Case cases[] = {
        {now, "+00:00:00", false},
        {now.AddSeconds(2), "+00:00:02", false},
        {now.AddSeconds(-86400), "-1 day 00:00:00", false},
        {now.AddSeconds(86401), "+1 day 00:00:01", true},
        {now.AddSeconds(-86401), "-1 day 00:00:01", true},
        // Four zero bytes: the moment of the 2036 wrap.
        {*ProcessTimeReply(Bytes(0)), "+3537 days 20:28:16", true},
        {*ProcessTimeReply(std::string("\xD0\x8A\x5A\x00", 4)), "-5677 days 21:07:44", true},
    };
    for (const Case& c : cases) {
        // The step is the server moment less the PC's, so a server ahead gives a positive step.
        const std::int64_t step = ClockStepSeconds(now, c.server);
        EXPECT_EQ(ClockStepText(step), c.text);
        EXPECT_EQ(ClockStepNeedsConsent(step), c.consent) << c.text;
    }
}

TEST(TimeServers, ASuccessfulServerMovesToTheTop) {
    std::vector<std::string> servers = {"one", "two", "Three", "four"};
    // The match ignores case, and the name is kept as it was passed, so "Three" becomes "three" at
    // the top.
    PromoteTimeServer(servers, "three");
    EXPECT_EQ(servers, (std::vector<std::string>{"three", "one", "two", "four"}));
    PromoteTimeServer(servers, "three");
    // Promoting the top server, an unknown name or an empty one leaves the order as it is.
    PromoteTimeServer(servers, "elsewhere");
    PromoteTimeServer(servers, "");
    EXPECT_EQ(servers, (std::vector<std::string>{"three", "one", "two", "four"}));
}

// The list holds at most 99 names; an empty name is refused even when there is room.
TEST(TimeServers, AddingStopsAtNinetyNineAndSkipsEmptyNames) {
    std::vector<std::string> servers(98, "s");
    EXPECT_FALSE(AddTimeServer(servers, ""));
    EXPECT_TRUE(AddTimeServer(servers, "ninety-nine"));
    EXPECT_FALSE(AddTimeServer(servers, "hundred"));
    EXPECT_EQ(servers.size(), 99u);
    EXPECT_EQ(DefaultTimeServers().size(), 18u);
}

// Without a port the default is 37; a bare IPv6 address keeps all its colons as the host, and
// brackets are needed to give it a port.
TEST(TimeServers, AServerTextMayNameAPort) {
    struct Case {
        const char* text;
        const char* host;
        int port;
    };
    const Case cases[] = {{"time.nist.gov", "time.nist.gov", 37},
                          {"127.0.0.1:3737", "127.0.0.1", 3737},
                          {"[::1]:99", "::1", 99},
                          {"::1", "::1", 37}};
    for (const Case& c : cases) {
        const auto split = SplitHostPort(c.text);
        ASSERT_TRUE(split.has_value()) << c.text;
        EXPECT_EQ(split->Host, c.host);
        EXPECT_EQ(split->Port, c.port);
    }
    // Refused: empty text, an empty or non-numeric port, a port above 65535, an empty host and an
    // unclosed bracket.
    for (const char* bad : {"", "host:", "host:x", "host:70000", ":37", "[::1"})
        EXPECT_FALSE(SplitHostPort(bad).has_value()) << bad;
}

}  // namespace
}  // namespace chronivo
