/*
 * Declares the coin pack card, which takes its presses from QML and leaves the packs themselves to
 * its shelf.
 */
#pragma once

#include "monetisation/coins/CoinPackShelf.h"
#include "monetisation/store/cards/Products.h"

/// The card that sells coin packs for money.
class Products_Coins : public Products {
    Q_OBJECT
    QML_ELEMENT
public:
    // CoinPackProductId turns `value` into the product id that is bought.
    Q_INVOKABLE void PressBtCoins(const QString& value);

protected:
    void Start() override;
    void OnEndRecoveryVirtualGoods(bool success) override;

private:
    ui::Text title{this, "title"};
    ui::Text subTitle{this, "subTitle"};
    ui::Child<CoinPackShelf> shelf{this, "shelf"};
};
