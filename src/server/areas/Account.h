#pragma once

#include "server/Context.h"

/// What players read and change about themselves.
namespace server::account {

/// Notes an account request, which at login is also an app start.
void NoteVisit(Context& context, PlayerId player, const QString& language, bool appStart);

/// The id, the name, the balances and the owned goods.
QJsonObject Summary(Context& context, PlayerId player);
/// Everything else that the client keeps about the account, apart from the inbox.
QJsonObject Details(Context& context, PlayerId player);

void ChangeName(Context& context, PlayerId player, const QString& requested);
void ChangeCountry(Context& context, PlayerId player, const QString& country);
void ChangeAvatar(Context& context, PlayerId player, const QString& avatar);
void ChangeGender(Context& context, PlayerId player, const QString& gender);
void Rate(Context& context, PlayerId player, int stars);
/// Stores the known preferences among `members` and ignores the rest, values out of range included.
void StorePreferences(Context& context, PlayerId player, const QJsonObject& members);

} // namespace server::account
