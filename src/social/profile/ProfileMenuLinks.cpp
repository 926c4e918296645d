// Linking the account to the social network or to Apple, and undoing it. Either may leave the player signed in to
// another account, so each ends by fetching the account again.
#include "social/profile/ProfileMenu.h"

#include "backend/CS.h"
#include "backend/login/HandleAppleSignIn.h"
#include "backend/login/HandleFacebook.h"
#include "backend/login/HandleLogin.h"
#include "foundation/Avatars.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"

namespace {

/// Lets the server detach the identity before the device signs in.
constexpr double kNewLoginDelay = 3;
// Counted from the notice in FinishLinkChange. UpdateData runs after 1 second and UpdateFields
// half a second later, so the fields are redrawn about 1.5 seconds after the notice.
constexpr double kUpdateDataDelay = 1;
constexpr double kUpdateFieldsDelay = 0.5;

// Either the game's own flag or the Facebook handler's state is enough to count as linked.
bool IsSocialLinked() {
    return CGlobals::LOGGEDFB || HandleFacebook::isFBLoggedIn();
}

// The key serves both as the dialog's id and as the key of its text.
void ConfirmUnlink(const QString& key, const engine::Callback<>& onYes) {
    Dialogs::Confirm(key, Lang::_L("ATTENTION"), Lang::_L(key), onYes);
}

} // namespace

// Either link hides the Facebook button and shows the one unlink button. With Apple alone, for
// example, the account reads as linked, the unlink button shows, and the social thumbnail and the
// Apple button are hidden.
void ProfileMenu::ShowLinkButtons() const {
    const bool isLinked = IsSocialLinked() || CGlobals::LOGGEDAPL;
    textAccount.SetText(Lang::_L(isLinked ? "PROFILE_LINKED" : "PROFILE_NOT_LINKED"));
    GO_AddFb.SetActive(!isLinked);
    GO_LogoutFb.SetActive(isLinked);
    GO_AvatarFB->SetActive(IsSocialLinked() && !CGlobals::LOGGEDAPL);
    GO_AddAppleSignIn.SetActive(HandleAppleSignIn::AppleSignInSupported() && !CGlobals::LOGGEDAPL &&
                                !HandleFacebook::isFBLoggedIn());
}

void ProfileMenu::HideLoginButtons() const {
    GO_AddFb.SetActive(false);
    GO_LogoutFb.SetActive(false);
    GO_AvatarFB->SetActive(false);
}

// After true the loading dialog is open, and each way out of the caller's flow has to close it.
// After false the error has been shown and the caller just returns.
bool ProfileMenu::BeginLinkChange() const {
    if (!CS::Online()) {
        Dialogs::ShowError("PopUpNetworkError");
        return false;
    }
    uiRoot->OpenPopUpConnection();
    return true;
}

void ProfileMenu::FailLinkChange(const QString& errorKey) const {
    uiRoot->ClosePopUpLoading();
    Dialogs::ShowError(errorKey, errorKey);
}

// Common end of linking and unlinking, entered with the loading dialog still open. The notice
// waits for the account details, so it appears only after they have arrived. If the fetch fails,
// the dialog closes without a notice.
void ProfileMenu::FinishLinkChange(const QString& titleKey, const QString& messageKey) {
    const auto announce = [this, titleKey, messageKey] {
        Invoke("UpdateData", kUpdateDataDelay, &ProfileMenu::UpdateData);
        uiRoot->ClosePopUpLoading();
        Dialogs::ShowNotice(messageKey, Lang::_L(titleKey), Lang::_L(messageKey));
        ShowLinkButtons();
    };
    ForgetPick();
    uiRoot->UpdateAndParseUserDetails(/*checkMessages=*/true);
    OneShot(this, Waiting::Silently)
        .On(HandleLogin::OnSuccessAccountDetail, announce)
        .On(HandleLogin::OnFailAccountDetail, [this] { uiRoot->ClosePopUpLoading(); });
}

void ProfileMenu::PressBtAddFacebook() {
    Dialogs::Confirm("PopUpConfirmAddFacebook", Lang::_L("CONFIRM_ADD_FACEBOOK_TITLE"),
                     Lang::_L("CONFIRM_ADD_FACEBOOK"), {this, &ProfileMenu::DoAddFacebook});
}

// First of two stages. The sign-in only yields a profile and a token, and
// CallbackSuccessAuthFacebookLogin then adds them to the account. Failing or cancelling closes the
// loading dialog here, while success leaves it open for the second stage.
void ProfileMenu::DoAddFacebook() {
    if (IsSocialLinked())
        return Dialogs::ShowNotice("PopUpAlreadyFacebook", Lang::_L("FACEBOOK_ALREADY_ADDED_TITLE"),
                                   Lang::_L("FACEBOOK_ALREADY_ADDED"));
    if (!BeginLinkChange())
        return;
    // A sign-in that cannot start raises nothing, which would leave the spinner turning.
    if (!HandleFacebook::IsReady())
        return CallbackFailAddFB();
    OneShot(this, Waiting::Silently)
        .On(HandleFacebook::OnSuccessAuthFacebookLogin, &ProfileMenu::CallbackSuccessAuthFacebookLogin)
        .On(HandleFacebook::OnFailAuthFacebookLogin, &ProfileMenu::CallbackFailAddFB)
        .On(HandleFacebook::OnCanceledAuthFacebookLogin, [this] { uiRoot->ClosePopUpLoading(); });
    uiRoot->handleFacebook->DoLoginFB();
}

