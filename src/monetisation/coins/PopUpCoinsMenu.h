#pragma once

#include "foundation/menus/PopUp.h"
#include "monetisation/coins/CoinPackShelf.h"
#include "monetisation/coins/PrecState.h"

namespace platform {
struct PurchaseReport;
}

/// The dialog that sells coin packs for money. Whenever it closes, it returns to the power-up offer that opened it.
class PopUpCoinsMenu : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    using PREC_STATE = PrecState;

    /// A pack was bought, and the account shows it.
    static inline engine::Event<> OnEndPurchaseFlow;

    /// `data` is a PREC_STATE, or nothing.
    void ShowPopUp(const std::any& data, bool launchException) override;
    void InitLabelsLangauge() override;

    Q_INVOKABLE void PressBtCoins(const QString& value);
    Q_INVOKABLE void PressBtClose();

    /// Asks the table again for the power-up that the player lacked the coins for.
    void PrecStateOnClose() const;

protected:
    void OnEnable() override;

private:
    void RecoveryPackCoinsValue();
    void OnEndRecoveryPackCoinsValue();
    void SuccessPurchase(const platform::PurchaseReport& report);
    void FailPurchase(const platform::PurchaseReport& report);

    /// The packs' sizes, kept for the whole process once the server has listed them.
    static inline std::optional<GoodsList> coinsValues;

    PREC_STATE precState = PREC_STATE::PREC_STATE_NULL;
    ui::Text titlePopUp{this, "titlePopUp"};
    ui::Child<CoinPackShelf> shelf{this, "shelf"};
};
