#pragma once

#include "foundation/menus/PopUp.h"
#include "monetisation/coins/PrecState.h"
#include "monetisation/offers/OfferPanel.h"

#include <utility>

/// The base of the table's two offers, each of which sells a power-up for coins or for a video. It keeps the table's
/// input off; after a sale, the table's root grants the power-up and switches the input on again.
class PowerUpOffer : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the magnet and shuffle offers.")
public:
    // The player answers once: a second tap before the offer has gone does nothing.
    Q_INVOKABLE void PressPurchaseCoins();
    Q_INVOKABLE void PressBtYes();
    Q_INVOKABLE void PressBtNo();

    void InitLabelsLangauge() override;

protected:
    /// What sets one offer apart from another.
    struct Terms {
        using Report = void (*)(const QString& result);

        const char* titleKey;
        /// One of VideoReward's types, which is also the table's name for the power-up.
        const char* type;
        const char* goodsTag;
        /// What the server is told the coins are for.
        const char* reason;
        PrecState precState;
        /// As configured. The cost that the server lists is never charged.
        QString priceCoins;
        // Operations of HandleAnalytics.
        Report reportAnswer;
        Report reportPressCoins;
        Report reportFailCoins;
    };

    virtual Terms OfferTerms() const = 0;

    void OnEnable() override;
    /// What the yes button does: by default, a video.
    virtual void AnswerYes();
    /// Notes the power-up's listed cost in `price`, unless it is known.
    void RecoveryVirtualGoods(int& price);

    ui::Child<OfferPanel> panel{this, "panel"};

private:
    void SetTextCoinsAndPrice();
    void OnSuccessGetCoins(int newCoins);
    void OnFailGetCoins(const QString& error);
    void OnPrepareVideoReward();
    static void ReturnTableWithError(const QString& idPopUp);
    /// Whether this is the player's first answer.
    bool TakeAnswer() { return !std::exchange(isAnswered, true); }

    bool isAnswered = false;
};
