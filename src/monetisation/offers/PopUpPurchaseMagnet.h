#pragma once

#include "monetisation/offers/PowerUpOffer.h"

/// Offers the magnet for a number of hours.
class PopUpPurchaseMagnet : public PowerUpOffer {
    Q_OBJECT
    QML_ELEMENT
public:
    /// What the server lists as its cost; -1 until that has been read.
    static inline int price = -1;

    void InitLabelsLangauge() override;

protected:
    Terms OfferTerms() const override;
    void Start() override { RecoveryVirtualGoods(price); }
    void OnCloseStart() override;
};