void ProfileMenu::CallbackSuccessAuthFacebookLogin(const SocialProfile& profile, const QString& accessToken) {
    // Subscribed before the request, so that even an immediate answer finds its handler.
    OneShot(this, Waiting::Silently)
        .On(HandleLogin::OnSuccesAddAccountFB, &ProfileMenu::CallbackSuccessAddFB)
        .On(HandleLogin::OnFailAddAccountFB, &ProfileMenu::CallbackFailAddFB);
    HandleLogin::FB_OnlineAuthentication(profile, accessToken, /*autologin=*/false, /*forceCreate=*/false);
}

void ProfileMenu::PressBtAppleSignIn() {
    Dialogs::Confirm("PopUpConfirmAddApple", Lang::_L("CONFIRM_ADD_APPLE_TITLE"), Lang::_L("CONFIRM_ADD_APPLE"),
                     {this, &ProfileMenu::DoLoginApple});
}

void ProfileMenu::DoLoginApple() {
    if (CGlobals::LOGGEDAPL)
        return Dialogs::ShowNotice("PopUpAlreadyApple", Lang::_L("APPLE_ALREADY_ADDED_TITLE"),
                                   Lang::_L("APPLE_ALREADY_ADDED"));
    if (!BeginLinkChange())
        return;
    // Taken only now: right after an unlink the two slots are still those of the login.
    HandleAppleSignIn::instance->Inizialize({this, &ProfileMenu::OnSuccessAppleLogin},
                                            {this, &ProfileMenu::CallbackFailedAddApple}, /*startLogin=*/false);
    // The call above only installs the callbacks, as startLogin is false. The sign-in itself
    // starts here.
    HandleAppleSignIn::instance->SignInWithAppleButtonPressed();
}

void ProfileMenu::OnSuccessAppleLogin(const AppleProfile& profile) {
    HandleAppleSignIn::GO_ProfileMenu = this;
    HandleLogin::AppleAuthentication(profile, profile.Value("token").toString(), /*forceCreate=*/false,
                                     /*autologin=*/false, {this, &ProfileMenu::CallbackSuccessAddApple},
                                     {this, &ProfileMenu::CallbackFailedAddApple});
}

// The same button undoes both links. The social link is tested first, so it decides the question
// if both are set, but either yes ends in Unlink.
void ProfileMenu::PressBtLogoutFB() {
    if (IsSocialLinked())
        ConfirmUnlink("FACEBOOK_LOGOUT_ALERT", {this, &ProfileMenu::DoLogoutFacebook});
    else if (CGlobals::LOGGEDAPL)
        ConfirmUnlink("APPLE_LOGOUT_ALERT", {this, &ProfileMenu::DoLogoutApple});
    else
        Dialogs::ShowError("NO_LINK_FACEBOOK", "NO_LINK_FACEBOOK");
}

// Logs out now and signs in again after the delay. The loading dialog stays open across the gap,
// until FinishLinkChange or the network error closes it.
void ProfileMenu::Unlink() {
    if (!BeginLinkChange())
        return;
    HandleLogin::LogOut();
    Invoke("DoLogin", kNewLoginDelay, &ProfileMenu::DoLogin);
    ShowLinkButtons();
    ForgetPick();
    GO_AvatarFB->imageAvatar.SetSprite(Avatars::Placeholder());
    // Without the picture the social avatar can no longer be picked. Clearing the id as well makes
    // a download still under way fail its comparison in FetchProfileImageForUserId, so the old
    // picture does not come back.
    CUser::IMAGE_FB = {};
    CUser::USER_ID_FB.clear();
}

// The handlers are in place before Initialize starts the login. The end of the login phase leads
// to FinishLinkChange, which fetches the account that the player now has.
void ProfileMenu::DoLogin() {
    OneShot(this, Waiting::Silently)
        .On(HandleLogin::OnEndLoginPhase, &ProfileMenu::CompleteLogin)
        .On(HandleLogin::OnNetworkError, [this] { FailLinkChange("NETWORK_ERROR"); });
    HandleLogin::Initialize(false);
}

/// A pick belongs to the account that it was made for.
void ProfileMenu::ForgetPick() {
    // Cleared first, since ShowSavedAvatar does nothing while a pick is set.
    newSelectedAvatar.clear();
    ShowSavedAvatar();
}

// Drops the flag picture kept from before the change and asks for the avatar of the current
// account. The fields follow after a short delay, while the country button is updated at once.
void ProfileMenu::UpdateData() {
    CGlobals::SPR_MY_FLAG = {};
    uiRoot->SetAvatarImage(CUser::AVATAR_NAME, true);
    Invoke("UpdateFields", kUpdateFieldsDelay, &ProfileMenu::UpdateFields);
    CheckChangeCountry();
}
