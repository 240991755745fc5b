// FLAG.INF: the flag table, and the lookups the city list makes in it.

#include "base/fatal_error.h"
#include "data/flag_file.h"
#include "fuzz_support.h"

using namespace chronivo;

// Each line goes through the single-line parser first, with results dropped; then the whole list
// is parsed, and when that succeeds every row is looked up by its own code and country. A
// FatalError marks a refused file and ends the input quietly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = fuzz::Lines(data, size);
    for (const std::string& line : lines) {
        (void)ParseFlagLine(line);
        (void)FlagLineKey(line);
    }
    try {
        const FlagFileReading reading = ParseFlagLines(lines);
        const FlagTable& flags = reading.Flags;
        for (int r = 1; r <= flags.FlagCount(); ++r) {
            const FlagRow& row = flags.Row(r);
            (void)flags.GetFlagBinary(row.FlagCode, row.FlagCountry);
        }
    } catch (const FatalError&) {
    }
    return 0;
}
