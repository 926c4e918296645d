// What the profile shows, and the change of name.
#include "social/profile/ProfileMenu.h"

#include "backend/CswRequests.h"
#include "backend/login/HandleLogin.h"
#include "foundation/Avatars.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/UserLocalData.h"
#include "foundation/Util.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "themes/navigation/TopMenu.h"

namespace {

// Shared by the three dialogs that can follow a failed save.
constexpr auto kSaveErrorId = "PopUpErrorSaveChanges";

// Replaces the [%price] marker in a translated text. The question before a paid rename and the
// message about missing coins both take the price from the constant that
// OnSuccessSaveChangeUsername deducts.
QString WithRenamePrice(const QString& key) {
    return Lang::_L(key, LMarker{"[%price]", Util::InserThousandInToString(Constants::PRICE_CHANGE_USERNAME)});
}

void NoConfirmSaveUsername() {
    HandleAnalytics::PopUpSaveChangeUserName("No");
}

void ActioNoOpenPopUpCoins() {
    HandleAnalytics::PopUpSaveUsernameErrorCoins("No");
}

} // namespace

void ProfileMenu::Initialize() {
    Menu::Initialize();
    // The social thumbnail belongs to the layout and is set up once, without a picture.
    // ShowSocialPicture supplies one later, and until then PressBtAvatar_No_Premium ignores a
    // press on it.
    GO_AvatarFB->Initialize({.sprite = {},
                             .filename = kSocialAvatar,
                             .action = std::bind_front(&ProfileMenu::PressBtAvatar_No_Premium, this)});
    UI_Root::OnLoadAvatar.Add(this, &ProfileMenu::ShowSavedAvatar);
}

void ProfileMenu::OnEnable() {
    HideAvatarChoice();
    uiRoot->topMenu->backButton.SetInteractable(true);
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->ShowMenuButton(false);
    InitLabelsLangauge();
    // Must come before UpdateFields, because ShowSavedAvatar leaves the image alone while a pick
    // is set and the preview from the last visit would stay.
    newSelectedAvatar.clear();
    UpdateFields();
    // UpdateFields has already drawn what CUser holds, so the screen is filled while the server's
    // reply is on its way. SuccessAccountDetails draws it again afterwards.
    DoUserDetails(/*checkMessages=*/true);
    CheckChangeCountry();
    ShowLinkButtons();
}

// Going away drops a half-typed name and hides the chooser at once, without its closing animation.
void ProfileMenu::OnDisable() {
    HideAvatarChoice();
    ifNickName.SetText({});
}

void ProfileMenu::InitLabelsLangauge() {
    titleProfile.SetText(Lang::_L("CHANGE_YOUR_PROFILE"));
    labelNickname.SetText(Lang::_L("PROFILE_NICKNAME"));
    textSaveNickname.SetText(Lang::_L("SAVE_NICKNAME"));
    labelAccount.SetText(Lang::_L("PROFILE_ACCOUNT"));
    GO_AddFb.SetText(Lang::_L("CONNECT_FACEBOOK"));
    GO_AddAppleSignIn.SetText(Lang::_L("CONNECT_APPLE"));
    GO_LogoutFb.SetText(Lang::_L("DISCONNECT_FACEBOOK"));
    titleAvatar.SetText(Lang::_L("CHOOSE_YOUR_AVATAR"));
    textBanner.SetText(Lang::_L("TEXT_BANNER_AVATAR"));
    textButtonBanner.SetText(Lang::_L("BUTTON_BANNER_AVATAR"));
}

void ProfileMenu::UpdateFields() const {
    ShowSavedAvatar();
    SetMyFlag(CUser::COUNTRY);
    SetLabelCountry(CUser::COUNTRY);
    textDisplayName.SetText(CUser::DISPLAY_NAME);
    // The current name is only a placeholder, so the field's text stays empty until the player
    // types, and PressBtSave can tell that there is nothing to save.
    ifNickName.SetPlaceholder(CUser::DISPLAY_NAME);
}

/// A pick keeps its preview. There is no saved picture after a download that failed.
void ProfileMenu::ShowSavedAvatar() const {
    if (newSelectedAvatar.isEmpty())
        imgAvatar.SetSprite(CUser::AVATAR ? CUser::AVATAR : Avatars::Placeholder());
}

void ProfileMenu::SetMyFlag(const QString& country) const {
    UI_Root::SetTextureFlags(country, imgFlag);
}

void ProfileMenu::SetLabelCountry(const QString& key) const {
    // The lookup takes the code in lower case and the label shows the result in capitals: "FR" is
    // looked up as "fr".
    labelCountry.SetText(Lang::_Country(key.toLower()).toUpper());
}

// Only the value 1 locks the country. It hides the pencil and disables the button together, and
// runs again after each successful fetch because the reply may change the flag.
void ProfileMenu::CheckChangeCountry() const {
    const bool canChange = CUser::COUNTRY_CHANGED != 1;
    imgMatitaCountry.SetActive(canChange);
    buttonChangeCountry.SetInteractable(canChange);
}

