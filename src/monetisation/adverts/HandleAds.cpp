#include "monetisation/adverts/HandleAds.h"

void HandleAds::Initialize() {}
void HandleAds::CheckShowSplashInterstital() {}
void HandleAds::CheckShowEndGameInterstitial() {}
void HandleAds::ShowInterstitial() {}
void HandleAds::LoadVideoReward(const QString&) {}
void HandleAds::OnLoadBanner(const QString&) {}
void HandleAds::OnOpenInterstitial() {}
void HandleAds::OnCloseInterstitial() {}
void HandleAds::OnLoadVideoReward() {}
void HandleAds::OnOpenVideoReward() {}
void HandleAds::OnCloseVideoReward() {}
void HandleAds::OnFailedLoadVideoReward() {}
void HandleAds::OnFailedShowVideoReward() {}
void HandleAds::OnUserEarnedVideoReward() {}
void HandleAds::Awake() {
    engine::BecomeInstance(instance, this);
}
void HandleAds::Update() {}
void HandleAds::InitializeBanners() {}
void HandleAds::CheckLoadSplashInterstitial() {}
void HandleAds::CallbackTimerInterstitial() {}
void HandleAds::HandleShowBanner() {}
void HandleAds::HideBanners() {}
void HandleAds::SilenceMusic() {}
void HandleAds::RestoreMusic() {}
