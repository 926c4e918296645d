/*
 * Sells the removal of adverts through two cards that share one money purchase,
 * StartPurchaseWithMoney. It logs the press, starts the purchase, and on success logs the result
 * and activates the removal. The coin purchase takes its own path through PurchaseVirtualGoods,
 * but ends in the same Activate step.
 */
#include "monetisation/store/cards/Products_RemoveAds.h"

#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/store/Purchases.h"
#include "monetisation/store/cards/AdsRemoval.h"

void RemoveAdsCard::StartPurchaseWithMoney(const AdsRemoval& removal, const QString& source) {
    // The checks stop at the first that applies: a player who is already covered is told so before
    // the store is asked for.
    if (IsBuying() || removal.AlertIfCovered() || !Purchases::RequireStore())
        return;
    // Both arguments are references, so the callbacks keep copies that stay valid after this
    // method has returned.
    const auto onBought = [removal, source] {
        HandleAnalytics::ResultPurchaseRemoveAdsMoney(source, "success");
        removal.Activate();
    };
    const auto onFail = [source](const QString&, const QString& reason) {
        HandleAnalytics::ResultPurchaseRemoveAdsMoney(source, reason);
    };
    HandleAnalytics::PressPurchaseRemoveAdsMoney(removal.productId);
    PurchaseWithMoney(removal.productId, {this, onBought}, {this, onFail});
}

void Products_RemoveAds::Start() {
    title.SetText(Lang::_L("TITLE_REMOVE_ADS_TAB"));
    subTitle.SetText(Lang::_L("SUBTITLE_REMOVE_ADS_TAB"));
    btCoins.SetText(Lang::_L("TITLE_REMOVE_ADS_TEMP_COINS"));
    btCoins.Set("subtitle", Lang::_L("SUB_TITLE_REMOVE_ADS_TEMP_COINS"));
    btSubscription.SetText(Lang::_L("TITLE_REMOVE_ADS_SUBS"));
    btSubscription.Set("subtitle", Lang::_L("SUB_TITLE_REMOVE_ADS_SUBS"));
    btTemporary.SetText(Lang::_L("TITLE_REMOVE_ADS_TEMP"));
    btPermanent.SetText(Lang::_L("TITLE_REMOVE_ADS_PERM"));
    Initialize();
}

void Products_RemoveAds::OnEndRecoveryVirtualGoods(bool success) {
    Products::OnEndRecoveryVirtualGoods(success);
    const bool isOnline = virtualGoods && Purchases::HasMoneyPrices();
    const auto moneyPrice = [isOnline](const AdsRemoval& removal) {
        return isOnline ? Purchases::MoneyPrice(removal.productId) : Purchases::kOffline;
    };
    // CoinPrice dereferences virtualGoods, so it may only be reached when isOnline holds, which
    // includes the test for null.
    btCoins.Set("price", isOnline ? Purchases::CoinPrice(*virtualGoods, kRemovalForCoins.code) : Purchases::kOffline);
    btSubscription.Set("price", moneyPrice(kSubscriptionRemoval));
    btTemporary.Set("price", moneyPrice(kTemporaryRemoval));
    btPermanent.Set("price", moneyPrice(kPermanentRemoval));
}

void Products_RemoveAds::PressBtPurchaseWithMoney(const QString& id) {
    static const std::map<QString, AdsRemoval> removals{
        {"1", kSubscriptionRemoval}, {"2", kTemporaryRemoval}, {"3", kPermanentRemoval}};
    const auto removal = removals.find(id);
    // An id outside the table, such as "4", ends in a failure message and starts no purchase.
    if (removal == removals.end())
        return Purchases::ShowFailure(platform::PurchaseReport::kProductUnavailable);
    StartPurchaseWithMoney(removal->second, removal->second.productId);
}

void Products_RemoveAds::PressBtPurchaseVirtaulGood(const QString& shortCode) {
    // This path needs the virtual goods and not the money store, so it asks RequireGoods where the
    // money path asks RequireStore.
    if (IsBuying() || kRemovalForCoins.AlertIfCovered() || !RequireGoods())
        return;
    const auto onBought = [] {
        HandleAnalytics::SuccessPurchaseSubscriptionCoins();
        kRemovalForCoins.Activate();
    };
    HandleAnalytics::PressPurchaseRemoveAdsCoins();
    PurchaseVirtualGoods(shortCode, 1, {this, onBought}, &HandleAnalytics::OpenPopUpCoinsFailPurchaseSubCoinsRemoveAds);
}

void Products_RemoveAds::CreatePopUpSubscription(const engine::Callback<const QString&>& actionBtOk,
                                                 const QString& idPopUp) {
    UI_Root::Current()->CreatePopUp("PopUpSubscriptionLayout", idPopUp, actionBtOk);
}

void Product_RemoveAdsOffer::Start() {
    textPrice.SetText(Purchases::MoneyPrice(kPermanentRemoval.productId));
}

void Product_RemoveAdsOffer::PressBtPurchaseWithMoney() {
    // Results from here are filed under this name, while Products_RemoveAds files its own under
    // the product id, which tells the two places of sale apart.
    StartPurchaseWithMoney(kPermanentRemoval, "REMOVE_ADS_OFFER");
}
