// The player's own screen: the name, the country, the avatar, and the link to a social or Apple sign-in.
#pragma once

#include "backend/Fwd.h"
#include "backend/login/Profiles.h"
#include "engine/ui/ClipPlayer.h"
#include "foundation/menus/Menu.h"
#include "social/profile/ThumbAvatar.h"

class ProfileMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the chooser calls the player's picture from the social network.
    static constexpr const char* kSocialAvatar = "AvatarFB";

    Q_INVOKABLE void PressBtSave();
    Q_INVOKABLE void PressBtCountry();

    Q_INVOKABLE void OpenAvatarChoice();
    Q_INVOKABLE void CloseAvatarChoice();
    Q_INVOKABLE void PressBtBannerAvatar();

    Q_INVOKABLE void PressBtAddFacebook();
    Q_INVOKABLE void PressBtAppleSignIn();
    /// Undoes either kind of link.
    Q_INVOKABLE void PressBtLogoutFB();
    void HideLoginButtons() const;

    void InitLabelsLangauge() override;

    /// The avatar picked in the chooser, which going back saves; empty while there is no pick.
    QString newSelectedAvatar;
    ui::Image imgAvatar{this, "imgAvatar"};

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLayout(ORIENTATION) override { UpdateLayoutChoiceAvatarWhenOpen(); }

private:
    void UpdateFields() const;
    void ShowSavedAvatar() const;
    void SetMyFlag(const QString& country) const;
    void SetLabelCountry(const QString& key) const;
    void CheckChangeCountry() const;
    void DoUserDetails(bool checkMessages);
    void SuccessAccountDetails() const;

    // The name.
    void DoSaveChangesProfileUsername();
    void OnSuccessSaveChangeUsername(const QString& name);
    void OnFailSaveChangeProfile(const BackendTypedResponse& response);
    void OpenPopUpCoins() const;

    // The avatar chooser, in ProfileMenuAvatars.cpp.
    void HideAvatarChoice();
    void UpdateLayoutChoiceAvatarWhenOpen() const;
    void ShowSocialPicture();
    void FetchProfileImageForUserId(const QString& userId);
    void CheckPremium();
    void CreateAvatarThumbNormal();
    void InstantiateThumbAvatarNormal(const QString& shortCode);
    void InstantiateThumbAvatarPremium(const QString& shortCode);
    void AddThumb(const DataThumbAvatar& data) const;
    void PressBtAvatar_No_Premium(const QString& nameSelected);
    void PressBtAvatarPremium(const QString& shortCode) { Pick(shortCode); }
    void Pick(const QString& name);
    void DeselectAvatar() const;

    // Linking and unlinking, in ProfileMenuLinks.cpp.
    void ShowLinkButtons() const;
    /// Opens the loading dialog, or the network error when the player is offline.
    [[nodiscard]] bool BeginLinkChange() const;
    void FailLinkChange(const QString& errorKey) const;
    /// Fetches the account that the player has ended up with, and then shows the notice.
    void FinishLinkChange(const QString& titleKey, const QString& messageKey);
    void DoAddFacebook();
    void CallbackSuccessAuthFacebookLogin(const SocialProfile& profile, const QString& accessToken);
    void CallbackSuccessAddFB() { FinishLinkChange("CONGRATULATIONS_2", "SUCCESS_ADD_FACEBOOK"); }
    void CallbackFailAddFB() { FailLinkChange("ERROR_ADD_FACEBOOK"); }
    void DoLoginApple();
    void OnSuccessAppleLogin(const AppleProfile& profile);
    void CallbackSuccessAddApple() { FinishLinkChange("CONGRATULATIONS_2", "SUCCESS_ADD_APPLE"); }
    void CallbackFailedAddApple() { FailLinkChange("ERROR_ADD_APPLE"); }
    void DoLogoutFacebook() { Unlink(); }
    void DoLogoutApple() { Unlink(); }
    void Unlink();
    void DoLogin();
    void CompleteLogin() { FinishLinkChange("ATTENTION", "LOGOUT_FB_COMPLETE_SUCCESS"); }
    void ForgetPick();
    void UpdateData();

    ui::Text titleProfile{this, "titleProfile"};
    ui::Text textDisplayName{this, "textDisplayName"};
    ui::Image imgFlag{this, "imgFlag"};
    ui::Text labelCountry{this, "labelCountry"};
    ui::Button buttonChangeCountry{this, "buttonChangeCountry"};
    ui::Widget imgMatitaCountry{this, "imgMatitaCountry"};

    ui::Text labelNickname{this, "labelNickname"};
    ui::InputField ifNickName{this, "ifNickName"};
    ui::Text textSaveNickname{this, "btSave"};

    ui::Text labelAccount{this, "labelAccount"};
    ui::Text textAccount{this, "textAccount"};
    ui::Button GO_AddFb{this, "btAddFb"};
    ui::Button GO_LogoutFb{this, "btLogoutFb"};
    ui::Button GO_AddAppleSignIn{this, "btAddAppleSignIn"};

    ui::Widget containerChoiceAvatar{this, "containerChoiceAvatar"};
    ui::Animator animatorChoiceAvatar{this, "animatorChoiceAvatar"};
    ui::ScrollArea scrollAvatar{this, "scrollAvatar"};
    ui::Widget contentListAvatar{this, "contentListAvatar"};
    ui::Child<ThumbAvatar> GO_AvatarFB{this, "thumbSocial"};
    ui::Text titleAvatar{this, "titleAvatar"};
    ui::Text textBanner{this, "textBanner"};
    ui::Text textButtonBanner{this, "btBanner"};
};
