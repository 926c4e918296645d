#pragma once

#include "foundation/menus/PopUp.h"

#include <utility>

namespace platform {
struct PurchaseReport;
}

/// Shows what is in the piggy bank and offers to break it, or to double it for money first. The current menu's coins
/// bar does the breaking.
class PopUpPiggy : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    // A second tap while the first one's answer is under way does nothing.
    Q_INVOKABLE void PressBtNo();
    Q_INVOKABLE void PressBtYes();
    Q_INVOKABLE void PressBtPurhcase(const QString& value);

    void InitLabelsLangauge() override;

protected:
    void UpdateLayout(ORIENTATION orientation) override;

private:
    void CheckAds();
    void SuccessPurchase();
    void FailPurchase(const platform::PurchaseReport& report);
    /// Whether nothing that the player chose is under way.
    bool TakeAnswer() { return !std::exchange(isAnswered, true); }

    /// Only a failed purchase leaves the dialog open for another answer.
    bool isAnswered = false;

    ui::Widget rectContent{this, "rectContent"};
    ui::Text title{this, "title"};
    ui::Text message{this, "message"};
    ui::Text textCoins{this, "textCoins"};
    ui::Text textDouble{this, "textDouble"};
    ui::Text textPrice{this, "textPrice"};
    // The break button, with a video and without.
    ui::Button ContainerAds{this, "btBreakWithVideo"};
    ui::Button ContainerNoAds{this, "btBreak"};
};
