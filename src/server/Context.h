#pragma once

#include "server/Refusal.h"
#include "server/Settings.h"
#include "server/Time.h"
#include "server/storage/Database.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include <limits>

namespace deals {
class DealPool;
}

namespace server {

class Lobbies;
class NameIndex;
class Realtime;
struct TopLists;

/// A player's row in the database. Clients only ever see the player's UUID.
using PlayerId = qint64;

/// Clients read every figure as a 32-bit number.
inline constexpr qint64 kLargestFigure = std::numeric_limits<qint32>::max();

/// What every area works with during one transaction. Whatever lives in memory is changed through
/// Database::AfterCommit, so that a refusal leaves it alone too.
struct Context {
    Database& db;
    const Settings& settings;
    const deals::DealPool& pool;
    Realtime& realtime;
    Lobbies& lobbies;
    NameIndex& names;
    TopLists& topLists;
    QRandomGenerator& random;
    const Millis now;

    /// A random number from `low` to `high`, both included.
    int Roll(int low, int high) { return random.bounded(low, high + 1); }

    /// The present moment, nudged so that it is later than every earlier stamp: an order without ties.
    Millis NextStamp() { return db.Value<Millis>("UPDATE state SET stamp = max(stamp + 1, ?) RETURNING stamp", now); }
};

/// `part` of `whole` as a rounded percentage; 0 of nothing.
constexpr int Percent(qint64 part, qint64 whole) {
    return whole == 0 ? 0 : static_cast<int>((200 * part + whole) / (2 * whole));
}

} // namespace server
