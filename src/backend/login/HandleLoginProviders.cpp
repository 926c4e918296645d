// HandleLogin's social-network and Apple roads, the silent re-authentication and the sign-out.
#include "backend/CS.h"
#include "backend/connection/BackendInstance.h"
#include "backend/connection/RealTimeManager.h"
#include "backend/login/AuthenticationData.h"
#include "backend/login/HandleAppleSignIn.h"
#include "backend/login/HandleFacebook.h"
#include "backend/login/HandleLogin.h"
#include "backend/requests/Responses.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/UserLocalData.h"
#include "platform/backend/BackendClient.h"
#include "social/profile/ProfileMenu.h"

namespace {

// RetryReAuth passes it to both delays, so real-time traffic and the next sign-in attempt are put
// off by the same time.
constexpr double kReAuthRetrySeconds = 4;

// Takes the flag by reference, so one helper serves both LOGGEDFB and LOGGEDAPL. The flag is set
// before the save, because SaveLoginState is handed no value and must find the new one in place.
void SaveLink(bool& linkFlag, bool linked) {
    linkFlag = linked;
    UserLocalData::SaveLoginState();
}

/// Logs the failure, and tells `onFailed` whether the server refused the identity.
BackendInstance::OnAuth FailureHandler(std::function<void(bool refused)> onFailed) {
    // The callback is moved into the returned handler, which may run long after the function that
    // built it has returned.
    return [onFailed = std::move(onFailed)](const AuthenticationResponse& failure) {
        engine::LogWarning(failure.JSONString());
        onFailed(BackendInstance::IsRefusal(failure));
    };
}

// Builds the success handler that the three branches of SilentReAuth share; they differ only in
// the log line. Setting BackendStarted undoes what RetryReAuth did after an earlier failure.
BackendInstance::OnAuth ReAuthHandler(const QString& logLine) {
    return [logLine](const AuthenticationResponse&) {
        engine::LogInfo(logLine);
        RealTimeManager::BackendStarted = true;
    };
}

// Schedules one more attempt, not a series: the repetition comes from SilentReAuth calling this
// again each time it fails.
void RetryReAuth() {
    RealTimeManager::BackendStarted = false;
    RealTimeManager::DelayEnableRTT(kReAuthRetrySeconds);
    RealTimeManager::DelayReAuth(kReAuthRetrySeconds);
}

} // namespace

void HandleLogin::StartFacebookRoad() {
    if (!CS::Available())
        return OnNetworkError(ERROR_SERVER_NOT_AVAILABLE);
    // A live session with an unexpired token needs no login dialog. Passing no profile makes
    // FB_OnlineAuthentication take the id from that session.
    if (HandleFacebook::isFBLoggedIn() && !HandleFacebook::IsExpireAccessToken()) {
        return FB_OnlineAuthentication(std::nullopt, HandleFacebook::GetCurrentAccessToken(), /*autologin=*/true,
                                       /*forceCreate=*/true);
    }
    // The listeners are added before DoLoginFB, so that an outcome reported at once still finds
    // them.
    HandleFacebook::OnSuccessAuthFacebookLogin.Add(engine::ProcessOwner(), &CallbackSuccessAuthFacebookLogin);
    HandleFacebook::OnFailAuthFacebookLogin.Add(engine::ProcessOwner(), &CallbackFailAuthFacebookLogin);
    HandleFacebook::OnCanceledAuthFacebookLogin.Add(engine::ProcessOwner(), &CallbackCanceledAuthfacebookLogin);
    HandleFacebook::instance->DoLoginFB();
}

// Each of the three callbacks calls this first and removes all three listeners, whichever one
// fired. Otherwise the two that did not fire would stay registered and answer a later login that
// this road did not start.
void HandleLogin::StopListeningToFacebook() {
    HandleFacebook::OnSuccessAuthFacebookLogin.Remove(engine::ProcessOwner(), &CallbackSuccessAuthFacebookLogin);
    HandleFacebook::OnFailAuthFacebookLogin.Remove(engine::ProcessOwner(), &CallbackFailAuthFacebookLogin);
    HandleFacebook::OnCanceledAuthFacebookLogin.Remove(engine::ProcessOwner(), &CallbackCanceledAuthfacebookLogin);
}

void HandleLogin::CallbackSuccessAuthFacebookLogin(const SocialProfile& profileFB, const QString& accessToken) {
    StopListeningToFacebook();
    FB_OnlineAuthentication(profileFB, accessToken, /*autologin=*/true, /*forceCreate=*/true);
}

