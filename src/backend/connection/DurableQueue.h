// The requests that must reach the server however the connection behaves: results, coins and the first profile. Each
// is written to a file in the data folder before it is sent, and leaves it only once the server has answered it, so an
// outage, a crash or a restart keeps it for a later attempt. Each carries an id, with which the server answers a repeat
// with its first answer instead of acting twice.
//
// The queue is bounded. A request of a kind that only matters in its newest form (the coin table, the profile) takes
// the place of an earlier one of its kind, so those never pile up. When the queue is full all the same, the requests in
// it stay, because each was earned before the newest and they go out in order; the newest is then sent once without a
// copy, and the player is told that the server cannot be reached.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace BackendComponents {

class DurableQueue {
public:
    /// Far more than the results of a long day of play away from any network.
    static constexpr int kCapacity = 500;
    static constexpr char kFileName[] = "durable-requests.json";
    /// The member of the body that holds the id.
    static constexpr char kIdMember[] = "durableId";
    /// Far fewer than the answers that the server keeps for repeats (100), so that a request whose answer was lost
    /// still finds its first answer there when it comes again after those that overtook it.
    static constexpr int kMostOvertaking = 20;

    struct Entry {
        QString id;
        QString script;
        /// The JSON text as it is sent, id included.
        QString body;
        /// Whose request it is, so that another account never gets it; empty when nobody was known to be signed in.
        QString player;
    };

    /// Reads what an earlier run left in the file. A damaged file is set aside and the queue starts empty.
    explicit DurableQueue(QString path);

    /// Keeps the entry in memory and in the file. Returns the ids of the entries that it replaced, or none when the
    /// queue is full and the entry was not kept. `busyId` names an entry that is on its way and may not be replaced.
    std::optional<QStringList> Add(const Entry& entry, const QString& busyId = {});
    void Remove(const QString& id);

    /// Lets the player's next requests go before one that the server keeps failing on, so that it cannot hold them
    /// back for ever: it moves behind the next `kMostOvertaking` of them that do not depend on it, and takes along
    /// those that do. Returns whether anything overtook it. `keepsPiggyOrder` false lets even what moves coins go
    /// before a welcome gift or a piggy bank's break, for one that the server has failed on for so long that it must
    /// no longer hold the player's results back.
    bool MoveBehind(const QString& id, bool keepsPiggyOrder = true);

    /// The oldest entry of this player or of nobody; entries of other players wait for theirs.
    [[nodiscard]] std::optional<Entry> NextFor(const QString& player) const;
    [[nodiscard]] int Count() const { return static_cast<int>(entries.size()); }
    [[nodiscard]] const QList<Entry>& Entries() const { return entries; }

    /// Whether only the newest request of this script matters.
    static bool IsLatestOnly(const QString& script);
    /// Whether the player has requests waiting that change coins or the piggy bank.
    [[nodiscard]] bool HoldsCoinMovesOf(const QString& player) const;
    /// Whether the request leaves every coin where it is, such as the result of a game that pays nothing.
    static bool MovesNoCoins(const Entry& entry);
    /// Whether the server must hear `later` after `earlier`, whenever each was made.
    static bool MustFollow(const Entry& earlier, const Entry& later, bool keepsPiggyOrder = true);

private:
    void Load();
    void Save() const;

    const QString path;
    QList<Entry> entries;
};

} // namespace BackendComponents
