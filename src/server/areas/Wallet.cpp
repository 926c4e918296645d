/*
 * Reads and changes a player's two balances, which are the coins and piggy columns of one row.
 * Changes are computed inside a single UPDATE, and whatever adds to a balance is cut off at
 * kLargestFigure by min, so a sum stops there.
 */
#include "server/areas/Wallet.h"

namespace server::wallet {

qint64 Coins(Context& context, PlayerId player) {
    return context.db.Value<qint64>("SELECT coins FROM players WHERE id = ?", player);
}

qint64 Piggy(Context& context, PlayerId player) {
    return context.db.Value<qint64>("SELECT piggy FROM players WHERE id = ?", player);
}

void AddCoins(Context& context, PlayerId player, qint64 amount) {
    context.db.Run("UPDATE players SET coins = min(coins + ?, ?) WHERE id = ?", amount, kLargestFigure, player);
}

void AddToPiggy(Context& context, PlayerId player, qint64 amount) {
    context.db.Run("UPDATE players SET piggy = min(piggy + ?, ?) WHERE id = ?", amount, kLargestFigure, player);
}

// The test and the subtraction share one statement, so coins cannot drop below zero: with 30 coins
// and a price of 50 no row matches, and the result is false. @price comes first in the SQL and is
// bound once, hence price before player.
bool Charge(Context& context, PlayerId player, qint64 price) {
    return context.db.Run("UPDATE players SET coins = coins - @price WHERE id = ? AND coins >= @price", price, player) >
           0;
}

void EmptyPiggyIntoCoins(Context& context, PlayerId player) {
    context.db.Run("UPDATE players SET coins = min(coins + piggy, ?), piggy = 0 WHERE id = ?", kLargestFigure, player);
}

void PayWelcomeGift(Context& context, PlayerId player, qint64 piggyAfterGift) {
    const Settings& settings = context.settings;
    // The caller names the balance after the gift, so the gift is the difference: 200 in the piggy
    // bank and a target of 700 make 500, which must be one of the three configured amounts.
    const qint64 gift = piggyAfterGift - Piggy(context, player);
    Require(gift == settings.welcomeCoins1 || gift == settings.welcomeCoins2 || gift == settings.welcomeCoins3);
    // Only a row whose welcome_paid is still unset matches, so a second call changes nothing and
    // fails here, before the piggy bank grows.
    Require(context.db.Run("UPDATE players SET welcome_paid = 1 WHERE id = ? AND NOT welcome_paid", player) > 0);
    AddToPiggy(context, player, gift);
}

} // namespace server::wallet
