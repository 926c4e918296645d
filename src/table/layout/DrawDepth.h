#pragma once

#include "table/cards/CCard.h"

/// The layers of the table. The background draws below them all.
namespace DrawDepth {

inline constexpr int kFrames = 2900;
inline constexpr int kMarks = 2910;
inline constexpr int kTexts = 2920;
/// A card draws at this plus its own depth.
inline constexpr int kCards = 3000;
/// Over the cards that lie, under those that fly.
inline constexpr int kStockHint = kCards + 140;

/// The depth of a card that lies on that one, or on an empty place.
inline int Above(const CCard* below) {
    constexpr int kStep = 2;
    return (below ? below->depth : 0) + kStep;
}

} // namespace DrawDepth
