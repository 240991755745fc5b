#pragma once

#include <filesystem>

namespace chronivo::test {

// Fills `folder` with the small program folder the window tests start from (tables, settings
// and flags of a few places); `withMapAndHelp` adds the shipped world map and help pages, for
// tests that open every window. The program writes into its folder, so each test has a copy.
inline void CopyShellProgramFolder(const std::filesystem::path& folder,
                                   bool withMapAndHelp = false) {
    for (const auto& file : std::filesystem::directory_iterator(CHRONIVO_FIXTURES "/shell"))
        std::filesystem::copy(file.path(), folder / file.path().filename());
    if (!withMapAndHelp) return;
    for (const char* sub : {"WorldMap", "help"})
        std::filesystem::copy(std::filesystem::path(CHRONIVO_TABLES) / sub, folder / sub,
                              std::filesystem::copy_options::recursive);
}

}  // namespace chronivo::test
