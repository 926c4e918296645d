#pragma once

#include "engine/ui/Handles.h"
#include "monetisation/store/GoodsList.h"

#include <memory>
#include <optional>

/// The base of the store's product cards: it gets the list of goods, buys for coins or for money, and refreshes the
/// account afterwards. A card only says what it shows and what a purchase's outcome means to it.
class Products : public ui::Element {
    Q_OBJECT
    QML_ANONYMOUS
public:
    // How a purchase ended. A success comes after the account has been refreshed.
    /// The product's id and the coins that it added.
    static inline engine::Event<const QString&, const QString&> OnSuccessPurchaseWithMoney;
    /// The product's id and the store's reason.
    static inline engine::Event<const QString&, const QString&> OnFailPurchaseWithMoney;
    /// The short codes of what was bought.
    static inline engine::Event<const QStringList&> OnSuccessPurchaseVirtualGoods;
    static inline engine::Event<const QString&> OnFailPurchaseVirtualGoods;
    /// Paid for, but the account could not be refreshed. The player has been told.
    static inline engine::Event<> OnPurchaseNotRefreshed;

protected:
    using MoneyHandler = engine::Callback<const QString&, const QString&>;
    /// The operation of HandleAnalytics that counts whether the player wanted more coins.
    using ReportAnswer = void (*)(const QString& result);

    /// Takes the store menu's goods, or asks the server. Ends in OnEndRecoveryVirtualGoods.
    void Initialize();
    /// Closes the loading dialog and reports a failure. An override calls it and then writes its prices.
    virtual void OnEndRecoveryVirtualGoods(bool success);
    /// A card is made afresh each time it is shown.
    void OnDisable() override { Destroy(); }

    /// Whether a purchase of this card is under way, so that a second tap must do nothing.
    bool IsBuying() const;
    /// Whether something can be bought for coins now. If not, the player is told.
    bool RequireGoods() const;
    /// Every failure is told to the player; one who lacks the coins is offered more.
    void PurchaseVirtualGoods(const QString& shortCode, int quantity,
                              const engine::Callback<const QStringList&>& onSuccess, ReportAnswer reportAnswer);
    /// A failure other than a cancel is told to the player, after `onFail`.
    void PurchaseWithMoney(const QString& productID, const MoneyHandler& onSuccess, const MoneyHandler& onFail);

    std::optional<GoodsList> virtualGoods;

private:
    void RecoveryListVrtualGoods();
    void DeferredClosePopUpLoading();
    void SendBuyRequest(const QString& shortCode, int quantity);
    void RefreshAccountThen(const std::function<void()>& announce);

    /// Owns the answer to the list request; ending it drops the answer.
    std::unique_ptr<QObject> listing;
};
