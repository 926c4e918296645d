// The profile's avatar chooser. A pick is only previewed here; the root saves it when the player goes back.
#include "social/profile/ProfileMenu.h"

#include "backend/login/HandleFacebook.h"
#include "foundation/Avatars.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/store/ProductDetailsMenu.h"

namespace {

// Names the delayed hide. While a call of this name is pending the chooser is still active but
// already closing, which is how the methods below tell closing from open.
constexpr auto kHideCall = "HideAvatarChoice";
constexpr double kHideDelay = 0.5;
constexpr int kSocialPictureSide = 256;
// Numbers run from 1 to this one, inclusive. With the two unused numbers left out, 44 ordinary
// thumbnails are made.
constexpr int kLastAvatarNumber = 46;

/// In the chooser's order.
constexpr std::array kPremiumAvatars{"premium_Amarel",  "premium_Corvath", "premium_Tillvex", "premium_Grinwald",
                                     "premium_Feliqa",  "premium_Vornal",  "premium_Quessin", "premium_Dravossi",
                                     "premium_Selvane", "premium_Mirelle", "premium_Tusker",  "premium_Grevane"};

bool IsUnusedAvatarNumber(int number) {
    return number == 12 || number == 13;
}

} // namespace

// Builds the thumbnails afresh each time, since they destroy themselves when hidden. The first
// check keeps a second press from adding another set, also while the chooser is still closing.
void ProfileMenu::OpenAvatarChoice() {
    if (containerChoiceAvatar.IsActiveSelf())
        return;
    HandleAnalytics::ClickOpenAvatarChoice();
    ifNickName.Item()->setFocus(false);
    containerChoiceAvatar.SetActive(true);
    // The container has to be active by now, or this call would play nothing.
    UpdateLayoutChoiceAvatarWhenOpen();
    scrollAvatar.ScrollToStart();
    DeselectAvatar();
    ShowSocialPicture();
    CheckPremium();
    CreateAvatarThumbNormal();
}

// A second press during the closing animation is ignored, so neither the animation nor the timer
// starts over.
void ProfileMenu::CloseAvatarChoice() {
    if (!containerChoiceAvatar.IsActiveSelf() || IsInvoking(kHideCall))
        return;
    animatorChoiceAvatar->Play(IsLandscape() ? "CloseLandscapeAvatarChoice" : "ClosePortraitAvatarChoice");
    Invoke(kHideCall, kHideDelay, &ProfileMenu::HideAvatarChoice);
}

// Runs from the timer, but also directly when the screen is enabled or disabled. Cancelling first
// keeps an old timer from hiding a chooser that was opened again in the meantime.
void ProfileMenu::HideAvatarChoice() {
    CancelInvoke(kHideCall);
    containerChoiceAvatar.SetActive(false);
}

// Also called on a layout change. The check for a pending hide keeps a rotation during closing
// from playing the opening animation.
void ProfileMenu::UpdateLayoutChoiceAvatarWhenOpen() const {
    if (containerChoiceAvatar.IsActiveSelf() && !IsInvoking(kHideCall))
        animatorChoiceAvatar->Play(IsLandscape() ? "OpenLandscapeAvatarChoice" : "OpenPortraitAvatarChoice");
}

// Uses the picture already held in CUser and downloads it only when there is none and the user id
// is known.
void ProfileMenu::ShowSocialPicture() {
    if (!CGlobals::LOGGEDFB)
        return;
    if (CUser::IMAGE_FB)
        GO_AvatarFB->imageAvatar.SetSprite(CUser::IMAGE_FB);
    else if (!CUser::USER_ID_FB.isEmpty())
        FetchProfileImageForUserId(CUser::USER_ID_FB);
}

void ProfileMenu::FetchProfileImageForUserId(const QString& userId) {
    const auto show = [this, userId](const engine::Sprite& picture) {
        // The player may have unlinked meanwhile.
        if (!picture || userId != CUser::USER_ID_FB)
            return;
        CUser::IMAGE_FB = picture;
        GO_AvatarFB->imageAvatar.SetSprite(picture);
    };
    HandleFacebook::FetchPicture(userId, kSocialPictureSide, {this, show});
}

// Goes through the fixed list and makes a thumbnail only for avatars whose flag in CUser is set.
void ProfileMenu::CheckPremium() {
    for (const char* shortCode : kPremiumAvatars)
        if (*CUser::PremiumAvatarFlag(shortCode))
            InstantiateThumbAvatarPremium(shortCode);
}

void ProfileMenu::CreateAvatarThumbNormal() {
    // The number is padded to two digits, so 1 becomes "newAvatar_01" and 46 becomes
    // "newAvatar_46". The result serves both as the name of the bundled picture and as the
    // thumbnail's short code.
    for (int number = 1; number <= kLastAvatarNumber; ++number)
        if (!IsUnusedAvatarNumber(number))
            InstantiateThumbAvatarNormal(QString::asprintf("newAvatar_%02d", number));
}

void ProfileMenu::InstantiateThumbAvatarNormal(const QString& shortCode) {
    AddThumb({.sprite = Avatars::LoadBundled(shortCode),
              .filename = shortCode,
              .action = std::bind_front(&ProfileMenu::PressBtAvatar_No_Premium, this),
              .destroy = true});
}

void ProfileMenu::InstantiateThumbAvatarPremium(const QString& shortCode) {
    AddThumb({.sprite = Avatars::LoadBundled(shortCode),
              .filename = shortCode,
              .action = std::bind_front(&ProfileMenu::PressBtAvatarPremium, this),
              .isPremium = true,
              .destroy = true});
}

void ProfileMenu::AddThumb(const DataThumbAvatar& data) const {
    ui::Instantiate<ThumbAvatar>("ThumbAvatarLayout", contentListAvatar.Item(), {{"objectName", data.filename}})
        ->Initialize(data);
}

// The social avatar cannot be picked before its picture has arrived. Other names pass straight
// through.
void ProfileMenu::PressBtAvatar_No_Premium(const QString& nameSelected) {
    if (nameSelected != kSocialAvatar || CUser::IMAGE_FB)
        Pick(nameSelected);
}

// Visits each thumbnail, so the old highlight goes off as the new one comes on. The preview
// borrows the sprite that the thumbnail already shows and needs no loading. A name without a
// thumbnail is still stored, but the preview stays as it was.
void ProfileMenu::Pick(const QString& name) {
    newSelectedAvatar = name;
    for (const ThumbAvatar* thumb : contentListAvatar.Children<ThumbAvatar>()) {
        thumb->Highlight(thumb->shortCode == name);
        if (thumb->shortCode == name)
            imgAvatar.SetSprite(thumb->imageAvatar.GetSprite());
    }
}

void ProfileMenu::DeselectAvatar() const {
    for (const ThumbAvatar* thumb : contentListAvatar.Children<ThumbAvatar>())
        thumb->Highlight(false);
}

void ProfileMenu::PressBtBannerAvatar() {
    if (IsTransitioning())
        return;
    HandleAnalytics::ClickBannerAvatarPremium();
    // The caller and the product are set before GoTo, so the details page has both when it opens.
    uiRoot->productDetailsMenu->SetShowDirect(this);
    uiRoot->productDetailsMenu->currentProductDetails = ProductDetailsMenu::PRODUCT_DETAILS_AVATAR_PREIMUM;
    GoTo(uiRoot->productDetailsMenu);
}
