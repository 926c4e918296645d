#pragma once

#include "server/Context.h"

/// A player's two balances: prices come out of the coins, and game rewards go into the piggy bank. Both saturate.
namespace server::wallet {

inline constexpr char kInsufficientFunds[] = "INSUFFICIENT_FUNDS";

qint64 Coins(Context& context, PlayerId player);
qint64 Piggy(Context& context, PlayerId player);

void AddCoins(Context& context, PlayerId player, qint64 amount);
void AddToPiggy(Context& context, PlayerId player, qint64 amount);
/// Takes nothing and returns false when the player has too few coins.
[[nodiscard]] bool Charge(Context& context, PlayerId player, qint64 price);

void EmptyPiggyIntoCoins(Context& context, PlayerId player);
/// Pays the gift that brings the piggy bank to `piggyAfterGift`, once.
void PayWelcomeGift(Context& context, PlayerId player, qint64 piggyAfterGift);

} // namespace server::wallet
