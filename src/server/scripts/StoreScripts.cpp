/*
 * Answers store and coin requests by checking the input, calling the store or wallet area and
 * wrapping the result in a Reply. Single results go into scriptData, while the catalogue and the
 * purchase receipt go into outer. The functions are local to this namespace, so other code reaches
 * them through the table that StoreScripts returns.
 */
#include "server/areas/Store.h"
#include "server/areas/Wallet.h"
#include "server/scripts/Scripts.h"

namespace server {
namespace {

constexpr int kLongestTransactionId = 200;

Reply ListCoins(Context& context, PlayerId, const Input&) {
    return {{{"listConf", store::CoinTable(context.settings)}}};
}

Reply AddWelcomeCoins(Context& context, PlayerId player, const Input& input) {
    wallet::PayWelcomeGift(context, player, input.Number("COINS"));
    return {};
}

Reply TransferFromPiggy(Context& context, PlayerId player, const Input&) {
    wallet::EmptyPiggyIntoCoins(context, player);
    return {};
}

/// Never refuses: the client would take the refusal for an empty store.
Reply ListGoods(Context& context, PlayerId, const Input& input) {
    QStringList tags;
    // A missing "tags" member, or one that is not an array, reads as an empty array, so the loop
    // simply does not run.
    for (const QJsonValue tag : input.Json()["tags"].toArray()) {
        if (tag.isString())
            tags << tag.toString();
    }
    return {.outer = {{"virtualGoods", store::Catalogue(context.settings, tags)}}};
}

Reply BuyGood(Context& context, PlayerId player, const Input& input) {
    const QString shortCode = input.Text("shortCode");
    // This comes before Buy, so that a request for two pieces or another currency is refused
    // before any coins are spent.
    Require(input.Number("currencyType") == 1 && input.Number("quantity") == 1, kInvalidRequest);
    const store::Receipt receipt = store::Buy(context, player, shortCode);
    Reply reply{.outer = {{"boughtItems", QJsonArray{QJsonObject{{"shortCode", shortCode}}}},
                          {"currencyConsumed", receipt.coinsSpent}}};
    // The power-ups are read after Buy; for other goods scriptData stays empty.
    if (receipt.isPowerUp)
        reply.scriptData["powerUps"] = store::PowerUps(context, player);
    return reply;
}

Reply UseCoins(Context& context, PlayerId player, const Input& input) {
    // OneOf has refused any third reason, so whatever is not "Magnet Use" must be "Shuffle Use".
    const bool forMagnet = input.OneOf("reason", {"Magnet Use", "Shuffle Use"}) == "Magnet Use";
    store::PayForPowerUp(context, player, forMagnet ? store::PowerUp::Magnet : store::PowerUp::Shuffle,
                         input.Number("qty"));
    return {{{"newValue", wallet::Coins(context, player)}}};
}

Reply UsePowerUp(Context& context, PlayerId player, const Input& input) {
    // Called only for its check: another short code is refused before any shuffle is used.
    input.OneOf("shortCode", {"SHUFFLE"});
    return {{{"NEW_QTY", store::UseShuffles(context, player, input.Number("qty", 1))}}};
}

Reply SimulatePurchase(Context& context, PlayerId player, const Input& input) {
    const QString transactionId = input.Text("transactionId");
    // An id of 200 UTF-16 units passes, while an empty one or one of 201 is refused.
    Require(!transactionId.isEmpty() && transactionId.size() <= kLongestTransactionId, kInvalidRequest);
    return {{{"coinsAdded", store::SimulatePurchase(context, player, input.Text("productId"), transactionId)}}};
}

} // namespace

ScriptTable StoreScripts() {
    return {
        {"events/GET_LIST_COINS", ListCoins},
        {"events/ADD_COINS", AddWelcomeCoins},
        {"events/TRANSFER_COINS_FROM_PIGGY", TransferFromPiggy},
        {"events/USE_COINS", UseCoins},
        {"events/USE_POWERUP", UsePowerUp},
        {"ootb/ListVirtualGoodsRequest", ListGoods},
        {"ootb/BuyVirtualGoodsRequest", BuyGood},
        {"ootb/SimulatedPurchaseRequest", SimulatePurchase},
    };
}

} // namespace server
