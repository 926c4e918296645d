// What a finished match means to the player, for its row and its details.
#pragma once

#include "foundation/Lang.h"
#include "foundation/records/DataChallenge.h"

inline bool IsWon(const DataChallenge& match) {
    return match.stateResult == DataChallenge::kWon;
}

inline bool IsLost(const DataChallenge& match) {
    return match.stateResult == DataChallenge::kLost;
}

inline bool HasCoinsToCollect(const DataChallenge& match) {
    return IsWon(match) && !match.coinsCollected;
}

inline QString ResultText(const DataChallenge& match) {
    if (IsWon(match))
        return Lang::_L("YOU_WON");
    return Lang::_L(IsLost(match) ? "YOU_LOST" : "YOU_DRAWN");
}

/// The property of a layout that holds the result's colour.
inline const char* ResultColorProperty(const DataChallenge& match) {
    if (IsWon(match))
        return "colorWin";
    return IsLost(match) ? "colorLose" : "colorDrawn";
}
