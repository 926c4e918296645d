/*
 * Runs Sign in with Apple from the first check to the caller's success or failure slot. A stored
 * user id leads to a credential check and, when authorized, to the profile kept in protected
 * storage; without an id a quick login is tried, then the full sign-in. A fresh credential is
 * stored before it is reported. A revocation bypasses the slots and restarts the session through
 * HandleLogin.
 */
#include "backend/login/HandleAppleSignIn.h"

#include "backend/data/BackendJson.h"
#include "backend/data/BackendObject.h"
#include "backend/login/HandleLogin.h"
#include "engine/Preferences.h"
#include "foundation/CGlobals.h"
#include "platform/Services.h"

namespace {

platform::AppleSignIn& Apple() {
    return platform::Services::Current().apple;
}

platform::ProtectedStorage& Storage() {
    return platform::Services::Current().storage;
}

QString Describe(const platform::AppleSignIn::Error& error) {
    return error.code + " " + error.text;
}

std::optional<AppleProfile> StoredProfile() {
    constexpr auto key = HandleAppleSignIn::AppleUserPayload;
    // Earlier versions kept it in the plain preferences.
    if (engine::Prefs().HasKey(key)) {
        // Written to the new place before the old copy is deleted, so that an interruption between
        // the two leaves a copy to move on the next read.
        Storage().Write(key, engine::Prefs().GetString(key));
        engine::Prefs().DeleteKey(key);
    }
    const auto payload = BackendComponents::BackendObject::FromJson(Storage().Read(key));
    return payload ? std::optional(payload->BaseData()) : std::nullopt;
}

// Reads and parses the stored profile anew on each call. A missing profile or member gives an
// invalid variant, which turns into empty text.
QString StoredText(const QString& member) {
    return StoredProfile().value_or(AppleProfile()).Value(member).toString();
}

} // namespace

bool HandleAppleSignIn::AppleSignInSupported() {
    return Apple().IsSupported();
}

// Reads the flag that HandleLogin::InitialStateLogin restores from the preferences; Apple is not
// asked.
bool HandleAppleSignIn::isLogged() {
    return CGlobals::LOGGEDAPL;
}

QString HandleAppleSignIn::GetCurrentUserId() {
    return StoredText("id");
}

QString HandleAppleSignIn::GetCurrentAccessToken() {
    return StoredText("token");
}

void HandleAppleSignIn::ForgetUser() {
    engine::Prefs().DeleteKey(AppleUserIdKey);
    // The plain copy must go too, or StoredProfile would move it back into the protected storage
    // and revive the forgotten user.
    engine::Prefs().DeleteKey(AppleUserPayload);
    Storage().Remove(AppleUserPayload);
}

void HandleAppleSignIn::Inizialize(engine::Callback<const AppleProfile&> success,
                                   engine::Callback<const QString&> failed, bool startLogin) {
    // Set before a sign-in starts. A reply goes to whatever the slots hold when it arrives, so a
    // second call here also redirects a reply still on its way.
    OnSuccessAppleLogin = std::move(success);
    OnFailAppleLogin = std::move(failed);
    Apple().Revoked.Add(this, [this] {
        if (isLogged())
            RevokedLoginForSignInWithApple();
    });
    if (startLogin)
        InitializeAppleLogin();
}

// Where Sign in with Apple is missing, or the account has moved, nothing is reported: the login is left to the main
// menu's second attempt, and then to its last wait.
void HandleAppleSignIn::InitializeAppleLogin() {
    if (!AppleSignInSupported())
        return;
    if (engine::Prefs().HasKey(AppleUserIdKey))
        CheckCredentialStatusForUserId(engine::Prefs().GetString(AppleUserIdKey));
    else
        AttemptQuickLogin();
}

void HandleAppleSignIn::CheckCredentialStatusForUserId(const QString& appleUserId) {
    const auto onState = [this, appleUserId](const std::variant<Sdk::CredentialState, Sdk::Error>& result) {
        if (const auto* error = std::get_if<Sdk::Error>(&result))
            return ErrorLoginForSignInWithApple("Error while trying to get credential state " + Describe(*error));
        switch (std::get<Sdk::CredentialState>(result)) {
        case Sdk::CredentialState::Authorized:
            // The state reply carries no credential, so LoginSuccess falls back on the stored
            // profile.
            return LoginSuccess(appleUserId, std::nullopt);
        case Sdk::CredentialState::Revoked:
        case Sdk::CredentialState::NotFound:
            return RevokedLoginForSignInWithApple();
        case Sdk::CredentialState::Transferred:
            return;
        }
    };
    Apple().GetCredentialState(appleUserId, {this, onState});
}

// A failed quick login is not reported: it leads to the full sign-in, whose own error is the one
// that the caller gets.
void HandleAppleSignIn::AttemptQuickLogin() {
    const auto onResult = [this](const std::variant<Sdk::Credential, Sdk::Error>& result) {
        if (const auto* credential = std::get_if<Sdk::Credential>(&result))
            LoginSuccess(credential->userId, *credential);
        else
            SignInWithApple();
    };
    Apple().QuickLogin({this, onResult});
}

void HandleAppleSignIn::SignInWithApple() {
    const auto onResult = [this](const std::variant<Sdk::Credential, Sdk::Error>& result) {
        if (const auto* credential = std::get_if<Sdk::Credential>(&result))
            LoginSuccess(credential->userId, *credential);
        else
            ErrorLoginForSignInWithApple("Sign in with Apple failed " + Describe(std::get<Sdk::Error>(result)));
    };
    Apple().LogIn({this, onResult});
}

void HandleAppleSignIn::LoginSuccess(const QString& appleUserId, const std::optional<Sdk::Credential>& credential) {
    if (!credential)
        return LoginWithStoredProfile();
    const AppleProfile profile{{"id", appleUserId},
                               {"email", credential->email ? *credential->email : QVariant()},
                               {"name", credential->fullName},
                               {"token", credential->identityToken},
                               {"authcode", credential->authorizationCode}};
    // The id makes the next login start with the credential check, and the payload supplies its
    // profile. Both are written before the slot runs, so that its receiver can already use
    // GetCurrentUserId and GetCurrentAccessToken.
    engine::Prefs().SetString(AppleUserIdKey, appleUserId);
    Storage().Write(AppleUserPayload, BackendComponents::BackendJson::To(profile));
    OnSuccessAppleLogin(profile);
}

void HandleAppleSignIn::LoginWithStoredProfile() {
    // The token in this profile is the one saved at the last sign-in that brought a credential;
    // the check does not renew it.
    if (const auto profile = StoredProfile())
        return OnSuccessAppleLogin(*profile);
    // Without its id the next login fetches a fresh profile, instead of failing the same way for good.
    ForgetUser();
    ErrorLoginForSignInWithApple("Invalid Apple profile.");
}

// HandleLogin::Initialize chooses its road from the login flags, so the logout has to come before
// the new session.
void HandleAppleSignIn::RevokedLoginForSignInWithApple() {
    HandleLogin::LogOut();
    HandleLogin::InitializeSession();
}
