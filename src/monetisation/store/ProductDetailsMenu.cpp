/*
 * Turns the chosen product key into a card layout and places that card in the container.
 */
#include "monetisation/store/ProductDetailsMenu.h"

#include "foundation/menus/UI_Root.h"

void ProductDetailsMenu::Load() {
    static const QHash<QString, QString> layouts{{PRODUCT_DETAILS_AVATAR_PREIMUM, "Products_AvatarLayout"},
                                                 {PRODUCT_DETAILS_COINS, "Products_CoinsLayout"},
                                                 {PRODUCT_DETAILS_REMOVE_ADS, "Products_RemoveAdsLayout"}};
    // No card will be made to close the loading dialog, so this path closes it.
    if (!layouts.contains(currentProductDetails))
        return uiRoot->ClosePopUpLoading();

    // Both branches set the button, since an earlier card may have left it hidden.
    if (currentProductDetails == PRODUCT_DETAILS_COINS)
        coinsBar->HideCoinsButton();
    else
        coinsBar->ShowCoinsButton();
    ui::Instantiate(layouts[currentProductDetails], containerProductDetails.Item());
}
