/*
 * Decides whether a removal would add anything to the one that is running, and records a new one
 * once it is bought. The state is shared through the advert switch in HandleAds and the code in
 * CUser: Activate writes both, and RunningRemoval reads both.
 */
#include "monetisation/store/cards/AdsRemoval.h"

#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/Dialogs.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/store/Purchases.h"

namespace {

/// The code of a removal that has run out stays behind, so the switch decides.
const AdsRemoval* RunningRemoval() {
    if (HandleAds::SHOW_ADS_NO_PURCHASE)
        return nullptr;
    for (const AdsRemoval* removal : {&kRemovalForCoins, &kSubscriptionRemoval, &kTemporaryRemoval, &kPermanentRemoval})
        if (CUser::SHORTCODE_REMOVE_ADS_ACTIVE == removal->code)
            return removal;
    // A code that matches none of the four counts as no running removal.
    return nullptr;
}

} // namespace

bool AdsRemoval::AlertIfCovered() const {
    const AdsRemoval* running = RunningRemoval();
    // With rank 2 running, rank 1 is refused because 2 < 1 is false, while rank 3 may be bought.
    if (!running || running->rank < rank)
        return false;
    Dialogs::ShowError("alertPurchaseRemoveAds", QString("ALERT_") + running->code);
    return true;
}

void AdsRemoval::Activate() const {
    HandleAds::SHOW_ADS_NO_PURCHASE = false;
    CUser::SHORTCODE_REMOVE_ADS_ACTIVE = code;
    Purchases::ShowThanks("PurchaseRemoveAdsSuccess", Lang::_L(QString("SUCCESS_") + code));
}
