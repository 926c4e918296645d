// Decides which identity the player signs in with, runs that road, and ends the login phase with the account details.
// It also refreshes the account, links identities, repeats a lost sign-in and signs out. Every operation ends in one of
// its events or callbacks.
#pragma once

#include "backend/data/BackendRequestData.h"
#include "backend/login/Profiles.h"
#include "engine/Event.h"

class HandleLogin {
public:
    HandleLogin() = delete;

    // What OnNetworkError carries.
    static constexpr auto ERROR_SERVER_NOT_AVAILABLE = "server_not_available";
    static constexpr auto ERROR_SERVER_NOT_AUTHENTICATED = "server_not_authenticated";
    static constexpr auto ERROR_SERVER_NOT_ACCOUNT_DETAILS = "server_not_account_details";
    static constexpr auto ERROR_LOGIN_AUTOMATIC_FB = "error_login_automatic_fb";
    static constexpr auto ERROR_LOGIN_APPLE = "error_login_apple";

    /// The login phase ended with an account: (isAuthenticated, the details, newPlayer).
    static inline engine::Event<bool, const AccountDetailsResponse&, bool> OnEndLoginPhase;
    /// The login phase failed.
    static inline engine::Event<const QString&> OnNetworkError;
    /// A refresh succeeded, and CUser::ACCOUNT_DETAILS holds its reply.
    static inline engine::Event<> OnSuccessAccountDetail;
    static inline engine::Event<> OnFailAccountDetail;
    static inline engine::Event<> OnSuccesAddAccountFB;
    static inline engine::Event<> OnFailAddAccountFB;
    /// The account details carried the inbox.
    static inline engine::Event<const QList<BackendDataPtr>&> OnLoadMessages;

    using SuccesAddApple = engine::Callback<>;
    using FailAddApple = engine::Callback<>;

    /// Restores the two signed-in flags from the preferences.
    static void InitialStateLogin();
    /// Starts the login phase, now or as soon as the backend is available.
    static void InitializeSession();
    /// Runs the road that the signed-in flags call for.
    static void Initialize(bool isConnected = false);
    static void CheckForDeviceAuthentication();
    static void DeviceAuthentication();

    /// With `autologin` this is a step of the login phase; without, a refresh.
    static void DoAccountDetailsRequest(bool autologin, bool isDurable, bool isNewPlayer, bool checkMessages,
                                        bool showSkins);

    // With `autologin` these sign in; without, they link the identity to the player, or switch to its account.
    static void FB_OnlineAuthentication(const std::optional<SocialProfile>& profileFB, const QString& fbAccessToken,
                                        bool autologin, bool forceCreate);
    static void AppleAuthentication(const std::optional<AppleProfile>& profile, const QString& AccessToken,
                                    bool forceCreate, bool autologin, const SuccesAddApple& success = {},
                                    const FailAddApple& failed = {});

    /// Repeats the last authentication, every four seconds until it succeeds.
    static void SilentReAuth();
    /// Unlinks the social-network and Apple identities and ends the session.
    static void LogOut();

    /// Whether the device signed in to a new account although this installation had one: its id was lost, and the
    /// player is to be told once, with TakeLostProfile.
    static bool HasLostProfile();
    static void TakeLostProfile();

    /// Ends the welcome gift's offer, which lasts from the sign-up that made the account new over any number of runs.
    static void TakeWelcomeGift();

    static QString PlatformValue() { return "AND"; }
    static QString DeviceOS();
    /// Gives the client an anonymous id made from the first 32 characters of the device's, unless it has one.
    static void CheckDeviceStoredInfo(const QString& deviceID);

private:
    static void OnSuccesDeviceAuth(const AuthenticationResponse& response);
    static void OnFailDeviceAuth(const AuthenticationResponse& response);
    static void RequestLoginDetails(bool isNewPlayer);
    static void AcceptAccountDetails(const AccountDetailsResponse& response, bool checkMessages);
    static void EndLoginPhase(const AccountDetailsResponse& response, bool isNewPlayer);
    /// Sends the event that carries an older account over, when the reply names one.
    static bool SyncLegacyPlayer(const AuthenticationResponse& response,
                                 const engine::Callback<const LogEventResponse&>& onReply = {});

    static void StartFacebookRoad();
    static void StopListeningToFacebook();
    static void CallbackSuccessAuthFacebookLogin(const SocialProfile& profileFB, const QString& accessToken);
    static void CallbackFailAuthFacebookLogin();
    /// Leaves the login phase to the main menu's second attempt, which asks again.
    static void CallbackCanceledAuthfacebookLogin();
    static void OnFacebookAuthFailed(bool autologin, bool refused);

    static void StartAppleRoad();
    static void OnSuccessAppleLogin(const AppleProfile& profile);
    static void OnFailedAppleLogin(const QString& errorMessage);
    static void OnAppleAuthFailed(bool autologin, bool refused);

    /// Ends a login on an identity that the server has refused: the link is dropped, so that the main menu's second
    /// attempt signs the device in instead.
    static void DropRefusedLink(bool& linkFlag);

    // The last accepted sign-in of each kind, for SilentReAuth. Never stored.
    static inline std::optional<BackendRequestData> scriptDataDA;
    static inline std::optional<BackendRequestData> scriptDataFB;
    static inline std::optional<BackendRequestData> scriptDataAP;
    static inline QString cacheFBid;
    static inline QString cacheFBAccessToken;
    static inline QString cacheAPid;
    static inline QString cacheAPAccessToken;
};
