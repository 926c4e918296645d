/*
 * Looks an identifier up in the ordered lists of piles and foundations. The match is of the whole
 * string, case included, so "stack3" gives pile 3 while "deck" gives no index in either list.
 */
#include "table/cards/Navigation.h"

#include <algorithm>
#include <span>

namespace Navigation {
namespace {

std::optional<int> IndexIn(std::span<const QString> places, const QString& place) {
    const auto found = std::ranges::find(places, place);
    return found == places.end() ? std::nullopt : std::optional(int(found - places.begin()));
}

} // namespace

std::optional<int> StackIndex(const QString& place) {
    return IndexIn(kStacks, place);
}

std::optional<int> SeedIndex(const QString& place) {
    return IndexIn(kSeeds, place);
}

QString Capitalised(const QString& place) {
    return place.left(1).toUpper() + place.mid(1);
}

} // namespace Navigation