void ProfileMenu::DoUserDetails(bool checkMessages) {
    if (!CS::Online())
        return;
    // The root subscribes first, so CUser holds the reply by the time this screen hears of it.
    uiRoot->UpdateAndParseUserDetails(checkMessages);
    // The failure has no handler here, so the fields keep the values they already show.
    OneShot(this, Waiting::Silently)
        .On(HandleLogin::OnSuccessAccountDetail, &ProfileMenu::SuccessAccountDetails)
        .On(HandleLogin::OnFailAccountDetail);
}

void ProfileMenu::SuccessAccountDetails() const {
    UpdateFields();
    CheckChangeCountry();
}

void ProfileMenu::PressBtCountry() {
    GoTo(uiRoot->continentsMenu);
}

// Checks the connection, then the text, and only then asks. Nothing is sent from here: the request
// leaves from DoSaveChangesProfileUsername, after a yes.
void ProfileMenu::PressBtSave() {
    if (!CS::Online())
        return Dialogs::ShowError("errorSaveUsernameNoConnection", "ERROR_SAVE_PROFILE_CHANGE");
    if (ifNickName.GetText().isEmpty())
        return Dialogs::ShowError("PopUpUserNameEmpty", "ERROR_USERNAME_EMPTY");

    HandleAnalytics::ClickSaveChangeUserName();
    // USERNAME_CHANGED is 1 once a rename has been made. The first rename gets a question without
    // a price, and later ones name the cost.
    const QString question = CUser::USERNAME_CHANGED == 1 ? WithRenamePrice("MESSAGE_CONFIRM_CHANGE_USERNAME")
                                                          : Lang::_L("MESSAGE_FIRST_CHANGE_USERNAME");
    // The keyboard must not go on changing the name behind the question.
    ifNickName.Item()->setFocus(false);
    Dialogs::Confirm("PopUpConfirmUsername", Lang::_L("ATTENTION"), question,
                     {this, &ProfileMenu::DoSaveChangesProfileUsername}, {this, &NoConfirmSaveUsername});
}

void ProfileMenu::DoSaveChangesProfileUsername() {
    HandleAnalytics::PopUpSaveChangeUserName("Yes");
    uiRoot->OpenPopUpConnection();
    // Copied before sending, because the reply clears the field before the success handler needs
    // the name.
    const QString name = ifNickName.GetText();
    CswChangeUserDetailsRequest()
        .SetDisplayName(name)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(this, [this, name](const BackendTypedResponse& response) {
            ifNickName.SetText({});
            uiRoot->ClosePopUpLoading();
            if (response.HasErrors())
                OnFailSaveChangeProfile(response);
            else
                OnSuccessSaveChangeUsername(name);
        });
}

// std::exchange sets the flag to 1 and returns its old value, so one condition both records the
// rename and decides on the charge. With the flag at 0, it becomes 1 and the coins stay. With the
// flag at 1, the price comes off, but never below zero: 300 coins and a price of 1000 leave 0. An
// unchanged name stops at the first test and leaves the flag as it was.
void ProfileMenu::OnSuccessSaveChangeUsername(const QString& name) {
    // The server charges nothing for the name that the player already has.
    if (name.trimmed() != CUser::DISPLAY_NAME && std::exchange(CUser::USERNAME_CHANGED, 1) == 1)
        CUser::SetCoins(std::max(0, CUser::COINS - Constants::PRICE_CHANGE_USERNAME.toInt()));
    CUser::DISPLAY_NAME = name;
    UserLocalData::SaveName(name);
    UpdateFields();
    Dialogs::ShowNotice("PopUpUserNameSuccess", Lang::_L("SAVE_COMPLETE_TITLE"),
                        Lang::_L("MESSAGE_SUCCESS_CHANGE_USERNAME"));
    // The name and coins above were set locally, so the account is fetched once more to bring in
    // the server's own values.
    DoUserDetails(/*checkMessages=*/false);
}

// Looks for the error words anywhere in the serialised errors, whichever field they stand in.
// "TAKEN" wins if both words occur, and an unknown error gets the general message.
void ProfileMenu::OnFailSaveChangeProfile(const BackendTypedResponse& response) {
    const QString errors = ErrorsOf(response).JSON();
    if (errors.contains("TAKEN"))
        Dialogs::ShowError(kSaveErrorId, "NICKNAME_TAKEN");
    else if (errors.contains("NO_COINS"))
        Dialogs::Confirm(kSaveErrorId, Lang::_L("ATTENTION"), WithRenamePrice("ERROR_COINS_CHANGE_USERNAME"),
                         {this, &ProfileMenu::OpenPopUpCoins}, {this, &ActioNoOpenPopUpCoins});
    else
        Dialogs::ShowError(kSaveErrorId, "ERROR_SAVE_PROFILE_CHANGE");
}

void ProfileMenu::OpenPopUpCoins() const {
    HandleAnalytics::PopUpSaveUsernameErrorCoins("Yes");
    uiRoot->OpenPopUpCoins(PrecState::PREC_STATE_NULL);
}
