#pragma once

#include "monetisation/offers/PowerUpOffer.h"

/// Offers a shuffle. Its data says whether it opened by itself, because no move was left; then a player who owns a
/// shuffle is only asked whether to use it.
class PopUpPurchaseShuffle : public PowerUpOffer {
    Q_OBJECT
    QML_ELEMENT
public:
    /// What the server lists as its cost; -1 until that has been read.
    static inline int price = -1;

    void InitLabelsLangauge() override;

protected:
    void AnswerYes() override;
    Terms OfferTerms() const override;
    void Start() override { RecoveryVirtualGoods(price); }

private:
    bool IsAutomatic() const;
    bool OffersOwnedShuffle() const;
};
