// A Time Protocol (RFC 868) reply as the server sends it, and a server text from the list.

#include "data/time_protocol.h"
#include "fuzz_support.h"

using namespace chronivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::optional<SerialDate> t = ProcessTimeReply(bytes);
    if (t.has_value() != (size == 4))
        fuzz::Broken("a reply of four bytes, and only that, is a time");
    if (t && (t->Year() < 1968 || t->Year() > 2104)) fuzz::Broken("reply outside 1968..2104");
    if (const auto hp = SplitHostPort(bytes)) {
        if (hp->Port < 1 || hp->Port > 65535) fuzz::Broken("port out of range");
    }
    std::vector<std::string> servers = DefaultTimeServers();
    (void)AddTimeServer(servers, bytes);
    PromoteTimeServer(servers, bytes);
    return 0;
}
