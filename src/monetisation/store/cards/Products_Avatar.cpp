/*
 * Shows two collections of avatars with prices and owned marks, and buys the one that is pressed.
 * A thumb raises a static event with its short code, the card passes it to PurchaseVirtualGoods,
 * and OnBought then sets the ownership flag in CUser and redraws. Prices come from the card's
 * goods and owned marks from those flags, so both must be up to date before ShowCollections.
 */
#include "monetisation/store/cards/Products_Avatar.h"

#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/store/Purchases.h"

namespace {

constexpr auto kSuccessId = "PurchaseSuccess";

} // namespace

void ThumbAvatarPremium::SetPrice(const GoodsList& virtualGoods) {
    priceText.SetText(Purchases::CoinPrice(virtualGoods, shortCode));
    // A null flag means that CUser has none for this code, and the avatar then shows as not owned.
    const bool* isOwned = CUser::PremiumAvatarFlag(shortCode);
    markOwned.SetActive(isOwned && *isOwned);
}

void AvatarsCollection::SetPrice(const GoodsList& virtualGoods) {
    for (ThumbAvatarPremium* thumb : ui::ChildrenOf<ThumbAvatarPremium>(*this))
        thumb->SetPrice(virtualGoods);
}

void Products_Avatar::Start() {
    title.SetText(Lang::_L("TITLE_AVATAR_PREMIUM_TAB"));
    subTitle.SetText(Lang::_L("SUBTITLE_AVATAR_PREMIUM_TAB"));
    titleCinema.SetText(Lang::_L("STAR_CINEMA"));
    titleSuperHeroes.SetText(Lang::_L("SUPERHEROES"));
    Initialize();
    // The event is static, so this one subscription serves the thumbs of both collections.
    ThumbAvatarPremium::OnPressButtonThumbAvatar.Add(this, &Products_Avatar::PressBtAvatar);
}

void Products_Avatar::OnEndRecoveryVirtualGoods(bool success) {
    // The base closes the loading dialog and reports a failure first. The collections are drawn
    // after a failure too: the missing list becomes an empty one, and the prices read "offline".
    Products::OnEndRecoveryVirtualGoods(success);
    ShowCollections();
}

void Products_Avatar::ShowCollections() {
    const GoodsList goods = virtualGoods.value_or(GoodsList());
    collectionCinema->SetPrice(goods);
    collectionSuperheroes->SetPrice(goods);
}

/// Whether the avatar is owned already is the server's to say.
void Products_Avatar::PressBtAvatar(const QString& shortCode) {
    // IsBuying is asked first, so a second tap during a purchase stays silent and does not bring
    // up a network error.
    if (IsBuying() || !RequireGoods())
        return;
    HandleAnalytics::PressPurchaseAvatar();
    PurchaseVirtualGoods(shortCode, 1, {this, &Products_Avatar::OnBought},
                         &HandleAnalytics::OpenPopUpCoinsFailPurchaseAvatar);
}

void Products_Avatar::OnBought(const QStringList& boughtItems) {
    for (const QString& shortCode : boughtItems) {
        HandleAnalytics::SuccessPurchaseAvatar(shortCode);
        ActiveProducts(shortCode);
    }
    // Redrawn only after the flags are set, so the new owned marks appear without another request
    // for the list.
    ShowCollections();

    const QString thanks = Lang::_L("TITLE_SUCCESS_PURCHASE_COINS");
    // Only the main menu scene offers the way to the profile menu; elsewhere the dialog can just
    // be closed.
    if (UI_Root::IsMainMenuScene())
        Dialogs::Confirm(kSuccessId, thanks, Lang::_L("PURCHASE_SUCCESS_AVATAR_SCENE_MENU"), {this, &GoToProfileMenu});
    else
        Dialogs::Show(kSuccessId,
                      {Lang::_L("PURCHASE_SUCCESS_AVATAR_SCENE_TABLE"), thanks, Lang::_L("CLOSE"), nullptr});
}

void Products_Avatar::ActiveProducts(const QString& value) {
    // A bought code without a flag in CUser is skipped.
    if (bool* isOwned = CUser::PremiumAvatarFlag(value))
        *isOwned = true;
}

void Products_Avatar::GoToProfileMenu() {
    const UI_Root& root = *UI_Root::Current();
    root.handleTransitions->OpenCloseTransitions(root.profileMenu, root.productDetailsMenu);
}
