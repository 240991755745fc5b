#pragma once

// The Time Protocol (RFC 868) and the list of time servers, without any network.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/serial_date.h"

namespace chronivo {

inline constexpr int kTimeProtocolPort = 37;
inline constexpr int kMaxTimeServers = 99;

// The public time servers of a first start: hosts that answer the Time Protocol on TCP port 37.
const std::vector<std::string>& DefaultTimeServers();

// The moment a Time Protocol reply names, as UTC. The reply must be exactly four bytes: an
// unsigned count of seconds since 1900-01-01, most significant byte first. The count wraps in
// February 2036; a count with its top bit clear is read as after the wrap (a time server never
// sends a moment before 1968), so moments up to 2104 come out right.
std::optional<SerialDate> ProcessTimeReply(std::string_view reply);

// A server's moment further than this from the computer's own clock is more likely a broken or
// hostile server (a reply of four zero bytes reads as 2036) than a clock that far off: the clock
// is then set only when the user says so.
inline constexpr std::int64_t kMaxUnaskedClockStepSeconds = 24 * 60 * 60;

// How far setting the clock to `server` moves it from `computer` (both UTC), in seconds;
// positive when the server is ahead.
inline std::int64_t ClockStepSeconds(SerialDate computer, SerialDate server) {
    return server.Seconds() - computer.Seconds();
}
inline bool ClockStepNeedsConsent(std::int64_t step) {
    return step > kMaxUnaskedClockStepSeconds || step < -kMaxUnaskedClockStepSeconds;
}
// A step for people: "+00:00:02", "-1 day 00:00:01", "-5843 days 21:07:44".
std::string ClockStepText(std::int64_t step);
// The question (and the CLI's refusal) for a step that needs consent, naming the moment and the
// step.
std::string LargeClockStepText(SerialDate server, std::int64_t step);

// Moves the first server equal to `server` (ignoring case) to the top of the list, the servers
// before it down one place. A server not in the list is not added; an empty text does nothing.
void PromoteTimeServer(std::vector<std::string>& servers, std::string_view server);

// Appends a server; false (and no change) for an empty name or a list already full.
bool AddTimeServer(std::vector<std::string>& servers, std::string_view server);

// A server text "host" or "host:port" (an IPv6 address in brackets: "[::1]:37").
struct HostAndPort {
    std::string Host;
    int Port = kTimeProtocolPort;
};
std::optional<HostAndPort> SplitHostPort(std::string_view text);

}  // namespace chronivo
