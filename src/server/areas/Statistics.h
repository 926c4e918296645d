#pragma once

#include "server/areas/Deal.h"

/// Lifetime records of players, of pairs of players and of countries.
namespace server::statistics {

void AddGame(Context& context, PlayerId player, Mode mode, bool won, int points);
/// One side of a completed challenge.
void AddChallenge(Context& context, PlayerId player, PlayerId opponent, bool won, int points);
void AddTime(Context& context, PlayerId player, int seconds);
void MoveCountry(Context& context, PlayerId player, const QString& from, const QString& to);

qint64 SingleWins(Context& context, PlayerId player);

/// The player's figures beside their country's and everybody's.
QJsonObject Overview(Context& context, PlayerId player);
/// What `player` may see of `opponent`.
QJsonObject OfOpponent(Context& context, PlayerId player, PlayerId opponent);

} // namespace server::statistics
