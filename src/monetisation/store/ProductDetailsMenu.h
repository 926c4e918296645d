#pragma once

#include "monetisation/coins/CoinsBar.h"
#include "monetisation/store/StoreMenu.h"

/// The screen that shows one product card, chosen by whoever opens it.
class ProductDetailsMenu : public StoreScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char* PRODUCT_DETAILS_AVATAR_PREIMUM = "PRODUCT_DETAILS_AVATAR_PREIMUM";
    static constexpr const char* PRODUCT_DETAILS_COINS = "PRODUCT_DETAILS_COINS";
    static constexpr const char* PRODUCT_DETAILS_REMOVE_ADS = "PRODUCT_DETAILS_REMOVE_ADS";
    /// Has no card: the store opens a web page for it.
    static constexpr const char* PRODUCT_DETAILS_VARENZO = "PRODUCT_DETAILS_VARENZO";

    /// One of the keys above. Set it before opening the menu.
    QString currentProductDetails;

protected:
    void Load() override;

private:
    ui::Child<CoinsBar> coinsBar{this, "coinsBar"};
    ui::Widget containerProductDetails{this, "containerProductDetails"};
};
