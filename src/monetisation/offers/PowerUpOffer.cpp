/*
 * Carries a power-up offer from its opening to the player's one answer: coins, yes or no. Each
 * step asks OfferTerms for what sets the particular offer apart. Paying with coins waits for the
 * server, and OnSuccessGetCoins or OnFailGetCoins finishes it; yes leads by default to a video.
 * The table's input goes off in OnEnable, and a refusal or an error message switches it on again
 * here.
 */
#include "monetisation/offers/PowerUpOffer.h"

#include "backend/CS.h"
#include "backend/services/OnlineServices.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "foundation/menus/OneShot.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/coins/PopUpCoinsMenu.h"
#include "monetisation/store/Purchases.h"
#include "rules/UI_RootTableMenu.h"
#include "table/input/InputGame.h"

void PowerUpOffer::InitLabelsLangauge() {
    panel->title.SetText(Lang::_L(OfferTerms().titleKey));
    panel->labelPlayerCoins.SetText(Lang::_L("OFFER_YOUR_COINS"));
    panel->btCoins.SetText(Lang::_L("BUY"));
    panel->btYes.SetText(Lang::_L("OFFER_WATCH_VIDEO"));
    panel->btNo.SetText(Lang::_L("OFFER_DECLINE"));
}

void PowerUpOffer::OnEnable() {
    PopUp::OnEnable();
    // A dialog that is shown again would otherwise ignore its buttons, since the last answer still
    // counts.
    isAnswered = false;
    InputGame::ENABLE_INPUT_GAME = false;
    SetTextCoinsAndPrice();
    PopUpCoinsMenu::OnEndPurchaseFlow.Add(this, &PowerUpOffer::SetTextCoinsAndPrice);
}

void PowerUpOffer::RecoveryVirtualGoods(int& price) {
    const auto note = [&price](const std::optional<GoodsList>& goods) {
        // If several goods are listed, the last one's cost stays. A missing or empty list leaves
        // price at -1, so a later call asks again.
        for (const VirtualGood& good : goods.value_or(GoodsList()))
            price = good.priceCoins;
    };
    // The callback holds a reference to price after this method returns, so price has to outlive
    // the request; both offers pass a static member.
    if (price < 0)
        Purchases::ListGoods({OfferTerms().goodsTag}, {this, note});
}

void PowerUpOffer::SetTextCoinsAndPrice() {
    panel->textPlayerCoins.SetText(Util::ConvertCoinsIntToString(CUser::COINS));
    panel->btCoins.Set("price", OfferTerms().priceCoins);
}

void PowerUpOffer::PressPurchaseCoins() {
    if (!TakeAnswer())
        return;
    const Terms terms = OfferTerms();
    terms.reportPressCoins("YES");
    // After a success the spinner stays up for the grant, so the wait does not own it.
    uiRoot->CreatePopUpMinimalLoading();
    // The handlers are in place before the request goes out, so even an immediate answer finds
    // them.
    OneShot(this, Waiting::Silently)
        .On(OnlineServices::OnSuccessGetCoins, &PowerUpOffer::OnSuccessGetCoins)
        .On(OnlineServices::OnError, &PowerUpOffer::OnFailGetCoins);
    OnlineServices::instance->EventUseCoins(terms.priceCoins.toInt(), terms.reason);
}

void PowerUpOffer::OnSuccessGetCoins(int newCoins) {
    // The balance is replaced by the server's figure rather than reduced by the price here, so the
    // two cannot drift apart.
    CUser::SetCoins(newCoins);
    SetTextCoinsAndPrice();
    UI_RootTableMenu::instance->OnPurchase(OfferTerms().type);
    ClosePopUp();
}

void PowerUpOffer::OnFailGetCoins(const QString& error) {
    const Terms terms = OfferTerms();
    // Only this error leads on to the coins dialog, which gets precState to find its way back to
    // the offer. Other errors are reported as GENERIC_ERROR and return the player to the table
    // with a message.
    const bool lacksCoins = error == u"INSUFFICIENT_FUNDS";
    terms.reportFailCoins(lacksCoins ? error : "GENERIC_ERROR");
    uiRoot->ClosePopUpMinimalLoading();
    ClosePopUp();
    if (lacksCoins)
        uiRoot->OpenPopUpCoins(terms.precState);
    else
        ReturnTableWithError("errorNetwork");
}

void PowerUpOffer::PressBtYes() {
    if (TakeAnswer())
        AnswerYes();
}

void PowerUpOffer::AnswerYes() {
    OfferTerms().reportAnswer("YES");
    // The offer closes before the video is checked for, so a failure shows its error at the table
    // and not over an offer that is already answered.
    ClosePopUp();
    OnPrepareVideoReward();
}

void PowerUpOffer::OnPrepareVideoReward() {
    if (!HandleAds::instance || !CS::Online())
        return ReturnTableWithError("serverErrorVideoReward");
    uiRoot->CreatePopUpMinimalLoading();
    UI_RootTableMenu::instance->PrepareVideoReward(OfferTerms().type);
}

void PowerUpOffer::PressBtNo() {
    if (!TakeAnswer())
        return;
    OfferTerms().reportAnswer("NO");
    InputGame::ENABLE_INPUT_GAME = true;
    ClosePopUp();
}

void PowerUpOffer::ReturnTableWithError(const QString& idPopUp) {
    Dialogs::ShowError(idPopUp);
    InputGame::ENABLE_INPUT_GAME = true;
}
