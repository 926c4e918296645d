/*
 * Sells goods for coins, hands out power-ups and advert removals, and delivers the products of
 * simulated purchases. A power-up bought with coins takes two calls: PayForPowerUp charges and
 * leaves a credit, and Buy later uses that credit up, or claims a video's reward when there is
 * none. GrantUnusedCredits hands over what was paid for but not fetched. Avatars and the removal
 * for coins are written and charged within Buy itself. SimulatePurchase goes through Deliver and
 * remembers each transaction.
 */
#include "server/areas/Store.h"

#include "server/areas/Videos.h"
#include "server/areas/Wallet.h"

namespace server::store {
namespace {

constexpr char kExceedsMaxQuantity[] = "EXCEEDS_MAX_QUANTITY";

constexpr char kMagnetGood[] = "MAGNET_PERIOD";
constexpr char kShuffleGood[] = "SHUFFLE_PACK";
constexpr char kRemovalGood[] = "REMOVE_ADS_TEMP_COINS";
// RemoveAds compares this with the stored removal_code, so a changed text would no longer match
// the rows already written.
constexpr char kPermanentRemoval[] = "REMOVE_ADS_PERM";

/// The last day of the year 9999: nothing runs longer, so every expiry can be written as a date.
constexpr Millis kForever = 253'402'214'400'000;

bool IsAvatar(const QString& shortCode) {
    return shortCode.startsWith("premium_");
}

// Whatever is not recognised counts as coins, so a new kind of good needs its own case here.
QString TagOf(const QString& shortCode) {
    if (shortCode == kMagnetGood)
        return "MAGNET";
    if (shortCode == kShuffleGood)
        return "SHUFFLE";
    if (shortCode == kRemovalGood)
        return "REMOVE_ADS";
    return IsAvatar(shortCode) ? "AVATAR" : "COINS";
}

// Takes no payment and checks none: callers first use up a credit or claim a video.
void Grant(Context& context, PlayerId player, PowerUp powerUp) {
    if (powerUp == PowerUp::Magnet) {
        // The setting is a number of days, added to the later of now and the present end. With a
        // setting of 3, a magnet with one day left then runs for 4 days, and one that lapsed last
        // week for 3.
        context.db.Run("UPDATE players SET magnet_until = min(max(magnet_until, ?) + ?, ?) WHERE id = ?", context.now,
                       context.settings.Coins("MAGNET") * kDay, kForever, player);
    } else {
        context.db.Run("UPDATE players SET shuffles = min(shuffles + ?, ?) WHERE id = ?",
                       context.settings.Coins("SHUFFLE"), kLargestFigure, player);
    }
}

// Uses up one credit at most. Without any, min(id) is NULL, the DELETE matches nothing and the
// answer is false.
bool UseCredit(Context& context, PlayerId player, PowerUp powerUp) {
    return context.db.Run("DELETE FROM power_up_credits WHERE id = "
                          "(SELECT min(id) FROM power_up_credits WHERE player = ? AND power_up = ?)",
                          player, powerUp) > 0;
}

videos::Reward VideoRewardOf(PowerUp powerUp) {
    return powerUp == PowerUp::Magnet ? videos::Reward::Magnet : videos::Reward::Shuffle;
}

/// A power-up that was not paid for is a video's reward.
Receipt FetchPowerUp(Context& context, PlayerId player, PowerUp powerUp) {
    // The credit is tried first, so a power-up that was paid for does not touch the player's share
    // of video rewards.
    Require(UseCredit(context, player, powerUp) || videos::Claim(context, player, VideoRewardOf(powerUp)));
    Grant(context, player, powerUp);
    return {.isPowerUp = true};
}

/// The short code of the running removal; empty without one.
QString RunningRemoval(Context& context, PlayerId player) {
    return context.db.Value<QString>("SELECT removal_code FROM players WHERE id = ? AND removal_until > ?", player,
                                     context.now);
}

// Time left is kept, but the new code replaces the old one: 10 days left plus a period of 3 make
// 13 days under the new code. A permanent removal is left as it is. Its own period is kForever,
// which the outer min cuts back to that very date.
void RemoveAds(Context& context, PlayerId player, const char* shortCode, Millis period) {
    context.db.Run("UPDATE players SET removal_code = ?, removal_until = min(max(removal_until, ?) + ?, ?) "
                   "WHERE id = ? AND removal_code <> ?",
                   shortCode, context.now, period, kForever, player, kPermanentRemoval);
}

// An empty result means that the product is no coin pack, and Deliver goes on to the other
// products. A known pack without a figure in the settings gives 0 instead.
std::optional<int> CoinsInPack(Context& context, const QString& productId) {
    static const QHash<QString, QString> packs{{"small_coins_pack", "COINS_SMALL"},
                                               {"medium_coins_pack", "COINS_MEDIUM"},
                                               {"big_coins_pack", "COINS_BIG"},
                                               {"huge_coins_pack", "COINS_HUGE"}};
    if (productId == "mistery_coins_pack") // The clients spell it so.
        return context.Roll(context.settings.mysteryCoinsMin, context.settings.mysteryCoinsMax);
    if (packs.contains(productId))
        return context.settings.goods.value(packs[productId]);
    return std::nullopt;
}

/// Returns the coins added, to either balance.
qint64 Deliver(Context& context, PlayerId player, const QString& productId) {
    if (const auto coins = CoinsInPack(context, productId)) {
        wallet::AddCoins(context, player, *coins);
        return *coins;
    }
    if (productId == "piggy_bonus") {
        // The bonus is as much again as the piggy bank holds: 120 coins bring another 120.
        const qint64 bonus = wallet::Piggy(context, player);
        wallet::AddToPiggy(context, player, bonus);
        return bonus;
    }
    if (productId == "remove_ads_subs")
        RemoveAds(context, player, "REMOVE_ADS_SUBS", context.settings.removalSubscription);
    else if (productId == "remove_ads_temporary")
        RemoveAds(context, player, "REMOVE_ADS_TEMP", context.settings.removalTemporary);
    else if (productId == "remove_ads_permanent")
        RemoveAds(context, player, kPermanentRemoval, kForever);
    else
        throw Refusal{kNotAllowed};
    return 0;
}

} // namespace

QJsonArray CoinTable(const Settings& settings) {
    static const QStringList notCoins{"SHUFFLE", "MAGNET", "COINS_MULTIPLIER"};
    QJsonArray table;
    for (const auto& [shortCode, figure] : settings.coins.asKeyValueRange())
        table.append(QJsonObject{{"shortCode", shortCode}, {notCoins.contains(shortCode) ? "value" : "coins", figure}});
    return table;
}

QJsonArray Catalogue(const Settings& settings, const QStringList& tags) {
    // The two power-ups are added by hand, as they have no price among the goods; their cost comes
    // out as 0. Goods of equal price keep the order they have here, because the sort is stable.
    QStringList shortCodes = settings.goods.keys() << kMagnetGood << kShuffleGood;
    std::ranges::stable_sort(shortCodes, {}, [&](const QString& shortCode) { return settings.goods.value(shortCode); });
    QJsonArray catalogue;
    for (const QString& shortCode : shortCodes) {
        if (!tags.isEmpty() && !tags.contains(TagOf(shortCode)))
            continue;
        catalogue.append(QJsonObject{{"shortCode", shortCode},
                                     {"currency1Cost", settings.goods.value(shortCode)},
                                     {"tags", TagOf(shortCode)},
                                     {"type", "GOOD"},
                                     {"maxQuantity", IsAvatar(shortCode) ? 1 : 0},
                                     {"disabled", false}});
    }
    return catalogue;
}

Receipt Buy(Context& context, PlayerId player, const QString& shortCode) {
    if (shortCode == kMagnetGood)
        return FetchPowerUp(context, player, PowerUp::Magnet);
    if (shortCode == kShuffleGood)
        return FetchPowerUp(context, player, PowerUp::Shuffle);

    if (shortCode == kRemovalGood) {
        // Any running removal blocks this one, a subscription or a permanent one included, so
        // nobody spends coins on adverts that are already gone.
        Require(RunningRemoval(context, player).isEmpty(), kExceedsMaxQuantity);
        RemoveAds(context, player, kRemovalGood, context.settings.removalForCoins);
    } else {
        // The goods also hold the coin packs, whose figure is the coins they give and not a price.
        // The avatar check keeps those from being bought here.
        Require(IsAvatar(shortCode) && context.settings.goods.contains(shortCode));
        Require(!Owns(context, player, shortCode), kExceedsMaxQuantity);
        context.db.Run("INSERT INTO owned_goods VALUES (?, ?)", player, shortCode);
    }
    const int price = context.settings.goods.value(shortCode);
    Require(wallet::Charge(context, player, price), wallet::kInsufficientFunds);
    return {.coinsSpent = price};
}

void PayForPowerUp(Context& context, PlayerId player, PowerUp powerUp, int offeredPrice) {
    const int price = context.settings.Coins(powerUp == PowerUp::Magnet ? "COINS_MAGNET" : "COINS_SHUFFLE");
    // A client that shows an outdated price is refused rather than charged another amount than the
    // player saw.
    Require(offeredPrice == price);
    Require(wallet::Charge(context, player, price), wallet::kInsufficientFunds);
    context.db.Run("INSERT INTO power_up_credits (player, power_up, paid_at) VALUES (?, ?, ?)", player, powerUp,
                   context.now);
}

void GrantUnusedCredits(Context& context, PlayerId player) {
    // The delay leaves time for the Buy that normally follows the payment. With a delay of 60,000
    // ms, a credit paid at 5,000 is handed over from 65,000 on.
    for (const auto& [powerUp] :
         context.db.Rows<PowerUp>("SELECT power_up FROM power_up_credits WHERE player = ? AND paid_at <= ?", player,
                                  context.now - context.settings.unusedCreditDelay)) {
        // This removes the credit with the lowest id of that kind, not necessarily the row just
        // read. One is removed for each row, so the number of grants still matches.
        UseCredit(context, player, powerUp);
        Grant(context, player, powerUp);
    }
}

int UseShuffles(Context& context, PlayerId player, int count) {
    // The check and the subtraction are one statement. With 5 shuffles, a count of 3 returns 2,
    // while a count of 6 matches no row, changes nothing and is refused.
    const auto left = context.db.Value<std::optional<int>>(
        "UPDATE players SET shuffles = shuffles - @count WHERE id = ? AND shuffles >= @count RETURNING shuffles", count,
        player);
    Require(left.has_value(), "INSUFFICIENT_CREDITS");
    return *left;
}

qint64 SimulatePurchase(Context& context, PlayerId player, const QString& productId, const QString& transactionId) {
    Require(context.settings.simulatedPurchases);
    // A repeated transaction gets its first answer again and nothing is delivered, so a mystery
    // pack is not rolled twice. The product is not compared.
    if (const auto earlier = context.db.Value<std::optional<qint64>>(
            "SELECT coins_added FROM purchases WHERE player = ? AND transaction_id = ?", player, transactionId))
        return *earlier;
    const qint64 coinsAdded = Deliver(context, player, productId);
    // Written even when no coins were added, since this row is what marks the transaction as done.
    context.db.Run("INSERT INTO purchases VALUES (?, ?, ?)", player, transactionId, coinsAdded);
    return coinsAdded;
}

bool Owns(Context& context, PlayerId player, const QString& shortCode) {
    return context.db.Exists("SELECT 1 FROM owned_goods WHERE player = ? AND short_code = ?", player, shortCode);
}

QJsonObject OwnedGoods(Context& context, PlayerId player) {
    QJsonObject goods;
    for (const auto& [shortCode] :
         context.db.Rows<QString>("SELECT short_code FROM owned_goods WHERE player = ?", player))
        goods[shortCode] = 1;
    return goods;
}

QJsonObject PowerUps(Context& context, PlayerId player) {
    const auto [shuffles, magnetUntil] =
        context.db.Row<int, Millis>("SELECT shuffles, magnet_until FROM players WHERE id = ?", player);
    QJsonObject powerUps{{"SHUFFLE", shuffles}};
    // A magnet that has run out is still sent, with its past date; only a time of 0 leaves the key
    // out.
    if (magnetUntil > 0)
        powerUps["MAGNET"] = IsoText(magnetUntil);
    return powerUps;
}

QJsonObject AdRemoval(Context& context, PlayerId player) {
    const QString shortCode = RunningRemoval(context, player);
    return {{"enabled", !shortCode.isEmpty()}, {"shortCode", shortCode}};
}

} // namespace server::store
