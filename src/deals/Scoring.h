// The points of a game: what each move pays, the win bonus and the pace of auto-complete. The game scores by this
// table, and the server bounds what a result may claim by it, so that a change to the one cannot refuse the other's
// wins.
#pragma once

#include "deals/Deal.h"

#include <algorithm>

namespace deals::scoring {

inline constexpr int kWasteToPile = 5;
inline constexpr int kWasteToFoundation = 15;
inline constexpr int kPileToFoundation = 10;
inline constexpr int kFoundationToPile = -kPileToFoundation;
/// A pile's last card turned face up.
inline constexpr int kTurnUp = 5;
/// Taken off every `kTimePenaltySeconds` of play.
inline constexpr int kTimePenalty = -1;
inline constexpr int kTimePenaltySeconds = 5;
/// Taken off an undo that gives back points, besides what it gives back.
inline constexpr int kUndoPenalty = -2;
/// Divided by the seconds played, the bonus of a win.
inline constexpr int kWinBonus = 150'000;
/// Auto-complete sends one card home in each such step; no move of the game comes quicker.
inline constexpr int kAutoCompleteStepMillis = 200;

inline constexpr int kMostPointsOfAMove = std::max({kWasteToPile, kWasteToFoundation, kPileToFoundation, kTurnUp});
inline constexpr int kMostMovesPerSecond = 1000 / kAutoCompleteStepMillis;

inline constexpr int kStockCards = kDeckSize - kFirstStockCard;
inline constexpr int kFaceDownCards = kFirstStockCard - kPileCount;

/// The most a game can score before its win bonus. Every card reaches a foundation once more than it leaves one;
/// every card dealt to the stock leaves the waste once more than it goes back, to a pile or straight to a foundation;
/// every card dealt face down is turned up once more than it is turned back. An undo takes back what its move paid and
/// more, a shuffle keeps the number of cards in the stock and face down, and the score never falls below 0, so no way
/// of playing does better.
inline constexpr int kMostCardPoints = kDeckSize * kPileToFoundation +
                                       kStockCards * std::max(kWasteToPile, kWasteToFoundation - kPileToFoundation) +
                                       kFaceDownCards * kTurnUp;

constexpr int WinBonus(int seconds) {
    return kWinBonus / std::max(seconds, 1);
}

} // namespace deals::scoring
