/*
 * Sells a fixed catalogue through a simulated purchase. Buy checks the product, keeps the caller's
 * callback in pending and opens PurchaseSheet; Settle takes the player's answer, and Credit asks
 * the game server to add the goods. Whatever the outcome, a purchase that got as far as the sheet
 * ends in Finish, which frees pending for the next one.
 */
#include "platform/store/Store.h"

#include "platform/Agenda.h"
#include "platform/RandomHex.h"
#include "platform/backend/BackendClient.h"
#include "platform/store/PurchaseSheet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <array>

namespace platform {
namespace {

const auto& Catalogue() {
    // Static, so the pointers that Find returns stay valid until the program ends.
    static const auto products = std::to_array<StoreProduct>({
        {"small_coins_pack", "TITLE_COINS_SMALL", 0.99},
        {"medium_coins_pack", "TITLE_COINS_MEDIUM", 2.49},
        {"big_coins_pack", "TITLE_COINS_BIG", 5.99},
        {"huge_coins_pack", "TITLE_COINS_HUGE", 14.99},
        {"mistery_coins_pack", "TITLE_COINS_MYSTERY", 2.99},
        {"remove_ads_subs", "SHEET_PRODUCT_SUBSCRIPTION", 0.99},
        {"remove_ads_temporary", "SHEET_PRODUCT_TEMPORARY", 2.49},
        {"remove_ads_permanent", "SHEET_PRODUCT_PERMANENT", 6.99},
        {"piggy_bonus", "SHEET_PRODUCT_PIGGY", 0.99},
    });
    return products;
}

PurchaseReport ReadReply(const QString& productId, const QString& json) {
    const QJsonObject response = QJsonDocument::fromJson(json.toUtf8())["data"]["response"].toObject();
    // Broken JSON or a missing response gives an empty object, which has no scriptData and counts
    // as declined.
    if (response.contains("error") || !response.contains("scriptData"))
        return {productId, PurchaseReport::kDeclined};
    // The failure stays empty, which is what IsSuccess tests. A reply without a coin count is
    // still a success, with 0 coins.
    return {.productId = productId, .coinsAdded = response["scriptData"]["coinsAdded"].toInt()};
}

} // namespace

QString StoreProduct::Price() const {
    // The region changes the form, not the currency: 0.99 is "0,99 €" in Germany and "€0.99" in
    // the United States.
    return QLocale().toCurrencyString(priceDecimal, "€", 2);
}

Store::Store(BackendClient& backend) : backend(backend) {
    Start();
}

void Store::Start() {
    Later(this, [this] { isReady = true; });
}

void Store::SimulateDisconnection() {
    isReady = false;
}

const StoreProduct* Store::Find(const QString& productId) const {
    const auto* product = std::ranges::find(Catalogue(), productId, &StoreProduct::id);
    // The end of the catalogue must not leave this method as a product, so it is turned into null.
    return isReady && product != Catalogue().end() ? product : nullptr;
}

void Store::Buy(const QString& productId, const OnReport& onReport) {
    const StoreProduct* product = Find(productId);
    // These two refusals answer their own caller and bypass Finish, which would otherwise use up
    // the callback of the purchase under way.
    if (!product)
        return AnswerLater(onReport, {productId, PurchaseReport::kProductUnavailable});
    if (pending)
        return AnswerLater(onReport, {productId, PurchaseReport::kPurchasePending});
    // Set before the sheet opens. It marks the store as busy until Finish, through the server call
    // as well as the sheet.
    pending = onReport;
    PurchaseSheet::Open(*product, {this, std::bind_front(&Store::Settle, this, productId)});
}

void Store::Settle(const QString& productId, bool isConfirmed) {
    if (!isConfirmed)
        Finish({productId, PurchaseReport::kCancelled});
    else if (simulatesDeclinedPayment)
        Finish({productId, PurchaseReport::kDeclined});
    else
        Credit(productId);
}

void Store::Credit(const QString& productId) {
    constexpr int kTransactionIdBytes = 16;
    const QJsonObject request{{"scriptName", "SimulatedPurchaseRequest"},
                              {"productId", productId},
                              {"transactionId", RandomHex(kTransactionIdBytes)}};
    // The coins in the report come from the server's reply. A failed call is reported as an
    // unavailable store, an answer without script data as a declined payment.
    backend.RunScript(
        "ootb/SimulatedPurchaseRequest", QJsonDocument(request).toJson(QJsonDocument::Compact),
        [this, productId](const QString& json) { Finish(ReadReply(productId, json)); },
        [this, productId](const BackendFailure&) {
            Finish({productId, PurchaseReport::kStoreUnavailable});
        });
}

// Needs a pending purchase. It is cleared before the callback runs, so the callback can call Buy
// at once without being told that a purchase is pending.
void Store::Finish(const PurchaseReport& report) {
    (*std::exchange(pending, std::nullopt))(report);
}

} // namespace platform
