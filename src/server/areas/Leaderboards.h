#pragma once

#include "server/areas/Deal.h"

#include <map>

namespace server {

/// The players' top lists as they were last built. They are read far more often than they change, so each is kept until
/// a score reaches it, a name or a country changes, or midnight passes.
struct TopLists {
    std::map<Mode, QJsonArray> byMode;
};

} // namespace server

/// This week's rankings of players and countries. Weeks start on Monday, and a tie goes to whoever got there first.
namespace server::leaderboards {

void AddPoints(Context& context, PlayerId player, Mode mode, int points);
/// Call when something that the top lists show has changed.
void ForgetTopLists(Context& context);
void MoveCountry(Context& context, PlayerId player, const QString& from, const QString& to);

/// The three boards with the player's place on each, and the time left in the week.
QJsonObject Standings(Context& context, PlayerId player);

/// Notes the ranks at midnight or, if a week has ended since `lastDay`, honours its winners and starts afresh.
void PassMidnight(Context& context, QDate lastDay);

} // namespace server::leaderboards
