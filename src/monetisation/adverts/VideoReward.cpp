/*
 * Requests one rewarded video at a time and relays each stage of it to HandleAds. Once the video
 * has loaded, the manager calls Show, so a request leads straight to the screen. The reward type
 * only selects the advert unit.
 */
#include "monetisation/adverts/VideoReward.h"

#include "monetisation/adverts/HandleAds.h"
#include "platform/Services.h"
#include "platform/adverts/FullScreenAd.h"

using platform::FullScreenAd;

namespace {

QString UnitIdOf(const QString& rewardType) {
    // Keyed by the values of the constants, so DAY_CHALLENGE is looked up as "ClearTimer". A type
    // without an entry gives an empty id, and UnitId is not asked; a new reward type therefore
    // needs a line here.
    static const QHash<QString, QString> units{
        {VideoReward::PIGGY_BANK, "ANDROID_ID_REWARD_PIGGY_BAMK"},
        {VideoReward::DAY_CHALLENGE, "ANDROID_ID_REWARD_CHALLENGE_DAY"},
        {VideoReward::MAGNETIC, "ANDROID_ID_REWARD_MAGNETIC"},
        {VideoReward::SHUFFLE, "ANDROID_ID_REWARD_SHUFFLE"},
        {VideoReward::EXTRA_COINS_SINGLE, "ANDROID_ID_REWARD_EXTRA_COINS_SINGLE"},
    };
    return units.contains(rewardType) ? platform::Services::Current().adverts.UnitId(units[rewardType]) : QString();
}

/// A handler that passes a report on to the manager, while there is one.
auto PassOn(void (HandleAds::*handler)()) {
    // The manager is looked up when the report arrives, not when the handler is added.
    return [handler] {
        if (HandleAds* manager = HandleAds::instance)
            (manager->*handler)();
    };
}

void LogReward(int amount, const QString& type) {
    engine::LogInfo(QString("HandleRewardedAdRewarded event received for %1 %2").arg(amount).arg(type));
}

} // namespace

void VideoReward::LoadVideoReward(const QString& rewardType) {
    // The old advert is silenced before it is destroyed and replaced, so nothing it reports later
    // can be taken for the new request.
    RemoveListener();
    if (rewardedAd)
        rewardedAd->Destroy();
    rewardedAd = engine::Create<FullScreenAd>("advert", this, FullScreenAd::Kind::RewardedVideo, UnitIdOf(rewardType));
    rewardedAd->OnAdLoaded.Add(this, PassOn(&HandleAds::OnLoadVideoReward));
    rewardedAd->OnAdFailedToLoad.Add(this, PassOn(&HandleAds::OnFailedLoadVideoReward));
    rewardedAd->OnAdOpening.Add(this, PassOn(&HandleAds::OnOpenVideoReward));
    rewardedAd->OnAdFailedToShow.Add(this, PassOn(&HandleAds::OnFailedShowVideoReward));
    // The reward has two listeners: one logs its amount and type, the other tells the manager only
    // that it was earned.
    rewardedAd->OnUserEarnedReward.Add(this, &LogReward);
    rewardedAd->OnUserEarnedReward.Add(this, PassOn(&HandleAds::OnUserEarnedVideoReward));
    rewardedAd->OnAdClosed.Add(this, PassOn(&HandleAds::OnCloseVideoReward));
    rewardedAd->LoadAd();
}

void VideoReward::Show() {
    if (rewardedAd && rewardedAd->IsLoaded())
        rewardedAd->Show();
}

void VideoReward::RemoveListener() {
    if (rewardedAd)
        rewardedAd->RemoveListener(this);
}
