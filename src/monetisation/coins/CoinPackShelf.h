#pragma once

#include "engine/ui/Handles.h"
#include "monetisation/store/GoodsList.h"

struct CoinPack;

/// The button of one coin pack.
class CoinPackTile : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    /// A value of kCoinPacks.
    Q_PROPERTY(QString value MEMBER value NOTIFY valueChanged)
public:
    const CoinPack& Pack() const;

    ui::Text title{this, "title"};
    ui::Text coins{this, "coins"};
    /// In place of the coins, for the mystery pack.
    ui::Text subtitle{this, "subtitle"};
    ui::Text price{this, "price"};

signals:
    void valueChanged();

private:
    QString value;
};

/// The five coin packs, as both the store and the coins dialog show them.
class CoinPackShelf : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    void ShowTitles();
    /// The store's prices.
    void ShowPrices();
    void ShowAmounts(const GoodsList& goods);
    /// Writes `text` in place of every amount.
    void BlankAmounts(const QString& text);
    void BlankPrices();

private:
    std::vector<CoinPackTile*> Tiles() const { return ui::ChildrenOf<CoinPackTile>(*this); }

    ui::Text textDiscount{this, "textDiscount"};
};
