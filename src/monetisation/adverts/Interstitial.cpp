/*
 * Takes one full-screen advert from loading through waiting and opening to its close. The flags
 * isLoading, isLoaded and isOpen mark these stages, and while one of them is set no other advert
 * can be requested. Opening and closing are passed to HandleAds, which destroys the advert on
 * close.
 */
#include "monetisation/adverts/Interstitial.h"

#include "engine/Random.h"
#include "monetisation/adverts/HandleAds.h"
#include "platform/Services.h"
#include "platform/adverts/FullScreenAd.h"

using platform::FullScreenAd;

namespace {

QString ChooseUnitId(bool isSplash) {
    const platform::Adverts& adverts = platform::Services::Current().adverts;
    const QString unit = isSplash ? "ANDROID_ID_INTERSTITIAL_SPLASH" : "ANDROID_ID_INTERSTITIAL_ENDGAME";
    // PERC_SPLIT_AD_MANAGER at 30 sends the draws from 1 to 30 to the alternative unit, and at 0
    // no draw qualifies.
    const bool takesAlternative = engine::RandomInt(1, 100) <= HandleAds::PERC_SPLIT_AD_MANAGER;
    return takesAlternative ? adverts.UnitId(unit + "_ADMANAGER", {}) : adverts.UnitId(unit);
}

} // namespace

void Interstitial::LoadInterstitial(bool isSplash) {
    // Replacing an open advert would lose its close, and with it the music and the table.
    if (isLoaded || isLoading || isOpen)
        return;
    isLoading = true;
    // Clears away an advert left over from a failed load, which stays in place until now.
    DestroyInterstitial();
    interstitial =
        engine::Create<FullScreenAd>("advert", this, FullScreenAd::Kind::Interstitial, ChooseUnitId(isSplash));
    interstitial->OnAdLoaded.Add(this, &Interstitial::OnAdLoaded);
    // Only the flag is cleared; there is no retry, and the next LoadInterstitial starts over.
    interstitial->OnAdFailedToLoad.Add(this, [this] { isLoading = false; });
    interstitial->OnAdOpening.Add(this, &Interstitial::OnAdOpening);
    interstitial->OnAdClosed.Add(this, &Interstitial::OnAdClosed);
    interstitial->LoadAd();
}

void Interstitial::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded())
        interstitial->Show();
}

void Interstitial::DestroyInterstitial() {
    // Has to come before the pointer is emptied, because RemoveListener works through it.
    RemoveListener();
    if (interstitial)
        std::exchange(interstitial, nullptr)->Destroy();
}

void Interstitial::RemoveListener() {
    if (interstitial)
        interstitial->RemoveListener(this);
}

void Interstitial::OnAdLoaded() {
    isLoaded = true;
    isLoading = false;
}

void Interstitial::OnAdOpening() {
    if (HandleAds::instance)
        HandleAds::instance->OnOpenInterstitial();
    isLoaded = false;
    isOpen = true;
}

void Interstitial::OnAdClosed() {
    if (HandleAds::instance)
        HandleAds::instance->OnCloseInterstitial();
    isOpen = false;
}
