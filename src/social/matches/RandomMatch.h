// What the server's announcement of a random match says: the opponent, the deal, and how long there is to play it.
#pragma once

#include "foundation/records/PlayerOpponent.h"

#include <optional>

struct RandomMatch {
    /// None when the announced match is not a random one. `ownId` tells the opponent from the player.
    static std::optional<RandomMatch> Parse(const QString& challengeMessage, const QString& ownId);

    PlayerOpponent opponent;
    /// In hours.
    int duration = 0;
    std::optional<QString> cards;
    int idSeq = 0;
    int level = 0;
};
