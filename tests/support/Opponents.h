// Other people for the game's player to meet, and the friendships and matches between them, arranged on the server.
#pragma once

#include "support/Player.h"

namespace test {

/// A player with a name, an avatar ("newAvatar_08") and a country ("DE").
Player Person(Game& game, const QString& name, const QString& avatar, const QString& country);

void AskFriendship(const Player& sender, const QString& recipientId);
void Befriend(const Player& one, const Player& other);

/// Each returns the challenge's id.
QString Challenge(const Player& challenger, const QString& opponentId);
QString StartMatch(const Player& challenger, const Player& opponent);
QString FinishMatch(const Player& challenger, int points, const Player& opponent, int opponentPoints);

void PostScore(const Player& player, const QString& challengeId, int points);

} // namespace test
