// The choice of road, the device road and the account details. The providers' roads are in HandleLoginProviders.cpp.
#include "backend/login/HandleLogin.h"

#include "backend/CswRequests.h"
#include "backend/connection/BackendInstance.h"
#include "backend/connection/RealTimeManager.h"
#include "backend/login/AuthenticationData.h"
#include "backend/services/OnlineServices.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/menus/UI_RootMainMenu.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "platform/Services.h"

namespace {

constexpr auto kLoginCompletedKey = "firstTime";
/// The server calls a player new only once. This holds the user id from then until the welcome gift's popup has closed,
/// which it does once the pick's report is in the durable queue, so that neither a lost account reply nor a game that
/// ends while the cards are still face down loses the gift.
constexpr auto kNewPlayerKey = "pendingNewPlayer";
/// The user id of the account that the installation lost, until the player has been told.
constexpr auto kLostProfileKey = "lostProfile";

/// A new account for a new id, on a device whose preferences name another account, means that the device's id was
/// lost. A server that does not know a good id (another server, or one that lost its data) is no such loss.
void NoteLostProfile(const QString& newUserId) {
    const QString known = engine::Prefs().GetString(UserLocalData::KEY_USER_ID);
    if (known.isEmpty() || known == newUserId || !platform::Services::Current().installationId.IsNew())
        return;
    engine::LogWarning(
        QString("The device signed in to a new account, %1, in place of its own, %2").arg(newUserId, known));
    engine::Prefs().SetString(kLostProfileKey, known);
}

void ReadWelcomeGifts(const CswData& scriptData) {
    Constants::COINS_WELCOME_1 = scriptData.IntOr("coinsWelcome_1", Constants::COINS_WELCOME_1);
    Constants::COINS_WELCOME_2 = scriptData.IntOr("coinsWelcome_2", Constants::COINS_WELCOME_2);
    Constants::COINS_WELCOME_3 = scriptData.IntOr("coinsWelcome_3", Constants::COINS_WELCOME_3);
}

} // namespace

void HandleLogin::InitialStateLogin() {
    CGlobals::LOGGEDFB = engine::Prefs().GetInt("Is_LoggedFB") == 1;
    CGlobals::LOGGEDAPL = engine::Prefs().GetInt("Is_LoggedApple") == 1;
}

void HandleLogin::InitializeSession() {
    if (CS::Available())
        Initialize();
    else
        CS::OnlineAvailable.AddOnce(engine::ProcessOwner(), &Initialize);
}

void HandleLogin::Initialize(bool /*isConnected*/) {
    CGlobals::FIRST_TIME = !engine::Prefs().HasKey(kLoginCompletedKey);
    if (CGlobals::FIRST_TIME) {
        UI_RootMainMenu::SHOW_SELECT_SKIN = true;
        UserLocalData::CreateLocalProfile();
        CheckForDeviceAuthentication();
    } else if (CGlobals::LOGGEDFB) {
        StartFacebookRoad();
    } else if (CGlobals::LOGGEDAPL) {
        StartAppleRoad();
    } else {
        CheckForDeviceAuthentication();
    }
}

void HandleLogin::CheckForDeviceAuthentication() {
    if (!CS::Available())
        OnNetworkError(ERROR_SERVER_NOT_AVAILABLE);
    else if (CS::Authenticated())
        RequestLoginDetails(/*isNewPlayer=*/false);
    else
        DeviceAuthentication();
}

// The cases that raise nothing leave the login phase to the main menu's second attempt, and then to its last wait.
void HandleLogin::DeviceAuthentication() {
    if (!CS::Available())
        return;
    platform::InstallationId& installationId = platform::Services::Current().installationId;
    if (!installationId.IsKnown())
        return installationId.WhenKnown({engine::ProcessOwner(), &DeviceAuthentication});
    if (installationId.Value() == platform::InstallationId::kUnsupported)
        return;

    scriptDataDA = AuthenticationData::ForDevice();
    CS::BACKEND->DeviceAuthenticationRequest(*scriptDataDA, &OnSuccesDeviceAuth, &OnFailDeviceAuth);
}

void HandleLogin::OnSuccesDeviceAuth(const AuthenticationResponse& response) {
    const CswData scriptData = ScriptDataOf(response);
    ReadWelcomeGifts(scriptData);

    const bool isNewPlayer = response.NewPlayer().value_or(false);
    if (isNewPlayer) {
        const QString userId = response.BaseData()->GetString("userId");
        NoteLostProfile(userId);
        engine::Prefs().SetString(kNewPlayerKey, userId);
        if (scriptData.BooleanOr("invitationReward", false))
            HandleAnalytics::StartGameFromDeepLink();
    }

    const auto afterSync = [isNewPlayer](const LogEventResponse& sync) {
        if (!sync.HasErrors())
            RequestLoginDetails(isNewPlayer);
    };
    if (!SyncLegacyPlayer(response, {engine::ProcessOwner(), afterSync}))
        RequestLoginDetails(isNewPlayer);
}

