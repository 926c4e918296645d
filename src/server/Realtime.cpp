/*
 * Follows each connection from an anonymous start to its player and pushes JSON frames to it. Open
 * files a connection with a deadline, Admit swaps that deadline for a place among the player's
 * links, and Close or Forget clears what is left. An open link is therefore either in deadlines or
 * in linksByPlayer. PushFrame and PushMessage hold their frame back until the transaction commits.
 */
#include "server/Realtime.h"

#include <QJsonDocument>

namespace server {
namespace {

QByteArray Frame(const QString& service, const QString& operation, const QJsonObject& data) {
    return QJsonDocument({{"service", service}, {"operation", operation}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

Realtime::LinkId Realtime::Open(Peer peer, Millis deadline) {
    // Ids only grow, so the last one in a player's set is the newest link, as NewestLink assumes.
    links[++lastId].peer = std::move(peer);
    deadlines[lastId] = deadline;
    return lastId;
}

void Realtime::Admit(LinkId id, PlayerId player, const QByteArray& session) {
    // Loops over a copy, since Close removes the link from the original set and may erase that set
    // altogether.
    for (const LinkId other : std::set(linksByPlayer[player])) {
        if (links.at(other).session == session)
            Close(other);
    }
    Link& link = links.at(id);
    link.player = player;
    link.session = session;
    deadlines.erase(id);
    linksByPlayer[player].insert(id);
    away.erase(player);
    link.peer.send(Frame("rtt", "CONNECT", {}));
}

void Realtime::Close(LinkId id) {
    // Copied out first, because Forget destroys the link that holds it.
    const auto close = links.at(id).peer.close;
    Forget(id);
    close();
}

void Realtime::Forget(LinkId id) {
    const auto link = links.extract(id);
    // An unknown id is ignored, and a link that still had a deadline has no player to be removed
    // from.
    if (link.empty() || deadlines.erase(id) > 0)
        return;
    const PlayerId player = link.mapped().player;
    std::set<LinkId>& remaining = linksByPlayer[player];
    remaining.erase(id);
    // IsOnline only asks whether the player has an entry, so an empty set left behind would count
    // as a connection.
    if (remaining.empty()) {
        linksByPlayer.erase(player);
        away.erase(player);
    }
}

void Realtime::CloseOverdue(Millis now) {
    // Older connections have earlier deadlines.
    while (!deadlines.empty() && deadlines.begin()->second <= now)
        Close(deadlines.begin()->first);
}

std::optional<Millis> Realtime::FirstDeadline() const {
    return deadlines.empty() ? std::nullopt : std::optional(deadlines.begin()->second);
}

std::optional<Realtime::LinkId> Realtime::NewestLink(PlayerId player) const {
    const auto found = linksByPlayer.find(player);
    return found == linksByPlayer.end() ? std::nullopt : std::optional(*found->second.rbegin());
}

void Realtime::SetAway(PlayerId player, bool isAway) {
    if (isAway && linksByPlayer.contains(player))
        away.insert(player);
    else
        away.erase(player);
}

void Realtime::Send(PlayerId player, const QByteArray& frame) const {
    if (const auto found = linksByPlayer.find(player); found != linksByPlayer.end()) {
        for (const LinkId id : found->second)
            links.at(id).peer.send(frame);
    }
}

void PushFrame(Context& context, PlayerId player, const QString& service, const QString& operation,
               const QJsonObject& data) {
    context.db.AfterCommit([&realtime = context.realtime, player, frame = Frame(service, operation, data)] {
        realtime.Send(player, frame);
    });
}

void PushMessage(Context& context, PlayerId player, const QString& type, QJsonObject members) {
    members["@class"] = type;
    PushFrame(context, player, "messaging", "MESSAGE", {{"message", QJsonObject{{"content", members}}}});
}

} // namespace server
