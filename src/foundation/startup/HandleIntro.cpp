/*
 * Prepares the game during the intro in two strands that do not wait for each other. Awake sets
 * the version, language and session count and sends off two service calls, while Start sets the
 * timer that leads to the main menu. The replies go to static functions that write static fields
 * of other classes, so they need no living scene object. The remote settings build on the language
 * and on the session count, which is why Awake settles both before it fetches.
 */
#include "foundation/startup/HandleIntro.h"

#include "backend/services/DeepLinkManager.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/Util.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/promotions/BannerAutopromo.h"
#include "platform/Services.h"

#include <algorithm>
#include <limits>

using platform::RemoteConfig;

namespace {

// An Italian player gets "BANNER_AUTOPROMO_IT" and "BANNER_AUTOPROMO_IT_GAME", anyone else the
// same keys without "_IT". Both values fall back to the same standard.
void ApplyPromotions(const RemoteConfig& values) {
    const bool isItalian = Lang::LanguagePrefix == "it";
    const QString key = isItalian ? "BANNER_AUTOPROMO_IT" : "BANNER_AUTOPROMO";
    const QString standard = isItalian ? "VINDRA" : "TAMBERLO";
    BannerAutopromo::VALUE_REMOTE_SETTINGS = values.GetString(key, standard);
    BannerAutopromo::VALUE_REMOTE_SETTINGS_GAME = values.GetString(key + "_GAME", standard);
    CGlobals::UpdateDatePromoVarenzo(values.GetJson("DATE_PROMO_VARENZO", "{}"));
}

void ApplyAdvertPolicy(const RemoteConfig& values) {
    HandleAds::RATE_INTERSTITIAL_SPLASH = values.GetInt("RATE_INTERSTITIAL_SPLASH", 2);
    HandleAds::INIT_SESSION_NO_SPLASH = values.GetInt("INIT_SESSION_NO_SPLASH", 4);
    HandleAds::REMOTE_SHOW_ADS = values.GetBool("REMOTE_SHOW_ADS", true);
    HandleAds::TIMER_INTERSTITIAL_ENDGAME = values.GetFloat("TIMER_INTERSTITIAL_ENDGAME", 30);
    HandleAds::RATE_INTERSTITIAL_ENDGAME_OLD_PLAYER = values.GetInt("RATE_INTERSTITIAL_ENDGAME_OLD_PLAYER", 1);
    HandleAds::RATE_INTERSTITIAL_ENDGAME_NEW_PLAYER = values.GetInt("RATE_INTERSTITIAL_ENDGAME_NEW_PLAYER", 10);
}

} // namespace

void HandleIntro::Awake() {
    // The services' answers are welcome even after this scene has gone.
    platform::Services& services = platform::Services::Current();
    // Cleared before the check starts, so that an answer that comes at once is not overwritten.
    Constants::FIREBASE_READY = false;
    services.push.CheckDependencies({engine::ProcessOwner(), &OnDependenciesChecked});

    Constants::VERSION_INT = Util::ConvertVersionToInt(Constants::VERSION);
    Util::EnsureAspectRatio();
    Lang::Init();
    SetSessionData();

    // The handler is added before the fetch, so that no reply can come too early for it.
    services.remoteConfig.FetchCompleted.Add(engine::ProcessOwner(), &ApplyRemoteSettings);
    services.remoteConfig.Fetch(services.settings.remoteConfigEnvironment);

    // Both keys are written, even for a player who came with one, because HandleDisclaimerScene
    // goes straight on only when it finds the two.
    UserLocalData::SaveBool(UserLocalData::KEY_DISCLAIMER_SHOWED, true);
    UserLocalData::SaveBool(UserLocalData::KEY_MIGRATION_SHOWED, true);
}

void HandleIntro::Start() {
    CGlobals::IS_START_LOADING_COMPLETE = true;
    Invoke("LoadMainMenuScene", waitLoad, &HandleIntro::LoadMainMenuScene);
}

// On any other status the flag stays false and the deep link event is not added.
void HandleIntro::OnDependenciesChecked(int status) {
    if (status != platform::Push::kAvailable)
        return engine::LogError(QString("Could not resolve all Firebase dependencies: %1").arg(status));
    Constants::FIREBASE_READY = true;
    engine::LogInfo("FIREBASE READY");
    DeepLinkManager::AddEventDynamicLink();
}

void HandleIntro::SetSessionData() {
    const char* key = UserLocalData::KEY_SESSION_FROM_INSTALLATION;
    // A count out of its range can only come from a damaged file; the count then starts again, or stays at its end.
    const int earlier = std::clamp(engine::Prefs().GetInt(key, 0), 0, std::numeric_limits<int>::max() - 1);
    // The clamp ends one below the maximum, so this addition cannot overflow: a stored 2147483647
    // is cut to 2147483646 and comes back as 2147483647.
    HandleAds::sessionFromInstallation = earlier + 1;
    engine::Prefs().SetInt(key, HandleAds::sessionFromInstallation);
}

void HandleIntro::ApplyRemoteSettings(RemoteConfig::Origin origin) {
    // Stands in for the service when the reply is not from the remote side. It is empty, so each
    // Get returns its default.
    const RemoteConfig onlyDefaults{QJsonObject()};
    const RemoteConfig& values =
        origin == RemoteConfig::Origin::Remote ? platform::Services::Current().remoteConfig : onlyDefaults;
    // A cached reply leaves the promotion and advert fields as they are.
    if (origin != RemoteConfig::Origin::Cached) {
        ApplyPromotions(values);
        ApplyAdvertPolicy(values);
    }
    const int threshold = values.GetInt("THRESHOLD_OLD_PLAYER", CUser::kDefaultOldPlayerThreshold);
    // The comparison is strict: with a threshold of 10, the tenth session still counts as a new
    // player's and the eleventh as an old one's.
    CUser::IS_PLAYER_OLD = HandleAds::sessionFromInstallation > threshold;
    if (HandleAds::instance)
        HandleAds::instance->Initialize();
}

// If the flag is down when the timer fires, the same wait starts again, so the test repeats until
// the flag is up.
void HandleIntro::LoadMainMenuScene() {
    if (CGlobals::IS_START_LOADING_COMPLETE)
        engine::LoadScene(Constants::MAIN_MENU_SCENE);
    else
        Invoke("LoadMainMenuScene", waitLoad, &HandleIntro::LoadMainMenuScene);
}
