// Scores and messages on the game's server, for the leaderboards and the inbox.
#pragma once

#include "support/Player.h"
#include "support/SignedInGame.h"

namespace test {

/// `drawMode` is "1" or "3".
void WinSingle(const Player& player, int points, const QString& drawMode = "1");

/// Wins as many games as it takes to score `points` in all, none of them over 2,000.
void WinGames(const Player& player, int points, const QString& drawMode = "1");

/// A new player of that country who has won games for that many points.
Player AddWinner(Game& game, const QString& name, const QString& country, int points, const QString& drawMode = "1");

/// Lets the game fetch its account, and with it the messages that are new.
void FetchAccount(Game& game);

/// Puts a message (see ServerProbe::Message) on the server, lets the game fetch it, and gives its id.
QString DeliverMessage(Game& game, const QJsonObject& data);

/// Opens the newest popup message, as coming back to the start menu does.
void ShowPopUpMessage(Game& game);

} // namespace test
