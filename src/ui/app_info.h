#pragma once

namespace chronivo {

// The product name: the main window's caption, the tray tip and the title of every message box
// that is given no title of its own.
inline constexpr const char* kAppTitle = "Chronivo";

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// Window measures are kept in twips where a rule depends on them; the screen has 15 per pixel.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace chronivo
