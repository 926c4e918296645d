/*
 * Runs the advert schedule through one shared instance. Update picks the banner from the scene,
 * the switches and the orientation, while counters decide whose turn it is to see an interstitial.
 * The units report back here, and the reports become events for the screens. A full-screen advert
 * also holds the table and mutes the music from its opening until it closes or fails to show.
 */
#include "monetisation/adverts/HandleAds.h"

#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "foundation/Sound.h"
#include "foundation/TableGate.h"
#include "monetisation/adverts/Banner.h"
#include "monetisation/adverts/Interstitial.h"
#include "monetisation/adverts/VideoReward.h"
#include "platform/Services.h"

#include <cmath>

namespace {

constexpr auto kPortraitBanner = "bannerPortrait";
/// The screen diagonal, in inches, above which a device is a tablet.
constexpr double SIZE_DISPLAY_THRESHOLD = 6.6;

// Divides the diagonal in pixels by the density: 1200 x 1920 at 240 dots per inch is about 2264 /
// 240 = 9.4 inches, a tablet, and 1080 x 1920 at 440 is about 5.0, a phone. An unknown density of
// 0 counts as a phone and is never divided by.
bool IsTabletScreen() {
    const double dotsPerInch = platform::Services::Current().device.dotsPerInch;
    const QSize screen = engine::Screen::Current().Size();
    return dotsPerInch != 0 && std::hypot(screen.width(), screen.height()) / dotsPerInch > SIZE_DISPLAY_THRESHOLD;
}

bool AreAdvertsRemoved() {
    return !HandleAds::SHOW_ADS_NO_PURCHASE || CUser::FORCE_REMOVE_ADS != 0;
}

/// The first sessions after the installation neither get a splash interstitial nor count towards one.
bool DoesSessionCount() {
    // With INIT_SESSION_NO_SPLASH at 4, sessions 1 to 4 are passed over and session 5 is the first
    // that counts.
    return HandleAds::sessionFromInstallation > HandleAds::INIT_SESSION_NO_SPLASH;
}

} // namespace

void HandleAds::Awake() {
    if (!engine::BecomeInstance(instance, this))
        return;
    // Banner reports its loads under its object name, and OnLoadBanner compares that with this
    // same constant.
    bannerPortrait = engine::Create<Banner>(kPortraitBanner, this);
    bannerLandscape = engine::Create<Banner>("bannerLandscape", this);
    interstitial = engine::Create<Interstitial>("interstitial", this);
    videoReward = engine::Create<VideoReward>("videoReward", this);
}

void HandleAds::Initialize() {
    if (std::exchange(_isInited, true))
        return;
    // Must be known before the callback below runs, because InitializeBanners chooses the
    // landscape size by it.
    isTablet = IsTabletScreen();
    platform::Adverts& adverts = platform::Services::Current().adverts;
    adverts.Initialize({this, [this] {
                            InitializeBanners();
                            CheckLoadSplashInterstitial();
                        }});
    adverts.isApplicationMuted = true;
}

void HandleAds::InitializeBanners() {
    using platform::AdPosition;
    using platform::AdSize;
    const platform::Adverts& adverts = platform::Services::Current().adverts;
    bannerPortrait->Initialize(adverts.UnitId("ANDROID_ID_BANNER_PORTRAIT"), AdSize::Adaptive, AdPosition::Bottom);
    bannerLandscape->Initialize(adverts.UnitId("ANDROID_ID_BANNER_LANDSCAPE"),
                                isTablet ? AdSize::FullBanner : AdSize::Standard, AdPosition::Top);
}

// The banner is polled rather than driven by events, so a change of scene, switch or orientation
// takes effect at the next update. This relies on ShowBanner, HideBanner and DestroyBanner being
// cheap to repeat.
void HandleAds::Update() {
    HandleShowBanner();
}

void HandleAds::HandleShowBanner() {
    const QString scene = engine::ActiveScene();
    if (scene == Constants::INTRO_SCENE || scene == Constants::DISCLAIMER_SCENE)
        return;
    // The main menu drops the views altogether, whereas the switches below only hide them, so that
    // they can come back without being rebuilt.
    if (scene == Constants::MAIN_MENU_SCENE) {
        bannerPortrait->DestroyBanner();
        bannerLandscape->DestroyBanner();
    } else if (AreAdvertsRemoved() || !SHOW_ADS) {
        bannerPortrait->HideBanner();
        bannerLandscape->HideBanner();
    } else {
        const bool isLandscape = engine::Screen::Current().IsLandscape();
        (isLandscape ? bannerPortrait : bannerLandscape)->HideBanner();
        (isLandscape ? bannerLandscape : bannerPortrait)->ShowBanner();
    }
}

