/*
 * Runs a card's purchases from the tap to the refreshed account. A purchase first registers the
 * card's handlers on the static events, then opens the loading dialog and sends the request; the
 * answer raises one of those events, and a success does so only after RefreshAccountThen. Before
 * any of this, Initialize obtains the goods, from the store menu or the server, and ends in the
 * virtual OnEndRecoveryVirtualGoods. As in the store menu, `listing` and a guard timer bound the
 * wait for the list.
 */
#include "monetisation/store/cards/Products.h"

#include "backend/CswRequests.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/coins/CoinsBar.h"
#include "monetisation/coins/PrecState.h"
#include "monetisation/store/Purchases.h"
#include "monetisation/store/StoreMenu.h"

namespace {

constexpr int kCoinsCurrency = 1;
constexpr auto kAlreadyOwned = "EXCEEDS_MAX_QUANTITY";
constexpr auto kTooFewCoins = "INSUFFICIENT_FUNDS";
constexpr auto kGuardCall = "DeferredClosePopUpLoading";
/// The request layer's own time-out comes later, and is not waited for.
constexpr double kLoadingGuardSeconds = 11;

// Codes are searched for in the whole reply text, and "already owned" wins if both occur. The
// loading dialog closes first, so that it does not stand with the message. A lack of coins shows
// nothing here, because the handler in PurchaseVirtualGoods answers that event with an offer of
// more coins.
void ReportRefusedPurchase(const BuyVirtualGoodResponse& response) {
    UI_Root::Current()->ClosePopUpLoading();
    const QString reply = response.JSONString();
    if (reply.contains(kAlreadyOwned)) {
        Purchases::ShowRefusal("FailJustPurchase", "JUST_PURCHASE");
        Products::OnFailPurchaseVirtualGoods(kAlreadyOwned);
    } else if (reply.contains(kTooFewCoins)) {
        Products::OnFailPurchaseVirtualGoods(kTooFewCoins);
    } else {
        Purchases::ShowRefusal("FailPurchase", "PURCHASE_FAIL");
        Products::OnFailPurchaseVirtualGoods("GENERIC ERROR");
    }
}

QStringList BoughtShortCodes(const BuyVirtualGoodResponse& response) {
    QStringList shortCodes;
    for (const auto& item : response.BoughtItems())
        shortCodes << item.ShortCode();
    return shortCodes;
}

// Both answers are tied to `owner`, so they are dropped if the card is gone. The answer is
// reported before the coins dialog opens.
void OfferMoreCoins(const QObject* owner, void (*reportAnswer)(const QString&)) {
    const auto accept = [reportAnswer] {
        reportAnswer("Yes");
        UI_Root::Current()->OpenPopUpCoins(PrecState::PREC_STATE_NULL);
    };
    Dialogs::Confirm("FailNotCoinsEnoughPurchase", Lang::_L("ATTENTION"), Lang::_L("NOT_ENOUGH_COINS"), {owner, accept},
                     {owner, [reportAnswer] { reportAnswer("No"); }});
}

} // namespace

void Products::Initialize() {
    // This is the card's own copy. If it holds goods, OnEndRecoveryVirtualGoods runs inside this
    // call, so a derived card must be ready to write its prices before it calls Initialize.
    virtualGoods = UI_Root::Current()->storeMenu->virtualGoods;
    if (virtualGoods)
        OnEndRecoveryVirtualGoods(true);
    else
        RecoveryListVrtualGoods();
}

void Products::RecoveryListVrtualGoods() {
    // Started before the request, since an offline answer comes at once and cancels the guard; in
    // the other order the guard would report a second failure later.
    Invoke(kGuardCall, kLoadingGuardSeconds, &Products::DeferredClosePopUpLoading);
    listing = std::make_unique<QObject>();
    const auto onListed = [this](const std::optional<GoodsList>& goods) {
        virtualGoods = goods;
        OnEndRecoveryVirtualGoods(goods.has_value());
    };
    Purchases::ListGoods({}, {listing.get(), onListed});
}

/// No answer at all: a list that comes later is dropped, and the card says it is offline, as after a failure.
void Products::DeferredClosePopUpLoading() {
    // The owner goes first, so that a late list cannot end the recovery a second time.
    listing.reset();
    OnEndRecoveryVirtualGoods(false);
}

