/*
 * Shows a product with its price and passes on whether the player confirmed. Store opens it and
 * continues the purchase from the answer.
 */
#include "platform/store/PurchaseSheet.h"

#include "platform/Agenda.h"
#include "platform/store/Store.h"

namespace platform {

void PurchaseSheet::Open(const StoreProduct& product, OnAnswer onAnswer) {
    const QVariantMap properties{{"titleKey", product.titleKey}, {"price", product.Price()}};
    ui::Instantiate<PurchaseSheet>("PurchaseSheetLayout", nullptr, properties)->onAnswer = std::move(onAnswer);
}

void PurchaseSheet::Finish(bool isConfirmed) {
    // The callback is taken out of the sheet, so it cannot be passed on twice.
    AnswerLater(std::exchange(onAnswer, {}), isConfirmed);
    Close();
}

} // namespace platform
