#pragma once

#include "monetisation/store/cards/Products.h"

/// The button of one premium avatar.
class ThumbAvatarPremium : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    /// "premium_" and the avatar's name: the good that is bought, and the picture.
    Q_PROPERTY(QString shortCode MEMBER shortCode NOTIFY shortCodeChanged)
public:
    static inline engine::Event<const QString&> OnPressButtonThumbAvatar;

    Q_INVOKABLE void PressButton() { OnPressButtonThumbAvatar(shortCode); }

    void SetPrice(const GoodsList& virtualGoods);

signals:
    void shortCodeChanged();

private:
    QString shortCode;
    ui::Text priceText{this, "priceText"};
    ui::Widget markOwned{this, "markOwned"};
};

/// A group of premium avatars under one heading.
class AvatarsCollection : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    /// An avatar that the list lacks shows as offline.
    void SetPrice(const GoodsList& virtualGoods);
};

/// The card that sells the twelve premium avatars for coins.
class Products_Avatar : public Products {
    Q_OBJECT
    QML_ELEMENT
public:
    void PressBtAvatar(const QString& shortCode);

protected:
    void Start() override;
    void OnEndRecoveryVirtualGoods(bool success) override;

private:
    void ShowCollections();
    void OnBought(const QStringList& boughtItems);
    static void ActiveProducts(const QString& value);
    static void GoToProfileMenu();

    ui::Text title{this, "title"};
    ui::Text subTitle{this, "subTitle"};
    ui::Text titleCinema{this, "titleCinema"};
    ui::Text titleSuperHeroes{this, "titleSuperHeroes"};
    ui::Child<AvatarsCollection> collectionCinema{this, "collectionCinema"};
    ui::Child<AvatarsCollection> collectionSuperheroes{this, "collectionSuperheroes"};
};
