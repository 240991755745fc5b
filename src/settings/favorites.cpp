/*
 * Edits the favorites kept in world.Config.Favorites in place, while saved_ holds a second copy
 * that "Cancel Changes" restores. The constructor and ReadListFile take that copy. List files are
 * written and read through the settings file's favorite lines, so they share its format.
 */
#include "settings/favorites.h"

#include <algorithm>
#include <utility>

#include "base/text_file.h"
#include "engine/world.h"
#include "settings/settings_file.h"

namespace chronivo {

FavoritesList::FavoritesList(World& world) : world_(world) {
    TakeSavedCopy();
}

const std::vector<Favorite>& FavoritesList::Items() const {
    return world_.Config.Favorites;
}

void FavoritesList::Add(Favorite favorite) {
    // A full list of 300 ignores the new favorite without telling the caller.
    if (IsFull()) return;
    world_.Config.Favorites.push_back(std::move(favorite));
}

void FavoritesList::Replace(int index, Favorite favorite) {
    // at throws std::out_of_range for an index outside the list.
    world_.Config.Favorites.at(static_cast<std::size_t>(index)) = std::move(favorite);
}

int FavoritesList::Remove(int index) {
    std::vector<Favorite>& items = world_.Config.Favorites;
    items.erase(items.begin() + index);
    // With three items, removing index 2 leaves Count() == 2, so 1 is returned; removing the only
    // item returns -1.
    if (index < Count()) return index;
    return Count() - 1;
}

void FavoritesList::Swap(int a, int b) {
    std::swap(world_.Config.Favorites.at(static_cast<std::size_t>(a)),
              world_.Config.Favorites.at(static_cast<std::size_t>(b)));
}

void FavoritesList::Clear() {
    world_.Config.Favorites.clear();
}

void FavoritesList::RestoreSavedCopy() {
    world_.Config.Favorites = saved_;
}

void FavoritesList::TakeSavedCopy() {
    saved_ = world_.Config.Favorites;
}

std::string FavoritesList::ListFileText() const {
    return SettingsFileText(FavoriteLines(world_));
}

void FavoritesList::ReadListFile(const std::vector<std::string>& lines) {
    // Clearing comes first because ReadFavoriteLine only grows the list; lines that are not
    // favorite keys are skipped.
    world_.Config.Favorites.clear();
    for (const std::string& line : lines)
        ReadFavoriteLine(world_, CutToLength(line, kMaxSettingsLineLength));
    // The list just read becomes the state that Cancel returns to.
    TakeSavedCopy();
}

std::vector<int> FavoritePlaces(const std::vector<Favorite>& favorites) {
    std::vector<int> places;
    for (const Favorite& f : favorites)
        if (f.CityIndex != 0 &&
            std::find(places.begin(), places.end(), f.CityIndex) == places.end())
            places.push_back(f.CityIndex);
    return places;
}

std::vector<Favorite> ReadFavoritesOfListFile(World& world, const std::vector<std::string>& lines) {
    // The line reader fills the program's list; it lends it and gets it back unchanged.
    std::vector<Favorite> own = std::exchange(world.Config.Favorites, {});
    for (const std::string& line : lines)
        ReadFavoriteLine(world, CutToLength(line, kMaxSettingsLineLength));
    // Hands back the list just read and restores the program's own list.
    return std::exchange(world.Config.Favorites, std::move(own));
}

}  // namespace chronivo
