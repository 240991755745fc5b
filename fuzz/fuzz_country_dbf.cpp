// The world map's country table (Country.dbf): its header read for the layout, then its records
// given their colour steps as the map colour calculation does.

#include <unistd.h>

#include <fstream>

#include "fuzz_support.h"
#include "map/map_colors.h"

using namespace chronivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The header is read through shapelib, which reads files: one file per process, rewritten
    // for each input (in memory when /dev/shm exists).
    static const std::filesystem::path file = [] {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path folder =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return folder / ("chronivo-fuzz-" + std::to_string(::getpid()) + ".dbf");
    }();
    std::string table(fuzz::Bytes(data, size));
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(table.data(), static_cast<std::streamsize>(table.size()));
    }
    const std::optional<CountryTableLayout> layout = ReadCountryTableLayout(file);
    if (!layout) return 0;
    const std::size_t before = table.size();
    int asked = 0;
    (void)RecolorTable(table, *layout, [&](const std::string& name) -> std::optional<std::string> {
        if (++asked % 3 == 0) return std::nullopt;
        return name.empty() ? std::string("12345678901234567890") : name.substr(0, 3);
    });
    if (table.size() != before) fuzz::Broken("colouring changed the table's size");
    return 0;
}
