#pragma once

#include "monetisation/store/cards/Products.h"

struct AdsRemoval;

/// The base of the two cards that sell a removal of the adverts for money.
class RemoveAdsCard : public Products {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    /// `source` is what the analytics files the result under.
    void StartPurchaseWithMoney(const AdsRemoval& removal, const QString& source);
};

/// The card that sells the removal of adverts: for a week with coins, or in three lengths for money.
class Products_RemoveAds : public RemoveAdsCard {
    Q_OBJECT
    QML_ELEMENT
public:
    /// "1" is the subscription, "2" the temporary removal and "3" the permanent one.
    Q_INVOKABLE void PressBtPurchaseWithMoney(const QString& id);
    Q_INVOKABLE void PressBtPurchaseVirtaulGood(const QString& shortCode);

    /// Shows the subscription's terms. `actionBtOk` gets the product's id when the player accepts them.
    static void CreatePopUpSubscription(const engine::Callback<const QString&>& actionBtOk, const QString& idPopUp);

protected:
    void Start() override;
    void OnEndRecoveryVirtualGoods(bool success) override;

private:
    ui::Text title{this, "title"};
    ui::Text subTitle{this, "subTitle"};
    // Besides its text, each row has a `subtitle` and a `price`.
    ui::Button btCoins{this, "btCoins"};
    ui::Button btSubscription{this, "btSubscription"};
    ui::Button btTemporary{this, "btTemporary"};
    ui::Button btPermanent{this, "btPermanent"};
};

/// The part of the special offer that sells the permanent removal. It lives and ends with that dialog.
class Product_RemoveAdsOffer : public RemoveAdsCard {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void PressBtPurchaseWithMoney();

protected:
    void Start() override;

private:
    ui::Text textPrice{this, "textPrice"};
};
