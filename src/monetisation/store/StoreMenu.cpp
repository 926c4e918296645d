/*
 * Opens the store's screens behind a loading dialog, fetches the goods and the account, and leads
 * from a section to its card or web page. Control runs from OnEnable through the delayed Load to
 * ListGoods, then RefreshAccount, and ends in OnEndRecoveryVirtualGoods. A guard timer runs beside
 * these two requests, and whichever end comes first resets `listing`, which drops the answers
 * still to come.
 */
#include "monetisation/store/StoreMenu.h"

#include "foundation/Lang.h"
#include "foundation/Links.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "monetisation/store/ProductDetailsMenu.h"
#include "monetisation/store/Purchases.h"
#include "platform/Services.h"
#include "themes/navigation/TopMenu.h"

namespace {

constexpr double kLoadDelay = 0.3;
// Invoke and CancelInvoke must use the same name, or the guard would still fire after a finished
// load.
constexpr auto kGuardCall = "DeferredClosePopUpLoading";
/// The request layer's own time-out comes later, and is not waited for.
constexpr double kLoadingGuardSeconds = 11;

void Describe(const ui::Button& section, const char* titleKey, const char* subtitleKey, const char* invitationKey) {
    section.SetText(Lang::_L(titleKey));
    section.Set("subtitle", Lang::_L(subtitleKey));
    section.Set("invitation", Lang::_L(invitationKey));
}

} // namespace

void StoreScreen::OnEnable() {
    Menu::OnEnable();
    uiRoot->topMenu->ShowMenuButton(false);
    uiRoot->topMenu->ShowBackButton(true);
    uiRoot->topMenu->backButton.SetInteractable(true);
    uiRoot->OpenPopUpConnection();
    // A player can leave within the 0.3 seconds. Load is then skipped, and the dialog opened above
    // has to be closed here.
    Invoke("Load", kLoadDelay, [this] {
        if (IsShown())
            Load();
        else
            uiRoot->ClosePopUpLoading();
    });
}

void StoreMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("STORE"));
    Describe(btRemoveAds, "TITLE_REMOVE_ADS_TAB", "SUBTITLE_REMOVE_ADS_TAB", "DISCOVERY");
    Describe(btCoins, "TITLE_PURCHASE_COINS_TAB", "SUBTITLE_PURCHASE_COINS_TAB", "DISCOVERY");
    Describe(btAvatars, "TITLE_AVATAR_PREMIUM_TAB", "SUBTITLE_AVATAR_PREMIUM_TAB", "DISCOVERY");
    Describe(btVarenzo, "AUTOPROMO_VARENZO_TITLE_STORE", "AUTOPROMO_VARENZO_DESCRIPTION_STORE",
             "AUTOPROMO_VARENZO_BT_STORE");
}

void StoreMenu::Load() {
    // Goods kept from an earlier opening end the wait at once, without a new list or account
    // refresh.
    if (virtualGoods)
        OnEndRecoveryVirtualGoods(true);
    else
        RecoveryListVrtualGoods();
}

void StoreMenu::RecoveryListVrtualGoods() {
    // The guard starts before the request because ListGoods answers at once when offline, and that
    // answer cancels it; started afterwards, it would report a second error 11 seconds later. It
    // spans both requests: a list that takes 7 seconds leaves 4 for the refresh.
    Invoke(kGuardCall, kLoadingGuardSeconds, &StoreMenu::DeferredClosePopUpLoading);
    listing = std::make_unique<QObject>();
    const auto onListed = [this](const std::optional<GoodsList>& goods) {
        // Stored before the refresh, so the goods stay available even if the refresh fails. A
        // failed list leaves this empty, and the next opening asks again.
        virtualGoods = goods;
        if (goods)
            Purchases::RefreshAccount({listing.get(), [this](bool success) { OnEndRecoveryVirtualGoods(success); }});
        else
            OnEndRecoveryVirtualGoods(false);
    };
    Purchases::ListGoods({}, {listing.get(), onListed});
}

void StoreMenu::OnEndRecoveryVirtualGoods(bool success) {
    CancelInvoke(kGuardCall);
    listing.reset();
    uiRoot->ClosePopUpLoading();
    if (!success)
        Purchases::ShowNetworkError();
}

/// No answer at all: the answers that come later are dropped, and the player is told rather than left with a store
/// that does not say why its cards may fail.
void StoreMenu::DeferredClosePopUpLoading() {
    listing.reset();
    uiRoot->ClosePopUpLoading();
    if (IsShown())
        Purchases::ShowNetworkError();
}

void StoreMenu::PressBtDiscovery(const QString& value) {
    // ProductDetailsMenu::Load reads this key to choose its card, so it is set before GoTo.
    uiRoot->productDetailsMenu->currentProductDetails = value;
    if (!value.contains(ProductDetailsMenu::PRODUCT_DETAILS_VARENZO))
        return GoTo(uiRoot->productDetailsMenu);
    HandleAnalytics::AnalyticsVarenzo("STORE");
    Links::Open(platform::Services::Current().settings.varenzoShopUrl);
}