bool HandleLogin::HasLostProfile() {
    return engine::Prefs().HasKey(kLostProfileKey);
}

void HandleLogin::TakeLostProfile() {
    engine::Prefs().DeleteKey(kLostProfileKey);
}

void HandleLogin::OnFailDeviceAuth(const AuthenticationResponse& /*response*/) {
    OnNetworkError(ERROR_SERVER_NOT_AUTHENTICATED);
}

bool HandleLogin::SyncLegacyPlayer(const AuthenticationResponse& response,
                                   const engine::Callback<const LogEventResponse&>& onReply) {
    const CswData scriptData = ScriptDataOf(response);
    if (!scriptData.ContainsKey("legacyPlayerId"))
        return false;
    CswLogEventRequest()
        .SetEventKey("SyncPlayerRuntimeData")
        .SetEventAttribute("legacyPlayerId", scriptData.GetString("legacyPlayerId"))
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .Send(engine::ProcessOwner(), onReply);
    return true;
}

void HandleLogin::RequestLoginDetails(bool isNewPlayer) {
    DoAccountDetailsRequest(/*autologin=*/true, /*isDurable=*/false, isNewPlayer, /*checkMessages=*/true,
                            /*showSkins=*/true);
}

void HandleLogin::DoAccountDetailsRequest(bool autologin, bool /*isDurable*/, bool isNewPlayer, bool checkMessages,
                                          bool showSkins) {
    const auto onReply = [=](const AccountDetailsResponse& response) {
        // A screen that refreshes the account waits for an answer; the login phase has a second attempt of its own.
        if (autologin && ErrorsOf(response).ContainsKey(BackendComponents::kNoReplyCode))
            return;
        if (!CUser::IsCompleteAccount(CswAccountDetailsResponse(response)))
            return autologin ? OnNetworkError(ERROR_SERVER_NOT_ACCOUNT_DETAILS) : OnFailAccountDetail();
        AcceptAccountDetails(response, checkMessages);
        if (autologin)
            EndLoginPhase(response, isNewPlayer);
        else
            OnSuccessAccountDetail();
    };
    CswAccountDetailsRequest()
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SetScriptData({{"platf", PlatformValue()},
                        {"version", QString::number(Constants::VERSION_INT)},
                        {"lang", Lang::LanguagePrefix},
                        {"localTime", engine::LocalNow().toString(u"yyyy-MM-dd'T'HH:mm:ss")},
                        {"getMessages", checkMessages},
                        {"showSkins", showSkins}})
        .SendOrFail(engine::ProcessOwner(), onReply);
}

void HandleLogin::AcceptAccountDetails(const AccountDetailsResponse& response, bool checkMessages) {
    CUser::ACCOUNT_DETAILS = std::make_shared<CswAccountDetailsResponse>(response);
    RealTimeManager::BackendStarted = true;
    UserLocalData::SaveLoginState();

    const CswData scriptData = ScriptDataOf(response);
    if (checkMessages && scriptData.ContainsKey("messages")) {
        // A list that cannot be read goes on as one absent message, which the inbox reports.
        OnLoadMessages(scriptData.GetDataList("messages").value_or(QList<BackendDataPtr>{nullptr}));
    }
    if (scriptData.GetInt("pendingMigration") == 1)
        OnlineServices::instance->Event_Profile_Migration(0);
}

void HandleLogin::EndLoginPhase(const AccountDetailsResponse& response, bool isNewPlayer) {
    engine::Preferences& prefs = engine::Prefs();
    const bool isGiftDue = prefs.GetString(kNewPlayerKey) == response.UserId();
    OnEndLoginPhase(true, response, isNewPlayer || isGiftDue);
    // Another account signed in: the gift belonged to one that this device no longer uses.
    if (!isGiftDue && prefs.HasKey(kLoginCompletedKey))
        prefs.DeleteKey(kNewPlayerKey);
}

void HandleLogin::TakeWelcomeGift() {
    if (!engine::Prefs().HasKey(kNewPlayerKey))
        return;
    engine::Prefs().DeleteKey(kNewPlayerKey);
    // At once rather than at the end of the frame: the report is queued already, and a second pick must not follow it.
    engine::Prefs().Save();
}

QString HandleLogin::DeviceOS() {
#if defined(Q_OS_ANDROID)
    return "ANDROID";
#elif defined(Q_OS_IOS)
    return "IOS";
#elif defined(Q_OS_TVOS)
    return "TVOS";
#elif defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return "WINDOWS";
#elif defined(Q_OS_WASM)
    return "WEBGL";
#elif defined(Q_OS_LINUX)
    return "LINUX";
#else
    return "UNKNOWN";
#endif
}

void HandleLogin::CheckDeviceStoredInfo(const QString& deviceID) {
    QString& anonymousId = BackendDefaults::client().anonymousId;
    if (!anonymousId.isEmpty())
        return;
    QStringList groups;
    qsizetype start = 0;
    for (const int length : {8, 4, 4, 4, 12})
        groups.append(deviceID.mid(std::exchange(start, start + length), length));
    anonymousId = groups.join(u'-');
}
