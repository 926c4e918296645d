#pragma once

#include "engine/Event.h"
#include "engine/Object.h"

class Banner;
class Interstitial;
class VideoReward;

/// Decides when adverts are shown: which banner is up, when an interstitial interrupts, and the rewarded videos that
/// screens ask for. It outlives scenes and owns the four advert units.
class HandleAds : public engine::Object {
public:
    static inline engine::Ref<HandleAds> instance;

    /// Off while a side menu or an end-of-game dialog covers the table.
    static inline bool SHOW_ADS = true;
    /// Off while the player has bought the adverts away. Rewarded videos ignore every switch.
    static inline bool SHOW_ADS_NO_PURCHASE = true;

    // Set by the remote configuration. A rate is the number of turns that pass without an advert before one has it.
    static inline bool REMOTE_SHOW_ADS = true;
    static inline int RATE_INTERSTITIAL_SPLASH = 6;
    static inline int INIT_SESSION_NO_SPLASH = 4;
    static inline float TIMER_INTERSTITIAL_ENDGAME = 30;
    static inline int RATE_INTERSTITIAL_ENDGAME_OLD_PLAYER = 0;
    static inline int RATE_INTERSTITIAL_ENDGAME_NEW_PLAYER = 0;
    /// The percentage of interstitials that come from the alternative units.
    static inline int PERC_SPLIT_AD_MANAGER = 0;

    static inline int sessionFromInstallation = 0;
    static inline int counterSessionSplash = 0;
    static inline int counterInterstitialEndGame = 0;
    static inline bool flagTimerInterstitialEndGame = true;
    static inline bool isTablet = false;

    static constexpr const char* KEY_SESSION_FROM_INSTALLATION = "sessionFromInstallation";
    static constexpr const char* KEY_COUNTER_SESSION_SPLASH = "counterSessionSplash";

    static inline engine::Event<> OnEventOpenInterstitial;
    static inline engine::Event<> OnEventCloseInterstitial;
    // A screen that offers a video listens to these through RewardedVideo.
    static inline engine::Event<> OnEventLoadVideoReward;
    static inline engine::Event<> OnEventFailedLoadVideoReward;
    static inline engine::Event<> OnEventFailedShowVideoReward;
    static inline engine::Event<> OnEventOpenVideoReward;
    static inline engine::Event<> OnEventCloseVideoReward;
    static inline engine::Event<> OnEventUserEarnedVideoReward;
    /// Only for the portrait banner, with its name.
    static inline engine::Event<const QString&> OnEventLoadBanner;

    /// Starts the advert network; later calls do nothing.
    void Initialize();

    /// Counts this session, and shows the splash interstitial if its turn has come.
    void CheckShowSplashInterstital();
    /// Counts a game that ended or was left, and shows an interstitial if its turn has come.
    void CheckShowEndGameInterstitial();
    /// Shows the loaded interstitial, unless adverts are off.
    void ShowInterstitial();
    /// Loads a video of one of VideoReward's types and shows it as soon as it is there.
    void LoadVideoReward(const QString& typeReward);

    // The reports of the units.
    void OnLoadBanner(const QString& nameBanner);
    void OnOpenInterstitial();
    void OnCloseInterstitial();
    void OnLoadVideoReward();
    void OnOpenVideoReward();
    void OnCloseVideoReward();
    void OnFailedLoadVideoReward();
    void OnFailedShowVideoReward();
    void OnUserEarnedVideoReward();

    engine::Ref<Banner> bannerPortrait;
    engine::Ref<Banner> bannerLandscape;
    engine::Ref<Interstitial> interstitial;
    engine::Ref<VideoReward> videoReward;

protected:
    void Awake() override;
    void Update() override;

private:
    static inline bool _isInited = false;

    void InitializeBanners();
    void CheckLoadSplashInterstitial();
    void CallbackTimerInterstitial();
    void HandleShowBanner();
    void BeginFullScreenAdvert();
    void EndFullScreenAdvert();
};
