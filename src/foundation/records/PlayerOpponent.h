// The opponent of the match being played.
#pragma once

#include <QString>

struct PlayerOpponent {
    bool isBot = false;
    QString playerId;
    QString displayName;
    int playerNum = -1; ///< The server's number for a bot; -1 for a human.
    QString country;
    QString avatar;
    QString challengeID;
    bool isRandom = false;
};