void Products::OnEndRecoveryVirtualGoods(bool success) {
    CancelInvoke(kGuardCall);
    UI_Root::Current()->ClosePopUpLoading();
    if (!success)
        Purchases::ShowNetworkError();
}

bool Products::IsBuying() const {
    return PendingRequest::IsWaiting(*this);
}

bool Products::RequireGoods() const {
    // A received list passes even if it is empty; only a missing one counts as no goods.
    const bool canBuy = CS::Online() && virtualGoods;
    if (!canBuy)
        Purchases::ShowNetworkError();
    return canBuy;
}

void Products::PurchaseVirtualGoods(const QString& shortCode, int quantity,
                                    const engine::Callback<const QStringList&>& onSuccess, ReportAnswer reportAnswer) {
    // Other reasons need nothing here, as ReportRefusedPurchase has already told the player.
    const auto onFail = [this, reportAnswer](const QString& reason) {
        if (reason == kTooFewCoins)
            OfferMoreCoins(this, reportAnswer);
    };
    // The handlers are in place before the request is sent, so no outcome can be missed.
    // OnPurchaseNotRefreshed is listed without a handler: it also ends a purchase, but the card
    // has nothing to add to it.
    OneShot(this, Waiting::Silently)
        .On(OnSuccessPurchaseVirtualGoods, onSuccess)
        .On(OnFailPurchaseVirtualGoods, onFail)
        .On(OnPurchaseNotRefreshed);
    UI_Root::Current()->OpenPopUpConnection();
    SendBuyRequest(shortCode, quantity);
}

void Products::SendBuyRequest(const QString& shortCode, int quantity) {
    CswBuyVirtualGoodsRequest()
        .SetShortCode(shortCode)
        .SetCurrencyType(kCoinsCurrency)
        .SetQuantity(quantity)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(this, [this](const BuyVirtualGoodResponse& response) {
            if (response.HasErrors())
                return ReportRefusedPurchase(response);
            // The cost is taken off locally first, so the bars are right even if the refresh then
            // fails: 500 coins less 120 consumed show 380. An answer without a cost leaves the
            // balance as it is.
            CUser::SetCoins(CUser::COINS - static_cast<int>(response.CurrencyConsumed().value_or(0)));
            CoinsBar::UpdateAllTextCoins();
            // The short codes are copied out now, because the announcement comes after a further
            // request, when `response` may be gone.
            RefreshAccountThen(
                [boughtItems = BoughtShortCodes(response)] { OnSuccessPurchaseVirtualGoods(boughtItems); });
        });
}

void Products::PurchaseWithMoney(const QString& productID, const MoneyHandler& onSuccess, const MoneyHandler& onFail) {
    OneShot(this, Waiting::Silently)
        .On(OnSuccessPurchaseWithMoney, onSuccess)
        .On(OnFailPurchaseWithMoney, onFail)
        .On(OnPurchaseNotRefreshed);

    // Being paid is not yet announced as success; that waits for the refresh. The report is
    // captured by value to last until then.
    const auto onPaid = [this](const platform::PurchaseReport& report) {
        RefreshAccountThen(
            [report] { OnSuccessPurchaseWithMoney(report.productId, QString::number(report.coinsAdded)); });
    };
    // The event comes before the message, so the card's own failure handler has run by the time
    // the player is told. A cancel still raises the event, though ShowFailure then shows nothing.
    const auto onNotPaid = [](const platform::PurchaseReport& report) {
        UI_Root::Current()->ClosePopUpLoading();
        OnFailPurchaseWithMoney(report.productId, report.failure);
        Purchases::ShowFailure(report.failure);
    };
    UI_Root::Current()->OpenPopUpConnection();
    Purchases::BuyWithMoney(productID, {this, onPaid}, {this, onNotPaid});
}

// Exactly one path follows a refresh: `announce` raises the success event, or the player is told
// and OnPurchaseNotRefreshed is raised. Without the second event, a paid purchase whose refresh
// failed would have no ending for its listeners.
void Products::RefreshAccountThen(const std::function<void()>& announce) {
    const auto onDone = [announce](bool isRefreshed) {
        if (isRefreshed)
            return announce();
        Purchases::ShowNotRefreshed();
        OnPurchaseNotRefreshed();
    };
    Purchases::RefreshAccount({this, onDone});
}