void HandleLogin::CallbackFailAuthFacebookLogin() {
    StopListeningToFacebook();
    OnNetworkError(ERROR_LOGIN_AUTOMATIC_FB);
}

// Raises no event and leaves LOGGEDFB as it is, so the flag still calls for this road at the next
// attempt.
void HandleLogin::CallbackCanceledAuthfacebookLogin() {
    StopListeningToFacebook();
}

void HandleLogin::FB_OnlineAuthentication(const std::optional<SocialProfile>& profileFB, const QString& fbAccessToken,
                                          bool autologin, bool forceCreate) {
    // Being offline is not a refusal: during the login phase it ends in OnNetworkError, and the
    // Facebook session and the link are kept.
    if (!CS::Available())
        return OnFacebookAuthFailed(autologin, /*refused=*/false);
    // USER_ID_FB is refreshed only when no profile is given; with a profile the id is read from it
    // and this field is not touched here.
    if (!profileFB)
        CUser::USER_ID_FB = HandleFacebook::GetCurrentAccessId();
    const QString socialId = profileFB ? profileFB->value("id") : CUser::USER_ID_FB;
    // An empty id can never be authenticated, so it counts as a refusal and, in the login phase,
    // drops the link instead of reporting a network error.
    if (socialId.isEmpty())
        return OnFacebookAuthFailed(autologin, /*refused=*/true);

    const BackendRequestData scriptData = AuthenticationData::ForFacebook(socialId, profileFB);
    // Captures by value, since the reply arrives after this method has returned. The request is
    // cached only here, on success, so SilentReAuth never repeats one that the server did not
    // accept.
    const auto onAuth = [=](const AuthenticationResponse& response) {
        scriptDataFB = scriptData;
        cacheFBid = socialId;
        cacheFBAccessToken = fbAccessToken;
        SyncLegacyPlayer(response);
        // In the login phase the flag is not written and control goes on to the account details;
        // only linking sets and saves it.
        if (autologin)
            return RequestLoginDetails(/*isNewPlayer=*/false);
        SaveLink(CGlobals::LOGGEDFB, true);
        OnSuccesAddAccountFB();
    };
    // Binding `autologin` leaves `refused` as the one open argument, which is what FailureHandler
    // supplies.
    CS::BACKEND->FacebookConnectRequest(socialId, fbAccessToken, scriptData, forceCreate, onAuth,
                                        FailureHandler(std::bind_front(&OnFacebookAuthFailed, autologin)));
}

// With autologin and no refusal, only the network error is raised. With autologin and a refusal,
// Facebook is logged out, the failure event is raised and the link is dropped. Without autologin,
// the logout and the event happen whatever `refused` says, and the saved flag stays.
void HandleLogin::OnFacebookAuthFailed(bool autologin, bool refused) {
    if (autologin && !refused)
        return OnNetworkError(ERROR_SERVER_NOT_AVAILABLE);
    HandleFacebook::LogOutFB();
    OnFailAddAccountFB();
    if (autologin)
        DropRefusedLink(CGlobals::LOGGEDFB);
}

void HandleLogin::StartAppleRoad() {
    HandleAppleSignIn::instance->Inizialize({engine::ProcessOwner(), &OnSuccessAppleLogin},
                                            {engine::ProcessOwner(), &OnFailedAppleLogin}, /*startLogin=*/true);
}

void HandleLogin::OnSuccessAppleLogin(const AppleProfile& profile) {
    AppleAuthentication(profile, profile.Value("token").toString(), /*forceCreate=*/true, /*autologin=*/true);
}

void HandleLogin::OnFailedAppleLogin(const QString& /*errorMessage*/) {
    OnNetworkError(ERROR_LOGIN_APPLE);
}

