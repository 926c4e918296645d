/*
 * Sells coin packs for money and, when a power-up offer led here, goes back to that power-up
 * through PrecStateOnClose(). ShowPopUp() keeps the reason for opening in precState, and
 * OnEnable() fills in the amounts from the server's goods. PressBtCoins() starts the purchase and
 * closes the dialog without waiting; the store's answer goes to SuccessPurchase() or
 * FailPurchase(), and a success refreshes the account before the new coins are announced.
 */
#include "monetisation/coins/PopUpCoinsMenu.h"

#include "backend/CS.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/coins/CoinPacks.h"
#include "monetisation/store/Purchases.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/powerups/HandleMagnetic.h"
#include "rules/powerups/ShuffleMode.h"
#include "table/input/InputGame.h"

void PopUpCoinsMenu::ShowPopUp(const std::any& data, bool launchException) {
    // No data means that no power-up is waiting. Data of a type other than PREC_STATE makes
    // any_cast throw.
    precState = data.has_value() ? std::any_cast<PREC_STATE>(data) : PREC_STATE::PREC_STATE_NULL;
    shelf->ShowPrices();
    PopUp::ShowPopUp(data, launchException);
}

void PopUpCoinsMenu::InitLabelsLangauge() {
    titlePopUp.SetText(Lang::_L("TITLE_POP_UP_COINS"));
    shelf->ShowTitles();
}

void PopUpCoinsMenu::OnEnable() {
    PopUp::OnEnable();
    // A list once received is reused on later showings. A failed request leaves coinsValues empty,
    // so the next showing asks again.
    if (coinsValues)
        OnEndRecoveryPackCoinsValue();
    else
        RecoveryPackCoinsValue();
}

void PopUpCoinsMenu::RecoveryPackCoinsValue() {
    Purchases::ListGoods({"COINS"}, {this, [this](const std::optional<GoodsList>& goods) {
                                         if (goods)
                                             coinsValues = goods;
                                         // Runs after a failure too, so the amounts are then
                                         // written from an empty list instead of being left as
                                         // they were.
                                         OnEndRecoveryPackCoinsValue();
                                     }});
}

void PopUpCoinsMenu::OnEndRecoveryPackCoinsValue() {
    shelf->ShowAmounts(coinsValues.value_or(GoodsList()));
}

void PopUpCoinsMenu::PressBtCoins(const QString& value) {
    // A second tap reaches a dialog that the first one has closed.
    if (!IsShown())
        return;
    if (!CS::Online())
        uiRoot->ClosePopUpCoins();
    if (!Purchases::RequireStore())
        return;

    const QString productId = CoinPackProductId(value);
    uiRoot->OpenPopUpConnection();
    HandleAnalytics::PressPurchaseCoinsPack(productId);
    Purchases::BuyWithMoney(productId, {this, &PopUpCoinsMenu::SuccessPurchase}, {this, &PopUpCoinsMenu::FailPurchase});
    uiRoot->ClosePopUpCoins();
}

void PopUpCoinsMenu::SuccessPurchase(const platform::PurchaseReport& report) {
    HandleAnalytics::ResultPurchaseCoinsPack(report.productId, "success", precState);
    // The number is copied into the callback because report is only a reference, and the refresh
    // may answer after it is gone.
    Purchases::RefreshAccount({this, [currencyAdded = QString::number(report.coinsAdded)](bool isRefreshed) {
                                   if (!isRefreshed)
                                       return Purchases::ShowNotRefreshed();
                                   Purchases::ShowCoinsAdded(currencyAdded);
                                   OnEndPurchaseFlow();
                               }});
}

void PopUpCoinsMenu::FailPurchase(const platform::PurchaseReport& report) {
    HandleAnalytics::ResultPurchaseCoinsPack(report.productId, report.failure, PREC_STATE::PREC_STATE_NULL);
    uiRoot->ClosePopUpLoading();
    Purchases::ShowFailure(report.failure);
}

void PopUpCoinsMenu::PressBtClose() {
    if (!IsTransitioning())
        uiRoot->ClosePopUpCoins();
}

void PopUpCoinsMenu::PrecStateOnClose() const {
    const GameManagerSolitaire* game = GameManagerSolitaire::instance;
    if (!game || precState == PREC_STATE::PREC_STATE_NULL)
        return;
    // The offer left the table switched off, and the request below may end without another one.
    InputGame::ENABLE_INPUT_GAME = true;
    // Every state that gets past the check above and is not SHUFFLE counts as the magnet, so a new
    // PREC_STATE would need its own branch here.
    if (precState == PREC_STATE::SHUFFLE)
        game->shuffleMode->ButtonShuffle();
    else
        game->handleMagnetic->MagneticActivationBt();
}
