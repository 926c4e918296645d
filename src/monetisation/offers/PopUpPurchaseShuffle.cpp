/*
 * Supplies the shuffle's terms to PowerUpOffer, and turns the offer into a plain question when it
 * opened by itself and the player owns a shuffle. IsAutomatic and OffersOwnedShuffle decide this
 * afresh at each call, and the labels, reports and yes answer depend on them. In the owned case,
 * yes starts the table's shuffle directly instead of a video.
 */
#include "monetisation/offers/PopUpPurchaseShuffle.h"

#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "monetisation/adverts/VideoReward.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/powerups/ShuffleMode.h"
#include "table/input/InputGame.h"

PowerUpOffer::Terms PopUpPurchaseShuffle::OfferTerms() const {
    return {
        .titleKey = "OFFER_SHUFFLE_TITLE",
        .type = VideoReward::SHUFFLE,
        .goodsTag = "SHUFFLE",
        .reason = "Shuffle Use",
        .precState = PrecState::SHUFFLE,
        .priceCoins = Constants::PRICE_COINS_SHUFFLE,
        .reportAnswer =
            IsAutomatic() ? &HandleAnalytics::PressPopUpAutomaticShuffle : &HandleAnalytics::PressPopUpPurchaseShuffle,
        .reportPressCoins = IsAutomatic() ? &HandleAnalytics::PressPopUpAutomaticShuffleCoins
                                          : &HandleAnalytics::PressPopUpPurchaseShuffleCoins,
        .reportFailCoins = &HandleAnalytics::FailPurchseShuffleCoins,
    };
}

void PopUpPurchaseShuffle::InitLabelsLangauge() {
    PowerUpOffer::InitLabelsLangauge();
    if (!OffersOwnedShuffle())
        return panel->message.SetText(Lang::_L(IsAutomatic() ? "MSG_POP_UP_SHUFFLE_2" : "MSG_POP_UP_SHUFFLE_3"));
    panel->message.SetText(Lang::_L("MSG_POP_UP_SHUFFLE_1"));
    panel->btYes.SetText(Lang::_L("OFFER_USE_SHUFFLE"));
    panel->btYes.Set("picture", "Icons/shuffle");
}

void PopUpPurchaseShuffle::AnswerYes() {
    if (!OffersOwnedShuffle())
        return PowerUpOffer::AnswerYes();
    ClosePopUp();
    // The shuffle takes the table for itself; one that turns out to be impossible must not leave it switched off.
    InputGame::ENABLE_INPUT_GAME = true;
    GameManagerSolitaire::instance->shuffleMode->ButtonShuffle();
}

bool PopUpPurchaseShuffle::IsAutomatic() const {
    const bool* isAutomatic = DataRuntime<bool>();
    // The pointer is null when the dialog carries no bool; the offer then counts as one that the
    // player opened.
    return isAutomatic && *isAutomatic;
}

bool PopUpPurchaseShuffle::OffersOwnedShuffle() const {
    // Owning a shuffle matters only in the automatic case: a player with 2 of them who opened the
    // offer himself still gets the purchase message and the video answer.
    return IsAutomatic() && CUser::NUMBER_SHUFFLE.toInt() > 0;
}
