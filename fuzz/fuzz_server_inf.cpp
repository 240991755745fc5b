// server.inf from the home site, and the version texts and addresses it hands on.

#include "data/server_file.h"
#include "fuzz_support.h"

using namespace chronivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const ServerInfo info = ReadServerInfo(TextLines(bytes));
    for (bool manual : {false, true}) (void)DecideUpdate(info, "2026a", "2.0.0", manual);
    if (info.NewServer) {
        (void)IsWebAddress(*info.NewServer);
        (void)HomePageAddress(*info.NewServer);
    }
    if (info.TimezonetableVersion) (void)IsSafeVersionName(*info.TimezonetableVersion);
    // Two version texts: one must not be both newer and older than the other.
    const std::string_view a = bytes.substr(0, size / 2), b = bytes.substr(size / 2);
    if (IsNewerVersion(a, b) && IsNewerVersion(b, a))
        fuzz::Broken("versions newer than each other");
    if (IsNewerVersion(a, a)) fuzz::Broken("a version newer than itself");
    (void)NewProgramMessage(a, b);
    return 0;
}
