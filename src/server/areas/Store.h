#pragma once

#include "server/Context.h"

/// Goods bought with coins, power-ups, advert removals and the simulated store's products.
namespace server::store {

/// Stored in the database by number.
enum class PowerUp { Magnet = 0, Shuffle = 1 };

QJsonArray CoinTable(const Settings& settings);
/// The goods that have any of `tags`; all of them without tags.
QJsonArray Catalogue(const Settings& settings, const QStringList& tags);

struct Receipt {
    int coinsSpent = 0;
    bool isPowerUp = false;
};

Receipt Buy(Context& context, PlayerId player, const QString& shortCode);

/// Takes the coins and leaves a credit for the Buy that follows.
void PayForPowerUp(Context& context, PlayerId player, PowerUp powerUp, int offeredPrice);
/// Hands over the power-ups that were paid for a while ago and never fetched.
void GrantUnusedCredits(Context& context, PlayerId player);
/// Returns how many shuffles are left.
int UseShuffles(Context& context, PlayerId player, int count);

/// Credits a product once per transaction, and returns the coins that it added.
qint64 SimulatePurchase(Context& context, PlayerId player, const QString& productId, const QString& transactionId);

bool Owns(Context& context, PlayerId player, const QString& shortCode);
QJsonObject OwnedGoods(Context& context, PlayerId player);
QJsonObject PowerUps(Context& context, PlayerId player);
QJsonObject AdRemoval(Context& context, PlayerId player);

} // namespace server::store
