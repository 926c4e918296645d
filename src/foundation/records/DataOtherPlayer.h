// Another player's statistics, and how that player stands to the one signed in. "_1" is draw one, "_3" draw three.
#pragma once

#include <QString>

#include <optional>

struct DataOtherPlayer {
    QString idOpponent;
    QString displayName;
    QString idCountry;
    QString nameAvatar;
    int percPlayer = 0;        ///< Share of their matches against each other won by the signed-in player.
    int percOpponentVS = 0;    ///< Share of those won by the other player.
    int percOpponentMulti = 0; ///< Share of all the other player's matches won.
    int gamePlayed_1 = 0;
    int gamePlayed_3 = 0;
    int gamePlayed_Multi = 0;
    int gamesPlayedVs = 0;
    std::optional<bool> isFriend;
    std::optional<bool> isBlocked;
    std::optional<bool> isPending;
    QString timePlayed;
    int playersChallenged_1 = 0;
    int playersChallenged_3 = 0;
    int playersChallenged_Multi = 0;
    int gamesCompleted_1 = 0; ///< A percentage.
    int gamesCompleted_3 = 0; ///< A percentage.
    int playerCoins = 0;
};