void HandleAds::CheckLoadSplashInterstitial() {
    if (!DoesSessionCount())
        return;
    counterSessionSplash = engine::Prefs().GetInt(KEY_COUNTER_SESSION_SPLASH);
    // Loads only in a session whose turn it is, by the same test as CheckShowSplashInterstital, so
    // the other sessions request nothing.
    if (counterSessionSplash >= RATE_INTERSTITIAL_SPLASH)
        interstitial->LoadInterstitial(true);
}

// With a rate of 6 the stored counter climbs from 0 to 6 over six counted sessions, and the
// seventh shows the advert and stores 0 again. The turn is used up even if no advert had loaded or
// adverts are off.
void HandleAds::CheckShowSplashInterstital() {
    if (!DoesSessionCount())
        return;
    counterSessionSplash = engine::Prefs().GetInt(KEY_COUNTER_SESSION_SPLASH);
    if (counterSessionSplash < RATE_INTERSTITIAL_SPLASH) {
        ++counterSessionSplash;
    } else {
        ShowInterstitial();
        counterSessionSplash = 0;
    }
    engine::Prefs().SetInt(KEY_COUNTER_SESSION_SPLASH, counterSessionSplash);
}

void HandleAds::CheckShowEndGameInterstitial() {
    const int rate = CUser::IS_PLAYER_OLD ? RATE_INTERSTITIAL_ENDGAME_OLD_PLAYER : RATE_INTERSTITIAL_ENDGAME_NEW_PLAYER;
    // The counter is raised before the test, so a rate of 0 gives each game a turn, and a rate of
    // 2 gives it to the third game after two without.
    if (++counterInterstitialEndGame <= rate)
        return;
    counterInterstitialEndGame = 0;
    // The counter has already been reset, so a turn that falls within the waiting time is lost,
    // not postponed. The flag comes back only through CallbackTimerInterstitial,
    // TIMER_INTERSTITIAL_ENDGAME after the last turn that was taken.
    if (!std::exchange(flagTimerInterstitialEndGame, false))
        return;
    Invoke("CallbackTimerInterstitial", TIMER_INTERSTITIAL_ENDGAME, &HandleAds::CallbackTimerInterstitial);
    ShowInterstitial();
}

void HandleAds::CallbackTimerInterstitial() {
    flagTimerInterstitialEndGame = true;
}

void HandleAds::ShowInterstitial() {
    if (REMOTE_SHOW_ADS && !AreAdvertsRemoved())
        interstitial->ShowInterstitial();
}

void HandleAds::LoadVideoReward(const QString& typeReward) {
    videoReward->LoadVideoReward(typeReward);
}

void HandleAds::OnLoadBanner(const QString& nameBanner) {
    if (nameBanner == kPortraitBanner)
        OnEventLoadBanner(nameBanner);
}

void HandleAds::OnOpenInterstitial() {
    BeginFullScreenAdvert();
    OnEventOpenInterstitial();
}

void HandleAds::OnCloseInterstitial() {
    // The table and the music are released first, so that listeners to the close event find the
    // game running again.
    EndFullScreenAdvert();
    interstitial->DestroyInterstitial();
    OnEventCloseInterstitial();
}

void HandleAds::OnLoadVideoReward() {
    // Listeners hear of the load before the video is shown, and so before any report of its
    // opening.
    OnEventLoadVideoReward();
    videoReward->Show();
}

void HandleAds::OnOpenVideoReward() {
    BeginFullScreenAdvert();
    OnEventOpenVideoReward();
}

void HandleAds::OnCloseVideoReward() {
    EndFullScreenAdvert();
    OnEventCloseVideoReward();
}

void HandleAds::OnFailedLoadVideoReward() {
    OnEventFailedLoadVideoReward();
}

void HandleAds::OnFailedShowVideoReward() {
    // Lifts the hold and the mute here as well, since a failed show need not be followed by a
    // close.
    EndFullScreenAdvert();
    OnEventFailedShowVideoReward();
}

void HandleAds::OnUserEarnedVideoReward() {
    OnEventUserEarnedVideoReward();
}

/// The music is muted rather than turned down, so that it keeps its own volume through the advert: the theme's, or that
/// of whatever starts or fades in behind it. The player hears it at that volume again once the advert has gone.
void HandleAds::BeginFullScreenAdvert() {
    TableGate::Take(this, TableGate::Hold::Advert);
    Sound::MuteMain(true);
}

void HandleAds::EndFullScreenAdvert() {
    TableGate::Release(this, TableGate::Hold::Advert);
    Sound::MuteMain(false);
}
