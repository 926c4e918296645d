#pragma once

#include "server/Context.h"

/// Friendships, requests, blocks, the lists that show them, and invitations.
namespace server::friends {

void Ask(Context& context, PlayerId player, PlayerId other);
void Confirm(Context& context, PlayerId player, PlayerId asker);
void Decline(Context& context, PlayerId player, PlayerId asker);
void Remove(Context& context, PlayerId player, PlayerId other);
void Block(Context& context, PlayerId player, PlayerId other);
void Unblock(Context& context, PlayerId player, PlayerId other);
/// Moves two friends to the top of each other's lists.
void NoteInteraction(Context& context, PlayerId player, PlayerId other);

bool AreFriends(Context& context, PlayerId player, PlayerId other);
bool HasAsked(Context& context, PlayerId player, PlayerId other);
bool HasBlocked(Context& context, PlayerId player, PlayerId other);
int Count(Context& context, PlayerId player);

/// Lists continue after `cursor`, a text from the last entry of the previous page; it is empty for the first page.
QJsonArray List(Context& context, PlayerId player, const QString& cursor, int limit);
QJsonArray SearchFriends(Context& context, PlayerId player, const QString& text, int limit);
QJsonArray SearchEveryone(Context& context, PlayerId player, const QString& text, const QString& cursor, int limit);
/// Also marks the player's news as seen.
QJsonArray Notifications(Context& context, PlayerId player, const QString& cursor, int limit);
void DropOldConfirmations(Context& context);

QString InviteLink(Context& context, PlayerId player);
/// Pays the inviter for a new account opened on `device` (a hash), if `link` is somebody's invitation, the device has
/// paid for none before, and the inviter has not been paid too often lately.
bool HonourInvite(Context& context, const QString& link, const QByteArray& device);

} // namespace server::friends
