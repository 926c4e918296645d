/*
 * Fills the coin pack card and takes a press on a pack through to a money purchase. Start sets the
 * texts and then calls Initialize; amounts and prices wait for OnEndRecoveryVirtualGoods. Both
 * outcomes of a purchase pass through ReportResult, and a success also shows the coins added.
 */
#include "monetisation/store/cards/Products_Coins.h"

#include "foundation/Lang.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/coins/CoinPacks.h"
#include "monetisation/store/Purchases.h"

namespace {

void ReportResult(const QString& productId, const QString& result) {
    HandleAnalytics::ResultPurchaseCoinsPack(productId, result, PrecState::PREC_STATE_NULL);
}

void OnBought(const QString& productId, const QString& currencyAdded) {
    ReportResult(productId, "success");
    Purchases::ShowCoinsAdded(currencyAdded);
}

} // namespace

void Products_Coins::Start() {
    title.SetText(Lang::_L("TITLE_POP_UP_COINS"));
    subTitle.SetText(Lang::_L("SUBTITLE_PURCHASE_COINS_TAB"));
    shelf->ShowTitles();
    Initialize();
}

void Products_Coins::OnEndRecoveryVirtualGoods(bool success) {
    Products::OnEndRecoveryVirtualGoods(success);
    // Amounts need the goods and prices need the store, so when either is missing both are
    // blanked, and no pack shows one without the other.
    if (virtualGoods && Purchases::HasMoneyPrices()) {
        shelf->ShowAmounts(*virtualGoods);
        shelf->ShowPrices();
    } else {
        shelf->BlankAmounts("0");
        shelf->BlankPrices();
    }
}

void Products_Coins::PressBtCoins(const QString& value) {
    if (IsBuying() || !Purchases::RequireStore())
        return;
    const QString productId = CoinPackProductId(value);
    HandleAnalytics::PressPurchaseCoinsPack(productId);
    PurchaseWithMoney(productId, {this, &OnBought}, {this, &ReportResult});
}
