// Sign in with Apple, for the login and for the profile's link. It keeps the signed-in user on the device, reports
// through two slots that belong to whoever called Inizialize last, and signs out when the credentials are revoked.
#pragma once

#include "backend/login/Profiles.h"
#include "engine/Object.h"
#include "platform/signin/AppleSignIn.h"

class ProfileMenu;

class HandleAppleSignIn : public engine::Object {
public:
    static inline engine::Ref<HandleAppleSignIn> instance;
    /// The profile screen whose buttons are to be hidden once a link succeeds.
    static inline engine::Ref<ProfileMenu> GO_ProfileMenu;

    static constexpr auto AppleUserIdKey = "AppleUserId";        ///< In the preferences.
    static constexpr auto AppleUserPayload = "AppleUserPayload"; ///< In the protected storage.

    static bool AppleSignInSupported();
    static bool isLogged();
    // Empty without a stored profile.
    static QString GetCurrentUserId();
    static QString GetCurrentAccessToken();
    /// Removes the stored user id and profile.
    static void ForgetUser();

    /// Replaces the two slots. With `startLogin` it also signs in, asking the player only if it must.
    void Inizialize(engine::Callback<const AppleProfile&> success, engine::Callback<const QString&> failed,
                    bool startLogin);
    void SignInWithAppleButtonPressed() { SignInWithApple(); }

private:
    using Sdk = platform::AppleSignIn;

    void Awake() override { engine::BecomeInstance(instance, this); }

    void InitializeAppleLogin();
    void CheckCredentialStatusForUserId(const QString& appleUserId);
    void AttemptQuickLogin();
    void SignInWithApple();
    /// Without a credential, the profile is the one that the last sign-in stored.
    void LoginSuccess(const QString& appleUserId, const std::optional<Sdk::Credential>& credential);
    void LoginWithStoredProfile();
    void RevokedLoginForSignInWithApple();
    void ErrorLoginForSignInWithApple(const QString& message) { OnFailAppleLogin(message); }

    static inline engine::Callback<const AppleProfile&> OnSuccessAppleLogin;
    static inline engine::Callback<const QString&> OnFailAppleLogin;
};
