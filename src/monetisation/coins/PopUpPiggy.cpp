/*
 * Runs the dialog in which a player breaks the piggy bank, doubles it for money first, or leaves.
 * The three buttons share the flag isAnswered, so the first choice taken blocks the others until a
 * purchase fails. Breaking and doubling both end in the coins bar of the current menu, which is
 * looked up at that moment and may be absent. A purchase keeps the dialog open until its result
 * arrives, while the other two answers close it at once.
 */
#include "monetisation/coins/PopUpPiggy.h"

#include "backend/CS.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/coins/CoinsBar.h"
#include "monetisation/store/Purchases.h"

namespace {

constexpr auto kDoublingProduct = "piggy_bonus";
constexpr double kPortraitScale = 1.1;
constexpr double kWideScreenScale = 0.9;
constexpr float kWideScreenRatio = 1.65F;

} // namespace

void PopUpPiggy::InitLabelsLangauge() {
    title.SetText(Lang::_L("PIGGY_TITLE"));
    message.SetText(Lang::_L("PIGGY_MESSAGE"));
    textDouble.SetText(Lang::_L("PIGGY_DOUBLE"));
    ContainerAds.SetText(Lang::_L("PIGGY_BREAK_VIDEO"));
    ContainerNoAds.SetText(Lang::_L("PIGGY_BREAK"));
    textCoins.SetText(Util::ConvertCoinsIntToString(CUser::PIGGY_BANK));
    textPrice.SetText(Purchases::MoneyPrice(kDoublingProduct));
    CheckAds();
}

void PopUpPiggy::UpdateLayout(ORIENTATION orientation) {
    if (orientation == ORIENTATION::PORTRAIT)
        rectContent.SetScale(kPortraitScale);
    else if (Constants::RATIO_SCREEN_LANDSCAPE > kWideScreenRatio)
        rectContent.SetScale(kWideScreenScale);
}

// Exactly one of the two break buttons is active. PressBtYes reads the same flag to choose how the
// bank is broken, so the button and the action agree.
void PopUpPiggy::CheckAds() {
    ContainerAds.SetActive(HandleAds::SHOW_ADS_NO_PURCHASE);
    ContainerNoAds.SetActive(!HandleAds::SHOW_ADS_NO_PURCHASE);
}

void PopUpPiggy::PressBtNo() {
    if (!TakeAnswer())
        return;
    HandleAnalytics::BreakPiggy("No");
    ClosePopUp();
}

void PopUpPiggy::PressBtYes() {
    if (!TakeAnswer())
        return;
    // The answer is already spent here, so the dialog closes even if the checks below fail;
    // otherwise it would stay open with dead buttons.
    ClosePopUp();
    CoinsBar* bar = CoinsBar::OfCurrentMenu();
    if (!bar || !HandleAds::instance || !CS::Online())
        return Purchases::ShowErrorOnCurrentMenu("serverErrorVideoReward", "NETWORK_ERROR");

    HandleAnalytics::BreakPiggy("Yes");
    uiRoot->CreatePopUpMinimalLoading();
    if (HandleAds::SHOW_ADS_NO_PURCHASE)
        bar->PrepareVideoReward();
    else
        bar->BreakPiggyWithoutADS();
}

void PopUpPiggy::PressBtPurhcase(const QString& value) {
    // TakeAnswer would set the flag before the store is checked. Testing first lets a player
    // without a store still use the other buttons.
    if (isAnswered || !Purchases::RequireStore())
        return;
    isAnswered = true;
    uiRoot->CreatePopUpMinimalLoading();
    HandleAnalytics::PressPurchaseDoubleCoinsPiggy();
    Purchases::BuyWithMoney(value == u"piggy" ? kDoublingProduct : "", {this, &PopUpPiggy::SuccessPurchase},
                            {this, &PopUpPiggy::FailPurchase});
}

/// The server has doubled its piggy bank by now, so the refresh agrees with the doubled number whenever it comes.
void PopUpPiggy::SuccessPurchase() {
    HandleAnalytics::ResultPurchaseDoubleCoinsPiggy("OnSuccessPurchase");
    uiRoot->ClosePopUpMinimalLoading();
    if (CoinsBar* bar = CoinsBar::OfCurrentMenu()) {
        // Passing the bank as both amounts doubles it, 300 to 600. It is stored before the bar is
        // told, because the bar's text is taken from it.
        CUser::PIGGY_BANK = Purchases::AddCoins(CUser::PIGGY_BANK, CUser::PIGGY_BANK);
        bar->SetTextPiggy(CUser::PIGGY_BANK);
        bar->BreakPiggyDouble();
    }
    ClosePopUp();
    uiRoot->UpdateAndParseUserDetails(false);
}

void PopUpPiggy::FailPurchase(const platform::PurchaseReport& report) {
    HandleAnalytics::ResultPurchaseDoubleCoinsPiggy("OnFailPurchase");
    // The dialog stays open after a failure, and without this reset its buttons would ignore
    // further taps.
    isAnswered = false;
    uiRoot->ClosePopUpMinimalLoading();
    Purchases::ShowFailure(report.failure);
}
