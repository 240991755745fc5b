/*
 * Turns the raw Time Protocol reply into a UTC moment, formats clock steps for people, and edits a
 * caller's list of time servers and parses its entries, all without touching the network. The
 * default server list is a function-local static built on first call and shared by every caller.
 * PromoteTimeServer and AddTimeServer change the vector passed in, not the defaults. SplitHostPort
 * leaves the port at 37 unless the text names one.
 */
#include "data/time_protocol.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace chronivo {
namespace {

// Each char is cast to unsigned char before tolower, because tolower is undefined for negative
// values other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::vector<std::string>& DefaultTimeServers() {
    // NIST's servers and the University of Colorado's, which serve the Time Protocol on TCP.
    static const std::vector<std::string> servers = {
        "time.nist.gov",       "time-a-g.nist.gov",    "time-b-g.nist.gov",
        "time-c-g.nist.gov",   "time-d-g.nist.gov",    "time-e-g.nist.gov",
        "time-a-wwv.nist.gov", "time-b-wwv.nist.gov",  "time-c-wwv.nist.gov",
        "time-d-wwv.nist.gov", "time-e-wwv.nist.gov",  "time-a-b.nist.gov",
        "time-b-b.nist.gov",   "time-c-b.nist.gov",    "time-d-b.nist.gov",
        "time-e-b.nist.gov",   "utcnist.colorado.edu", "utcnist2.colorado.edu",
    };
    return servers;
}

std::optional<SerialDate> ProcessTimeReply(std::string_view reply) {
    if (reply.size() != 4) return std::nullopt;
    std::int64_t count = 0;
    // The bytes fold most significant first: 0x83 0xAA 0x7E 0x80 gives 2208988800, which is
    // 1970-01-01 00:00:00.
    for (const char b : reply) count = count * 256 + static_cast<unsigned char>(b);
    // A count below 2^31 gets 2^32 added, so four zero bytes become 4294967296 seconds after 1900.
    if (count < 0x80000000LL) count += 0x100000000LL;
    static const SerialDate kEpoch1900 = SerialDate::Compose(1900, 1, 1);
    return kEpoch1900.AddSeconds(count);
}

std::string ClockStepText(std::int64_t step) {
    // The magnitude is negated as unsigned, so even the most negative int64 step has no signed
    // overflow.
    const std::uint64_t size =
        step < 0 ? 0 - static_cast<std::uint64_t>(step) : static_cast<std::uint64_t>(step);
    const std::uint64_t days = size / 86400;
    const std::uint64_t rest = size % 86400;
    char clock[16];
    // For a step of -90061: size 90061, days 1, rest 3661, giving "-1 day 01:01:01".
    std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", static_cast<unsigned>(rest / 3600),
                  static_cast<unsigned>(rest / 60 % 60), static_cast<unsigned>(rest % 60));
    std::string text = step < 0 ? "-" : "+";
    if (days > 0) text += std::to_string(days) + (days == 1 ? " day " : " days ");
    return text + clock;
}

std::string LargeClockStepText(SerialDate server, std::int64_t step) {
    return "The time server gives " + server.ToIsoText() + " UTC, " + ClockStepText(step) +
           " from this computer's clock: more than a day, which is more likely a fault of the "
           "server than of the clock.";
}

void PromoteTimeServer(std::vector<std::string>& servers, std::string_view server) {
    if (server.empty()) return;
    const auto it = std::find_if(servers.begin(), servers.end(),
                                 [&](const std::string& s) { return SameIgnoringCase(s, server); });
    // Nothing happens when the server is missing or is already first.
    if (it == servers.end() || it == servers.begin()) return;
    // The rotation brings the match to the front and pushes the earlier entries down one, so [a,
    // b, c] promoting c gives [c, a, b].
    std::rotate(servers.begin(), it, it + 1);
    // The stored entry takes the caller's spelling, since the match ignored case.
    servers.front() = std::string(server);
}

bool AddTimeServer(std::vector<std::string>& servers, std::string_view server) {
    // Duplicates are not checked here, only the empty name and the size limit.
    if (server.empty() || static_cast<int>(servers.size()) >= kMaxTimeServers) return false;
    servers.emplace_back(server);
    return true;
}

std::optional<HostAndPort> SplitHostPort(std::string_view text) {
    std::string_view host = text;
    std::optional<std::string_view> port;
    // In "[::1]:37" the host is "::1". A bare "[::1]" keeps the default port, and "[]" ends with
    // an empty host, which is refused below.
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
        }
    } else if (const std::size_t colon = text.find(':');
               colon != std::string_view::npos &&
               text.find(':', colon + 1) == std::string_view::npos) {
        // One colon separates a port; more are an IPv6 address without one.
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (host.empty()) return std::nullopt;
    HostAndPort result;
    result.Host = std::string(host);
    if (port) {
        int value = 0;
        const char* end = port->data() + port->size();
        // The whole port text must parse as one number from 1 to 65535, so "host:" and "host:37x"
        // both give nullopt.
        const auto [stop, error] = std::from_chars(port->data(), end, value);
        if (error != std::errc() || stop != end || value < 1 || value > 65535) return std::nullopt;
        result.Port = value;
    }
    return result;
}

}  // namespace chronivo
