#pragma once

#include "server/Context.h"

/// The daily challenge: one fixed deal for each date, a reward for each day and month, and a lock after too many
/// losses.
namespace server::daily {

/// The open months with the player's results, today's date and the lock.
QJsonObject Calendar(Context& context, PlayerId player);
/// The day's deal, or the lock's times while the player is locked out.
QJsonObject DealDay(Context& context, PlayerId player, QDate date);
void FinishDay(Context& context, PlayerId player, QDate date, bool won, int seconds);
/// Lifts the lock for a watched video: only while it holds, and within the day's share of such rewards.
void ClearLock(Context& context, PlayerId player);
void RewardMonth(Context& context, PlayerId player, QDate firstDay);
void DropOldMonths(Context& context);

} // namespace server::daily
