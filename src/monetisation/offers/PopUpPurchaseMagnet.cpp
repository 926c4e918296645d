/*
 * Supplies the magnet's terms to PowerUpOffer, which handles the answers. On top of that it writes
 * a message with the magnet's duration and, when the dialog starts to close, clears the flag that
 * HandleMagnetic keeps for an open offer.
 */
#include "monetisation/offers/PopUpPurchaseMagnet.h"

#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "monetisation/adverts/VideoReward.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "rules/powerups/HandleMagnetic.h"

PowerUpOffer::Terms PopUpPurchaseMagnet::OfferTerms() const {
    return {
        .titleKey = "OFFER_MAGNET_TITLE",
        .type = VideoReward::MAGNETIC,
        .goodsTag = "MAGNET",
        .reason = "Magnet Use",
        .precState = PrecState::MAGNET,
        .priceCoins = Constants::PRICE_COINS_MAGNET,
        .reportAnswer = &HandleAnalytics::PressPopUpPurchaseMagnet,
        .reportPressCoins = &HandleAnalytics::PressPopUpPurchaseMagnetCoins,
        .reportFailCoins = &HandleAnalytics::FailPurchseMagnetCoins,
    };
}

void PopUpPurchaseMagnet::InitLabelsLangauge() {
    constexpr int kHoursPerDay = 24;
    PowerUpOffer::InitLabelsLangauge();
    // The setting counts days and the message hours, so a value of 2 is shown as 48.
    const QString hours = Util::ConvertCoinsIntToString(Constants::MAGNETIC_DAY_PURCHASE.toInt() * kHoursPerDay);
    // Written after the base's labels, which leave the message to the derived offer.
    panel->message.SetText(Lang::_L("MESSAGE_POP_UP_MAGNET", LMarker{"[%n]", hours}));
}

/// However the offer ends, the magnet button has to work again.
void PopUpPurchaseMagnet::OnCloseStart() {
    PowerUpOffer::OnCloseStart();
    HandleMagnetic::isPopUpOpen = false;
}
