#pragma once

#include "server/areas/Deal.h"

/// This week's rankings of players and countries. Weeks start on Monday, and a tie goes to whoever got there first.
namespace server::leaderboards {

void AddPoints(Context& context, PlayerId player, Mode mode, int points);
void MoveCountry(Context& context, PlayerId player, const QString& from, const QString& to);

/// The three boards with the player's place on each, and the time left in the week.
QJsonObject Standings(Context& context, PlayerId player);

/// Notes the ranks at midnight or, if a week has ended since `lastDay`, honours its winners and starts afresh.
void PassMidnight(Context& context, QDate lastDay);

} // namespace server::leaderboards
