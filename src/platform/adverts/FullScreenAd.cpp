/*
 * Carries one advert from request to close: the answer to LoadAd sets isLoaded, Show spends it and
 * opens an AdvertSheet, and the sheet's closing raises the reward, if earned, and then OnAdClosed.
 */
#include "platform/adverts/FullScreenAd.h"

#include "platform/Services.h"
#include "platform/adverts/AdvertSheet.h"

namespace platform {

void FullScreenAd::LoadAd() {
    Services::Current().adverts.Request(unitId, {this, &FullScreenAd::OnAnswer});
}

void FullScreenAd::OnAnswer(bool hasAdvert) {
    isLoaded = hasAdvert;
    (hasAdvert ? OnAdLoaded : OnAdFailedToLoad)();
}

void FullScreenAd::Show() {
    // Cleared before anything else, so a second Show does nothing until another LoadAd succeeds.
    if (!std::exchange(isLoaded, false))
        return;
    const bool isVideo = kind == Kind::RewardedVideo;
    if (isVideo && Services::Current().adverts.simulatedFault == Adverts::Fault::FailsToShow)
        return Later(this, [this] { OnAdFailedToShow(); });
    AdvertSheet::Open(isVideo, {this, &FullScreenAd::OnSheetClosed});
    Later(this, [this] { OnAdOpening(); });
}

void FullScreenAd::OnSheetClosed(bool wasWatchedToEnd) {
    if (wasWatchedToEnd)
        OnUserEarnedReward(1, "Reward");
    OnAdClosed();
}

void FullScreenAd::RemoveListener(const QObject* listener) {
    // A new event must be added here, or its listeners stay subscribed; the reward has other
    // arguments and so stands apart.
    for (engine::Event<>* event : {&OnAdLoaded, &OnAdFailedToLoad, &OnAdOpening, &OnAdFailedToShow, &OnAdClosed})
        event->Remove(listener);
    OnUserEarnedReward.Remove(listener);
}

} // namespace platform
