// The platform's store, where products are bought for money. This stand-in moves none: the player confirms on a sheet,
// and the game server credits the product before success is reported.
#pragma once

#include "engine/Callback.h"

#include <optional>

namespace platform {

class BackendClient;

struct StoreProduct {
    QString id;
    /// The interface text that names it on the sheet.
    QString titleKey;
    double priceDecimal = 0;

    /// With its currency, as the device's region writes it.
    [[nodiscard]] QString Price() const;
};

struct PurchaseReport {
    static constexpr const char* kCancelled = "UserCancelled";
    static constexpr const char* kDeclined = "PaymentDeclined";
    static constexpr const char* kProductUnavailable = "ProductUnavailable";
    static constexpr const char* kStoreUnavailable = "PurchasingUnavailable";
    static constexpr const char* kPurchasePending = "ExistingPurchasePending";

    [[nodiscard]] bool IsSuccess() const { return failure.isEmpty(); }

    QString productId;
    /// One of the reasons above; empty after a success.
    QString failure{};
    int coinsAdded = 0;
};

class Store : public QObject {
public:
    using OnReport = engine::Callback<const PurchaseReport&>;

    /// Starts at once.
    explicit Store(BackendClient& backend);

    /// Gets ready and lists the products, on a later frame.
    void Start();
    [[nodiscard]] bool IsReady() const { return isReady; }
    /// Null while the store is not ready, and for a product it does not sell.
    [[nodiscard]] const StoreProduct* Find(const QString& productId) const;

    /// Reports exactly once. One purchase can be under way at a time.
    void Buy(const QString& productId, const OnReport& onReport);

    /// For tests: the store is not ready, and lists nothing, until it is started again.
    void SimulateDisconnection();
    /// For tests.
    bool simulatesDeclinedPayment = false;

private:
    void Settle(const QString& productId, bool isConfirmed);
    void Credit(const QString& productId);
    void Finish(const PurchaseReport& report);

    BackendClient& backend;
    bool isReady = false;
    std::optional<OnReport> pending;
};

} // namespace platform
