/*
 * Keeps the placement of one banner and builds its view from it only when the banner is first
 * shown. Hiding merely deactivates the view, while destroying drops it, so that the next showing
 * builds a new one from the stored values. A load reaches HandleAds through OnAdLoaded, with the
 * banner's object name.
 */
#include "monetisation/adverts/Banner.h"

#include "foundation/CUser.h"
#include "monetisation/adverts/HandleAds.h"
#include "platform/adverts/BannerView.h"

void Banner::Initialize(const QString& adUnitId, platform::AdSize size, platform::AdPosition position) {
    if (bannerView)
        return;
    AD_UNIT_ID = adUnitId;
    AD_SIZE = size;
    AD_POSITION = position;
}

void Banner::Initialize(const QString& adUnitId, platform::AdSize size, int x, int y) {
    if (bannerView)
        return;
    Initialize(adUnitId, size, AD_POSITION);
    X_POS = x;
    Y_POS = y;
}

void Banner::ShowBanner() {
    // HandleAds calls this from its Update, so without this return each pass would request another
    // advert.
    if (bannerView && isOnScreen)
        return;
    isOnScreen = true;
    if (bannerView)
        bannerView->SetActive(true);
    else
        BuildView();
    LoadBanner();
}

void Banner::BuildView() {
    bannerView = platform::BannerView::Create(AD_UNIT_ID, AD_SIZE);
    // Y_POS alone decides: while it is kNoPosition the named edge counts, otherwise both
    // coordinates do.
    if (Y_POS == kNoPosition)
        SetPosition(AD_POSITION);
    else
        SetPosition(X_POS, Y_POS);
    bannerView->OnAdLoaded.Add(this, &Banner::OnAdLoaded);
}

void Banner::HideBanner() {
    // Clearing the flag lets the next ShowBanner get past its early return and ask for a fresh
    // advert.
    if (bannerView && std::exchange(isOnScreen, false))
        bannerView->SetActive(false);
}

void Banner::DestroyBanner() {
    if (!bannerView)
        return;
    // The listener goes while bannerView is still set, as RemoveListener does nothing without it.
    RemoveListener();
    isOnScreen = false;
    std::exchange(bannerView, nullptr)->Destroy();
}

void Banner::LoadBanner() {
    const bool mayAsk = HandleAds::REMOTE_SHOW_ADS && HandleAds::SHOW_ADS_NO_PURCHASE && CUser::IS_PLAYER_OLD &&
                        CUser::FORCE_REMOVE_ADS != 1;
    if (bannerView && mayAsk)
        bannerView->LoadAd();
}

void Banner::SetPosition(int x, int y) {
    if (bannerView)
        bannerView->SetPosition(x, y);
}

void Banner::SetPosition(platform::AdPosition position) {
    if (bannerView)
        bannerView->SetPosition(position);
}

void Banner::RemoveListener() {
    if (bannerView)
        bannerView->OnAdLoaded.Remove(this);
}

void Banner::OnAdLoaded() {
    heightBanner = bannerView->HeightInPixels();
    if (HandleAds::instance)
        HandleAds::instance->OnLoadBanner(objectName());
}
