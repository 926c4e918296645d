/*
 * Keeps each friendship as two rows, one for either side, which are written, restamped and deleted
 * together, so a look in one direction is enough. Ask leaves a request that Confirm turns into a
 * friendship and a confirmation for the asker; if the other side has already asked, Ask confirms
 * at once. The stamps order the lists and also serve as page cursors. Ask and Confirm raise the
 * has_news flag through Notify, and Notifications clears it. InviteLink and HonourInvite stand
 * apart and share the link's prefix and the stored code.
 */
#include "server/areas/Friends.h"

#include "server/Realtime.h"
#include "server/areas/Challenges.h"
#include "server/areas/Players.h"
#include "server/areas/Wallet.h"
#include "server/storage/NameIndex.h"

namespace server::friends {
namespace {

constexpr char kRequested[] = "FRIEND_REQUEST";
constexpr char kConfirmed[] = "FRIEND_REQUEST_CONFIRMED";
constexpr char kInvitePrefix[] = "rendello://invite/";

// Keeps the milliseconds so that StampOf gets the same number back. With whole seconds, a page
// ending at 12:00:05.700 would continue below 12:00:05.000 and skip a friend stamped 12:00:05.300.
QString CursorOf(Millis stamp) {
    return IsoText(stamp, Qt::ISODateWithMs);
}

// An empty cursor becomes the largest stamp, so that `stamp < ?` lets the first page start with
// the newest entry. Text that is no date is refused.
Millis StampOf(const QString& cursor) {
    if (cursor.isEmpty())
        return std::numeric_limits<Millis>::max();
    const QDateTime moment = QDateTime::fromString(cursor, Qt::ISODateWithMs);
    Require(moment.isValid(), kInvalidRequest);
    return moment.toMSecsSinceEpoch();
}

void Notify(Context& context, PlayerId player, const char* code) {
    context.db.Run("UPDATE players SET has_news = 1 WHERE id = ?", player);
    PushMessage(context, player, ".ScriptMessage", {{"ExtCode", code}});
}

std::optional<Millis> LastInteraction(Context& context, PlayerId player, PlayerId other) {
    return context.db.Value<std::optional<Millis>>("SELECT stamp FROM friendships WHERE player = ? AND friend = ?",
                                                   player, other);
}

/// One query, since lists and searches make one for each row.
QJsonObject Entry(Context& context, PlayerId player, PlayerId other) {
    const auto [uuid, name, avatar, country, botNumber, stamp, isAsked,
                isPlaying] = context.db.Row<QString, QString, QString, QString, std::optional<int>,
                                            std::optional<Millis>, bool, bool>(
        "SELECT uuid, name, avatar, country, bot_number, "
        "(SELECT stamp FROM friendships WHERE player = @player AND friend = players.id), "
        "EXISTS (SELECT 1 FROM friend_requests WHERE sender = @player AND recipient = players.id), "
        "EXISTS (SELECT 1 FROM challenges WHERE challenger = @player AND challenged = players.id AND running = 1) "
        "OR EXISTS (SELECT 1 FROM challenges WHERE challenger = players.id AND challenged = @player AND running = 1) "
        "FROM players WHERE id = @other",
        player, other);
    const players::Profile profile{uuid, name, avatar, country, botNumber};
    QJsonObject entry = profile.ToJson();
    entry["id"] = uuid;
    entry["lastInteraction"] = stamp ? CursorOf(*stamp) : QString();
    entry["isOnline"] = players::IsOnline(context, other, profile);
    entry["isFriendPending"] = !stamp && isAsked;
    entry["gameInProgress"] = isPlaying;
    // The client takes this for true by its mere presence.
    if (stamp)
        entry["isFriend"] = true;
    return entry;
}

QJsonArray Entries(Context& context, PlayerId player, const std::vector<std::tuple<PlayerId>>& others) {
    QJsonArray entries;
    for (const auto& [other] : others)
        entries.append(Entry(context, player, other));
    return entries;
}

} // namespace

void Ask(Context& context, PlayerId player, PlayerId other) {
    Require(!AreFriends(context, player, other) && !HasAsked(context, player, other), "ALREADY_FRIEND");
    Require(!HasBlocked(context, player, other), "OTHER_USER_BLOCKED");
    Require(!HasBlocked(context, other, player), "USER_IS_BLOCKED");
    if (HasAsked(context, other, player))
        return Confirm(context, player, other);
    // The recipient goes first and the sender second, here and in friend_confirmations, where the
    // asker is the recipient.
    context.db.Run("INSERT INTO friend_requests VALUES (?, ?, ?)", other, player, context.NextStamp());
    Notify(context, other, kRequested);
}

void Confirm(Context& context, PlayerId player, PlayerId asker) {
    Require(HasAsked(context, asker, player), "ADD_FRIEND_ERROR");
    // Decline only deletes the request, without a word to the asker, so it also serves to clear
    // one that was accepted.
    Decline(context, player, asker);
    const Millis stamp = context.NextStamp();
    context.db.Run("INSERT INTO friendships VALUES (@one, @other, @stamp), (@other, @one, @stamp)", player, asker,
                   stamp);
    context.db.Run("REPLACE INTO friend_confirmations VALUES (?, ?, ?)", asker, player, stamp);
    Notify(context, asker, kConfirmed);
}

void Decline(Context& context, PlayerId player, PlayerId asker) {
    context.db.Run("DELETE FROM friend_requests WHERE recipient = ? AND sender = ?", player, asker);
}

void Remove(Context& context, PlayerId player, PlayerId other) {
    context.db.Run("DELETE FROM friendships WHERE player IN (@one, @other) AND friend IN (@one, @other)", player,
                   other);
}

// The deletions here do nothing when there is nothing to undo, so blocking twice or blocking a
// stranger is no error. Requests are dropped in both directions, since either player may have
// asked.
void Block(Context& context, PlayerId player, PlayerId other) {
    context.db.Run("INSERT INTO blocks VALUES (?, ?) ON CONFLICT DO NOTHING", player, other);
    Remove(context, player, other);
    Decline(context, player, other);
    Decline(context, other, player);
    challenges::DropUnanswered(context, player, other);
}

// Brings back nothing that Block removed; the two have to ask again.
void Unblock(Context& context, PlayerId player, PlayerId other) {
    context.db.Run("DELETE FROM blocks WHERE player = ? AND blocked = ?", player, other);
}

// Matches no row when the two are not friends, so callers need not check first.
void NoteInteraction(Context& context, PlayerId player, PlayerId other) {
    context.db.Run("UPDATE friendships SET stamp = ? WHERE player IN (@one, @other) AND friend IN (@one, @other)",
                   context.NextStamp(), player, other);
}

bool AreFriends(Context& context, PlayerId player, PlayerId other) {
    return LastInteraction(context, player, other).has_value();
}

bool HasAsked(Context& context, PlayerId player, PlayerId other) {
    return context.db.Exists("SELECT 1 FROM friend_requests WHERE sender = ? AND recipient = ?", player, other);
}

bool HasBlocked(Context& context, PlayerId player, PlayerId other) {
    return context.db.Exists("SELECT 1 FROM blocks WHERE player = ? AND blocked = ?", player, other);
}

int Count(Context& context, PlayerId player) {
    return context.db.Value<int>("SELECT count(*) FROM friendships WHERE player = ?", player);
}

// The last stamp of a page is excluded from the next: with stamps 900, 700 and 400 and a limit of
// 2, the second page asks for less than 700 and gets 400. Of two friends with equal stamps, one
// could be lost at a page's edge, so a player's stamps have to differ.
QJsonArray List(Context& context, PlayerId player, const QString& cursor, int limit) {
    return Entries(context, player,
                   context.db.Rows<PlayerId>(
                       "SELECT friend FROM friendships WHERE player = ? AND stamp < ? ORDER BY stamp DESC LIMIT ?",
                       player, StampOf(cursor), limit));
}

// SQLite keeps the order of a CROSS JOIN, so the query goes from the player's own friends to their
// names and does not walk through all players in name order. The text may stand anywhere in a
// name.
QJsonArray SearchFriends(Context& context, PlayerId player, const QString& text, int limit) {
    return Entries(context, player,
                   context.db.Rows<PlayerId>("SELECT friend FROM friendships CROSS JOIN players ON id = friend "
                                             "WHERE player = ? AND instr(name_key, ?) ORDER BY name_key LIMIT ?",
                                             player, players::NameKey(text), limit));
}

QJsonArray SearchEveryone(Context& context, PlayerId player, const QString& text, const QString& cursor, int limit) {
    QJsonArray entries;
    // The name index proposes keys and the database decides: the caller and players who blocked
    // the caller yield no row and take no place in the limit. Players whom the caller blocked are
    // still found.
    context.names.Search(players::NameKey(text), players::NameKey(cursor), [&](const QString& key) {
        const auto other = context.db.Value<std::optional<PlayerId>>(
            "SELECT id FROM players WHERE name_key = ? AND id <> @caller "
            "AND NOT EXISTS (SELECT 1 FROM blocks WHERE player = id AND blocked = @caller)",
            key, player);
        if (other)
            entries.append(Entry(context, player, *other));
        return entries.size() < limit;
    });
    return entries;
}

QJsonArray Notifications(Context& context, PlayerId player, const QString& cursor, int limit) {
    context.db.Run("UPDATE players SET has_news = 0 WHERE id = ? AND has_news", player);
    QJsonArray notifications;
    // ORDER BY and LIMIT apply to both halves together, so requests and confirmations mix by
    // stamp. Requests have no age limit, while a confirmation is hidden once its life is over,
    // even if DropOldConfirmations has not run yet.
    for (const auto& [sender, stamp, isRequest] : context.db.Rows<PlayerId, Millis, bool>(
             "SELECT sender, stamp, 1 FROM friend_requests WHERE recipient = @player AND stamp < @before UNION ALL "
             "SELECT sender, stamp, 0 FROM friend_confirmations WHERE recipient = @player AND stamp < @before "
             "AND stamp > ? ORDER BY stamp DESC LIMIT ?",
             player, StampOf(cursor), context.now - context.settings.confirmationLife, limit)) {
        const players::Profile profile = players::ProfileOf(context, sender);
        QJsonObject notification = profile.ToJson();
        notification["id"] = profile.uuid;
        notification["notifCode"] = isRequest ? kRequested : kConfirmed;
        notification["created"] = CursorOf(stamp);
        notifications.append(notification);
    }
    return notifications;
}

void DropOldConfirmations(Context& context) {
    context.db.Run("DELETE FROM friend_confirmations WHERE stamp <= ?",
                   context.now - context.settings.confirmationLife);
}

QString InviteLink(Context& context, PlayerId player) {
    // The new code is used only if the player has none: coalesce keeps a stored one, so a player's
    // link stays the same. Leading zeros pad it to 16 hex digits.
    const QString newCode = QString::asprintf("%016llx", QRandomGenerator::system()->generate64());
    return kInvitePrefix +
           context.db.Value<QString>(
               "UPDATE players SET invite_code = coalesce(invite_code, ?) WHERE id = ? RETURNING invite_code", newCode,
               player);
}

bool HonourInvite(Context& context, const QString& link, const QByteArray& device) {
    if (!link.startsWith(kInvitePrefix) || device.isEmpty())
        return false;
    const auto inviter = context.db.Value<std::optional<PlayerId>>("SELECT id FROM players WHERE invite_code = ?",
                                                                   link.mid(qstrlen(kInvitePrefix)));
    if (!inviter)
        return false;
    const int paidLately = context.db.Value<int>("SELECT count(*) FROM invitations WHERE inviter = ? AND paid_at > ?",
                                                 *inviter, context.now - kDay);
    // The limit is tested before the insert, so an invitation refused for it leaves the device
    // free to pay for a later one. The inserted row both uses up the device and counts towards the
    // inviter's limit for the next day.
    if (paidLately >= context.settings.invitationRewardsPerDay ||
        context.db.Run("INSERT INTO invitations VALUES (?, ?, ?) ON CONFLICT DO NOTHING", device, *inviter,
                       context.now) == 0)
        return false;
    wallet::AddCoins(context, *inviter, context.settings.Coins("COINS_INVITE_REWARD"));
    return true;
}

} // namespace server::friends
