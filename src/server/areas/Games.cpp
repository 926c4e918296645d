#include "server/areas/Games.h"

#include "deals/Deal.h"
#include "server/areas/Inbox.h"
#include "server/areas/Leaderboards.h"
#include "server/areas/Results.h"
#include "server/areas/Statistics.h"
#include "server/areas/Videos.h"
#include "server/areas/Wallet.h"

namespace server::games {
namespace {

/// Marks the deal as paid, and returns whether it came with the offer to multiply its reward.
bool ClaimDeal(Context& context, PlayerId player, Deal deal) {
    const auto offersAd = context.db.Value<std::optional<bool>>(
        "DELETE FROM unpaid_deals WHERE player = @player AND serial = "
        "(SELECT max(serial) FROM unpaid_deals WHERE player = @player AND level = ? AND deal = ?) RETURNING offers_ad",
        player, deal.level, deal.id);
    Require(offersAd.has_value());
    return *offersAd;
}

/// When the deal was first handed out to the player among the times that are remembered: a deal that comes round again
/// leaves the game more room, never less.
std::optional<Millis> DealtAt(Context& context, PlayerId player, Deal deal) {
    return context.db.Value<std::optional<Millis>>(
        "SELECT min(dealt_at) FROM unpaid_deals WHERE player = ? AND level = ? AND deal = ?", player, deal.level,
        deal.id);
}

/// Far more results of games that the client dealt itself than one run of the game can send while it cannot save,
/// each at least a short game long.
constexpr int kRememberedLocalResults = 1000;

/// Whether the result of a game that the client dealt by itself came before. The client keeps each result until it
/// is answered and may send it again after the server has forgotten the request's id (a disk too full to drop it
/// from its file); such a repeat says the same moment of its device's clock, which no other game of the player does,
/// as games are played one at a time. A wrong clock is as good, as long as it runs.
bool IsRepeatedLocalResult(Context& context, PlayerId player, const SingleResult& result) {
    if (result.endedAt.isEmpty())
        return false;
    const QString key = QString("%1 %2 %3 %4 %5")
                            .arg(result.endedAt)
                            .arg(result.seconds)
                            .arg(result.points)
                            .arg(result.won ? 1 : 0)
                            .arg(KeyOf(result.mode));
    if (context.db.Run("INSERT INTO local_results (player, result) VALUES (?, ?) ON CONFLICT DO NOTHING", player,
                       key) == 0)
        return true;
    context.db.Run("DELETE FROM local_results WHERE player = @player AND id <= "
                   "(SELECT id FROM local_results WHERE player = @player ORDER BY id DESC LIMIT 1 OFFSET ?)",
                   player, kRememberedLocalResults);
    return false;
}

void PaySingleWin(Context& context, PlayerId player, const SingleResult& result, bool offersAd) {
    // The server cannot tell which deal the client chose by itself, so such a win never ranks.
    if (result.deal)
        leaderboards::AddPoints(context, player, result.mode, result.points);
    const int reward = context.settings.Coins("COINS_SINGLE_" + KeyOf(result.mode));
    wallet::AddToPiggy(context, player, reward);
    context.db.Run("UPDATE players SET ad_offer = ? WHERE id = ?", offersAd ? std::optional(reward) : std::nullopt,
                   player);
}

/// Stakes whose result has not come, of one player; each was paid for, and a player who leaves a game unfinished never
/// settles its stake.
constexpr int kRememberedStakes = 100;

int VegasGain(const Settings& settings, int stake) {
    return settings.Coins("COINS_GAIN_VEGAS_" + QString::number(stake));
}

} // namespace

QJsonObject DealSingle(Context& context, PlayerId player, int level) {
    const Deal deal = Deal::Random(context, level);
    const auto serial = context.db.Value<qint64>(
        "UPDATE players SET deals_dealt = deals_dealt + 1 WHERE id = ? RETURNING deals_dealt", player);
    const bool offersAd = serial % context.settings.dealsPerAdOffer == 0;
    context.db.Run(
        "INSERT INTO unpaid_deals (player, serial, level, deal, offers_ad, dealt_at) VALUES (?, ?, ?, ?, ?, ?)", player,
        serial, deal.level, deal.id, offersAd, context.now);
    context.db.Run("DELETE FROM unpaid_deals WHERE player = @player AND serial <= "
                   "(SELECT serial FROM unpaid_deals WHERE player = @player ORDER BY serial DESC LIMIT 1 OFFSET ?)",
                   player, context.settings.rememberedDeals);
    QJsonObject reply = deal.ToJson(context);
    reply["showAd"] = offersAd ? 1 : 0;
    return reply;
}

void FinishSingle(Context& context, PlayerId player, const SingleResult& result) {
    results::RequirePossiblePoints(result.points, result.seconds, result.won);
    if (!result.deal && IsRepeatedLocalResult(context, player, result))
        return;
    const std::optional<Millis> dealtAt = result.deal ? DealtAt(context, player, *result.deal) : std::nullopt;
    const bool offersAd = result.deal && result.won && ClaimDeal(context, player, *result.deal);
    results::Admit(context, player, {dealtAt, result.seconds, result.won});
    statistics::AddGame(context, player, result.mode, result.won, result.won ? result.points : 0);
    statistics::AddTime(context, player, result.seconds);
    if (!result.won)
        return;
    PaySingleWin(context, player, result, offersAd);
    if (statistics::SingleWins(context, player) == context.settings.winsBeforeRating)
        inbox::Send(context, player, inbox::kRateUs);
}

void AnswerAdOffer(Context& context, PlayerId player, bool accepted) {
    const auto reward = context.db.Value<std::optional<qint64>>("SELECT ad_offer FROM players WHERE id = ?", player);
    Require(reward.has_value());
    Require(!accepted || videos::Claim(context, player, videos::Reward::DoubledWin));
    context.db.Run("UPDATE players SET ad_offer = NULL WHERE id = ?", player);
    if (accepted)
        wallet::AddToPiggy(context, player, *reward * std::max(context.settings.Coins("COINS_MULTIPLIER") - 1, 0));
}

QJsonObject OpenVegasStake(Context& context, PlayerId player, int stake) {
    if (!wallet::Charge(context, player, context.settings.Coins("COINS_PRICE_VEGAS_" + QString::number(stake))))
        return {{"isValidate", 0}};
    context.db.Run("INSERT INTO vegas_stakes (player, stake, staked_at) VALUES (?, ?, ?)", player, stake, context.now);
    context.db.Run("DELETE FROM vegas_stakes WHERE player = @player AND id <= "
                   "(SELECT id FROM vegas_stakes WHERE player = @player ORDER BY id DESC LIMIT 1 OFFSET ?)",
                   player, kRememberedStakes);
    QJsonObject reply = Deal::Random(context).ToJson(context);
    reply["isValidate"] = 1;
    reply["playerCoins"] = wallet::Coins(context, player);
    reply["gain"] = VegasGain(context.settings, stake);
    return reply;
}

void SettleVegasStake(Context& context, PlayerId player, const VegasResult& result) {
    // A result that waited behind a newer stake settles the oldest open stake of its kind, which leaves it the most
    // room: the client sends its results in the order they were played, and each stake pays once.
    const auto stakedAt = context.db.Value<std::optional<Millis>>(
        "DELETE FROM vegas_stakes WHERE id = (SELECT min(id) FROM vegas_stakes WHERE player = ? AND stake = ?) "
        "RETURNING staked_at",
        player, result.stake);
    Require(stakedAt.has_value());
    const int gain = VegasGain(context.settings, result.stake);
    Require(result.winnings == 0 ||
            (gain > 0 && result.winnings % gain == 0 && result.winnings / gain <= deals::kDeckSize));
    const int cards = gain > 0 ? result.winnings / gain : 0;
    // Every card paid is every card up: the game was won, whatever the result says, and took a win's time.
    const bool won = result.won || cards == deals::kDeckSize;
    results::Admit(context, player, {*stakedAt, results::ShortestVegasSeconds(cards, won, context.settings), won});
    wallet::AddToPiggy(context, player, result.winnings);
}

} // namespace server::games
