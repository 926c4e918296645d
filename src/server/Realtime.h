#pragma once

#include "server/Context.h"
#include "server/Server.h"

#include <map>
#include <set>

namespace server {

/// The open real-time connections: who is on each, who shows as online, and the way to push to them.
class Realtime {
public:
    using LinkId = quint64;

    /// A connection that has until `deadline` to say whose it is.
    LinkId Open(Peer peer, Millis deadline);
    /// Gives the connection to a player, in place of any other of the same session.
    void Admit(LinkId id, PlayerId player, const QByteArray& session);
    /// Ends the connection from the server's side.
    void Close(LinkId id);
    /// The client has hung up.
    void Forget(LinkId id);
    void CloseOverdue(Millis now);
    /// When the next connection runs out of time to say whose it is.
    std::optional<Millis> FirstDeadline() const;

    bool IsOpen(LinkId id) const { return links.contains(id); }
    bool AwaitsToken(LinkId id) const { return deadlines.contains(id); }
    std::optional<LinkId> NewestLink(PlayerId player) const;

    bool IsOnline(PlayerId player) const { return linksByPlayer.contains(player) && !away.contains(player); }
    void SetAway(PlayerId player, bool isAway);

    /// Sends to each of the player's connections. Nothing is kept for a player without one.
    void Send(PlayerId player, const QByteArray& frame) const;

private:
    struct Link {
        Peer peer;
        PlayerId player = 0;
        QByteArray session;
    };

    LinkId lastId = 0;
    std::map<LinkId, Link> links;
    std::map<LinkId, Millis> deadlines;
    std::map<PlayerId, std::set<LinkId>> linksByPlayer;
    std::set<PlayerId> away;
};

/// Sends a frame once the transaction is committed.
void PushFrame(Context& context, PlayerId player, const QString& service, const QString& operation,
               const QJsonObject& data);

/// Pushes a message of class `type`, such as ".ChallengeWonMessage".
void PushMessage(Context& context, PlayerId player, const QString& type, QJsonObject members = {});

} // namespace server
