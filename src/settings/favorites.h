#pragma once

// The favorites manager's work on the list, without a window: the list changes, the saved
// copy behind "Cancel Changes", and the list files.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/settings.h"

namespace chronivo {

struct World;

inline constexpr int kMaxFavoriteCount = 300;

class FavoritesList {
public:
    // Works on world.Config.Favorites and keeps a copy of them as they are now.
    explicit FavoritesList(World& world);

    const std::vector<Favorite>& Items() const;
    int Count() const { return static_cast<int>(Items().size()); }
    bool IsFull() const { return Count() >= kMaxFavoriteCount; }

    // Each index is 0-based, as in the list box.
    void Add(Favorite favorite);
    void Replace(int index, Favorite favorite);
    // Returns the index to select afterwards: the one now at `index`, else the one before it,
    // else -1 for an empty list.
    int Remove(int index);
    void Swap(int a, int b);
    void Clear();

    // "Cancel Changes": the list as it was when the copy was taken.
    void RestoreSavedCopy();
    void TakeSavedCopy();

    // The list file: the lines of the settings file's favorites, LF line ends.
    std::string ListFileText() const;
    // Replaces the list with the favorites of a list file's lines and takes the saved copy anew.
    void ReadListFile(const std::vector<std::string>& lines);

private:
    World& world_;
    std::vector<Favorite> saved_;
};

// The places of `favorites` in their order, each once; favorites without a place are left out.
std::vector<int> FavoritePlaces(const std::vector<Favorite>& favorites);

// The favorites of a list file's lines, read as "Open List" reads them, without touching the
// program's own list.
std::vector<Favorite> ReadFavoritesOfListFile(World& world, const std::vector<std::string>& lines);

}  // namespace chronivo
