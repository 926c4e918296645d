// The sheet on which the player confirms or cancels a simulated purchase.
#pragma once

#include "engine/Callback.h"
#include "platform/sheets/Sheet.h"

namespace platform {

struct StoreProduct;

class PurchaseSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Gets whether the player confirmed.
    using OnAnswer = engine::Callback<bool>;

    static void Open(const StoreProduct& product, OnAnswer onAnswer);

    Q_INVOKABLE void Confirm() { Finish(true); }
    void Cancel() override { Finish(false); }

private:
    void Finish(bool isConfirmed);

    OnAnswer onAnswer;
};

} // namespace platform
