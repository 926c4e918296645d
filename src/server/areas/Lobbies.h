#pragma once

#include "server/Realtime.h"

#include <list>

namespace server {

/// Matchmaking. A player waits in a lobby until another joins or the wait is over; a member then reports the outcome,
/// which makes the challenge. Lobbies last seconds and hang on connections, so they are kept in memory only, one for
/// each player at most.
class Lobbies {
public:
    /// Joins a waiting player or opens a lobby, in place of the player's earlier one.
    void Enter(Context& context, PlayerId player);
    /// Makes the challenge between the two members of a started lobby.
    void ReportMatch(Context& context, PlayerId player, const QString& lobbyId);
    /// Makes a challenge between the member of a disbanded lobby and a bot.
    void ReportNoMatch(Context& context, PlayerId player, const QString& lobbyId);
    /// Disbands the lobbies that have waited long enough, and forgets lapsed and deserted ones.
    void Advance(Context& context);
    /// When Advance next has something to do.
    std::optional<Millis> NextChange(const Settings& settings) const;

private:
    enum class State { Waiting, Started, Disbanded };

    struct Member {
        PlayerId player;
        Realtime::LinkId link;
    };

    struct Lobby {
        QString id;
        Millis openedAt;
        State state;
        std::vector<Member> members;

        bool Holds(PlayerId player) const;
        bool IsAlive(const Context& context) const;
    };

    void Start(Context& context, Lobby& lobby, const Member& newcomer);
    /// The lobby that `player` reports on, which ends with this transaction.
    const Lobby& Claim(Context& context, PlayerId player, const QString& lobbyId, State state);
    void LeaveAfterCommit(Context& context, PlayerId player);

    std::list<Lobby> lobbies;
};

} // namespace server