// Takes `forceCreate` before `autologin`, the reverse of FB_OnlineAuthentication. Both are bool,
// so swapped arguments would compile without complaint.
void HandleLogin::AppleAuthentication(const std::optional<AppleProfile>& profile, const QString& AccessToken,
                                      bool forceCreate, bool autologin, const SuccesAddApple& success,
                                      const FailAddApple& failed) {
    // Every failure, local or from the server, passes through here, so the shared handling is done
    // before the caller's own callback runs.
    const auto onFailed = [=](bool refused) {
        OnAppleAuthFailed(autologin, refused);
        failed();
    };
    if (!CS::Available())
        return onFailed(/*refused=*/false);
    // A missing profile yields an empty id and leaves by the same exit as an empty one, which is
    // why `*profile` can be dereferenced below.
    const QString appleId = profile ? profile->Value("id").toString() : QString();
    if (appleId.isEmpty())
        return onFailed(/*refused=*/true);

    const BackendRequestData scriptData = AuthenticationData::ForApple(*profile, AccessToken);
    const auto onAuth = [=](const AuthenticationResponse& response) {
        scriptDataAP = scriptData;
        cacheAPid = appleId;
        cacheAPAccessToken = AccessToken;
        SyncLegacyPlayer(response);
        // The exchange clears the stored menu pointer before it is used, so a later sign-in does
        // not touch the same menu again.
        if (ProfileMenu* menu = std::exchange(HandleAppleSignIn::GO_ProfileMenu, nullptr))
            menu->HideLoginButtons();
        // Unlike the Facebook road, this saves the link in both modes, and does so before the
        // account details are requested.
        SaveLink(CGlobals::LOGGEDAPL, true);
        if (autologin)
            RequestLoginDetails(/*isNewPlayer=*/false);
        else
            success();
    };
    CS::BACKEND->AppleConnectRequest(appleId, AccessToken, scriptData, forceCreate, onAuth, FailureHandler(onFailed));
}

void HandleLogin::OnAppleAuthFailed(bool autologin, bool refused) {
    if (autologin && !refused)
        return OnNetworkError(ERROR_SERVER_NOT_AVAILABLE);
    HandleAppleSignIn::ForgetUser();
    if (autologin)
        DropRefusedLink(CGlobals::LOGGEDAPL);
}

// Clears only the flag it is given; the other provider's link stays. The user data is reset for a
// refused Apple link too, despite the name of the method called.
void HandleLogin::DropRefusedLink(bool& linkFlag) {
    SaveLink(linkFlag, false);
    CUser::ResetUserOnLogoutFacebook();
}

void HandleLogin::SilentReAuth() {
    if (!CS::Available()) {
        RetryReAuth();
        return OnNetworkError(ERROR_SERVER_NOT_AVAILABLE);
    }
    // A refusal and a missing reply are treated alike: both lead to another attempt.
    const auto onFail = [](const AuthenticationResponse&) { RetryReAuth(); };
    // A provider is used only when its flag is set and a sign-in was cached during this run. With
    // LOGGEDFB true, scriptDataFB empty and LOGGEDAPL false, the device is signed in instead.
    // Facebook wins when both qualify.
    if (CGlobals::LOGGEDFB && scriptDataFB) {
        CS::BACKEND->FacebookConnectRequest(cacheFBid, cacheFBAccessToken, *scriptDataFB, /*forceCreate=*/false,
                                            ReAuthHandler("Auth Facebook ristabilita."), onFail);
    } else if (CGlobals::LOGGEDAPL && scriptDataAP) {
        CS::BACKEND->AppleConnectRequest(cacheAPid, cacheAPAccessToken, *scriptDataAP, /*forceCreate=*/false,
                                         ReAuthHandler("Auth Apple ristabilita."), onFail);
    } else {
        CS::BACKEND->DeviceAuthenticationRequest(scriptDataDA ? *scriptDataDA : AuthenticationData::ForDevice(),
                                                 ReAuthHandler("Auth device ristabilita."), onFail);
    }
}

void HandleLogin::LogOut() {
    using Kind = platform::Identity::Kind;
    // The ids are read from the providers, so both identities must be detached before LogOutFB and
    // ForgetUser end those sessions. Facebook is judged by its live session, Apple by the saved
    // flag.
    if (HandleFacebook::isFBLoggedIn())
        BackendDefaults::client().Detach({Kind::Social, HandleFacebook::GetCurrentAccessId()});
    if (CGlobals::LOGGEDAPL)
        BackendDefaults::client().Detach({Kind::Apple, HandleAppleSignIn::GetCurrentUserId()});

    RealTimeManager::StopWatching();
    CUser::ACCOUNT_DETAILS = nullptr;
    HandleFacebook::LogOutFB();
    HandleAppleSignIn::ForgetUser();
    CS::Reset();

    // Both flags are cleared before a single save, where SaveLink would write twice. SilentReAuth
    // tests them first, so from here it takes the device branch.
    CGlobals::LOGGEDAPL = false;
    CGlobals::LOGGEDFB = false;
    UserLocalData::SaveLoginState();
    CUser::ResetUserOnLogoutFacebook();
}
