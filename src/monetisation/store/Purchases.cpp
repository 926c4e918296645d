/*
 * Carries the parts of a purchase that do not depend on the card: looking up prices, listing
 * goods, starting a money purchase, refreshing the account and telling the player how it went.
 * Nothing is kept here between calls; the balance lives in CUser and the loading dialog in
 * UI_Root. Slow steps answer through callbacks, each tied to an owner object whose end drops the
 * answer. A typical money purchase goes from RequireStore to BuyWithMoney, then to RefreshAccount
 * after a success or ShowFailure after a refusal.
 */
#include "monetisation/store/Purchases.h"

#include "backend/CswRequests.h"
#include "backend/login/HandleLogin.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Util.h"
#include "foundation/menus/CannotSave.h"
#include "foundation/menus/Menu.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/coins/CoinsBar.h"
#include "platform/Services.h"

#include <limits>

namespace {

platform::Store& MoneyStore() {
    return platform::Services::Current().store;
}

// A field that the server leaves out becomes zero or false, so a good without a cost is priced 0
// and not "offline". If a short code comes twice, the later entry replaces the earlier one.
GoodsList ReadGoods(const ListVirtualGoodsResponse& response) {
    GoodsList goods;
    for (const auto& entry : response.VirtualGoods())
        goods[entry.ShortCode()] = {.shortCode = entry.ShortCode(),
                                    .priceCoins = static_cast<int>(entry.Currency1Cost().value_or(0)),
                                    .tagsString = entry.Tags(),
                                    .disabled = entry.Disabled().value_or(false),
                                    .maxQuantity = static_cast<int>(entry.MaxQuantity().value_or(0)),
                                    .type = entry.Type()};
    return goods;
}

} // namespace

// The sum is made in 64 bits, because an int would overflow before it could be compared:
// 2147483647 + 1 is 2147483648 there, and is cut back to 2147483647.
int Purchases::AddCoins(int some, int more) {
    return static_cast<int>(std::min<qint64>(qint64{some} + more, std::numeric_limits<int>::max()));
}

// A code that the list lacks gives kOffline, so an empty list turns all prices into "offline".
QString Purchases::CoinPrice(const GoodsList& goods, const QString& shortCode) {
    const auto good = goods.find(shortCode);
    return good == goods.end() ? kOffline : Util::InserThousandInToString(QString::number(good->priceCoins));
}

QString Purchases::MoneyPrice(const QString& productId) {
    const platform::StoreProduct* product = MoneyStore().Find(productId);
    return product ? product->Price() : kOffline;
}

bool Purchases::HasMoneyPrices() {
    return MoneyStore().IsReady();
}

// An absent list means failure, while an empty one means that the server answered without goods.
// When offline, `onListed` runs before this function returns, so a caller must have its own state
// ready before the call.
void Purchases::ListGoods(const QStringList& tags, const engine::Callback<const std::optional<GoodsList>&>& onListed) {
    if (!CS::Online())
        return onListed(std::nullopt);
    CswListVirtualGoodsRequest request;
    if (!tags.isEmpty())
        request.SetTags(tags);
    request.SetIncludeDisabled(false)
        .SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST)
        .SendOrFail(onListed.OwnerObject(), [onListed](const ListVirtualGoodsResponse& response) {
            onListed(response.HasErrors() ? std::nullopt : std::optional(ReadGoods(response)));
        });
}

bool Purchases::RequireStore() {
    if (CS::Online() && MoneyStore().IsReady())
        return true;
    // Even when the store is started here the answer stays false, because it may not be ready yet;
    // the player has to press again.
    if (CS::Online())
        MoneyStore().Start();
    ShowNetworkError();
    return false;
}

void Purchases::BuyWithMoney(const QString& productId, const platform::Store::OnReport& onSuccess,
                             const platform::Store::OnReport& onFailure) {
    // The handlers are captured by value, since the report can arrive after this function has
    // returned. The report is tied to the owner of `onSuccess`, so both handlers should belong to
    // the same object.
    const auto onReport = [=](const platform::PurchaseReport& report) {
        (report.IsSuccess() ? onSuccess : onFailure)(report);
    };
    MoneyStore().Buy(productId, {onSuccess.OwnerObject(), onReport});
}

void Purchases::RefreshAccount(const engine::Callback<bool>& onDone) {
    // `onDone` comes last, so that a dialog it opens appears after the loading dialog has been
    // closed, and the coins bars already show the balance in CUser.
    const auto finish = [onDone](bool isRefreshed) {
        CoinsBar::UpdateAllTextCoins();
        UI_Root::Current()->ClosePopUpLoading();
        onDone(isRefreshed);
    };
    // The loading dialog owns the wait, so that a refresh by the root in the meantime does not replace it.
    Menu* loadingDialog = UI_Root::Current()->popUpLoadingMenu;
    // Both outcomes are registered before the request goes out, so that an early answer is not
    // missed. An account that arrives still counts as not refreshed if ParseUserDataDetails turns
    // it down.
    OneShot(loadingDialog, Waiting::Silently)
        .On(HandleLogin::OnSuccessAccountDetail,
            [finish] { finish(CUser::ParseUserDataDetails(*CUser::ACCOUNT_DETAILS)); })
        .On(HandleLogin::OnFailAccountDetail, [finish] { finish(false); });
    HandleLogin::DoAccountDetailsRequest(false, false, false, false, false);
}

void Purchases::ShowNetworkError() {
    ShowRefusal("NetworkError", "NETWORK_ERROR");
}

void Purchases::ShowErrorOnCurrentMenu(const QString& id, const QString& messageKey) {
    const Menu* menu = UI_Root::Current()->currentMenu;
    // There may be no current menu, and then the plain look is used.
    const bool isVegas = menu && menu->nameMenu == ZR::NameMenu::VegasOptionsMenu;
    Dialogs::ShowError(id, messageKey, isVegas ? Dialogs::Look::Vegas : Dialogs::Look::Plain);
}

void Purchases::ShowRefusal(const QString& id, const QString& messageKey) {
    // A purchase that the embedded server could not save failed for that reason alone, which says more than that it
    // failed.
    if (CannotSave::TakesTheErrorOfACall())
        return;
    Dialogs::Show(id, {Lang::_L(messageKey), Lang::_L("ATTENTION"), Lang::_L("CLOSE"), nullptr});
}

// The search is case-sensitive and looks anywhere in the reason, so "Cancelled by user" stays
// silent while "cancelled" would be reported as a failure.
void Purchases::ShowFailure(const QString& reason) {
    if (reason.contains(u"Cancelled"))
        return;
    if (CannotSave::TakesTheErrorOfACall())
        return;
    Dialogs::ShowError("PurchaseCoinsFail", "PURCHASE_FAIL");
}

void Purchases::ShowNotRefreshed() {
    Dialogs::ShowError("PurchaseNotRefreshed", "PURCHASE_NOT_REFRESHED");
}

void Purchases::ShowThanks(const QString& id, const QString& message) {
    Dialogs::ShowNotice(id, Lang::_L("TITLE_SUCCESS_PURCHASE_COINS"), message);
}

void Purchases::ShowCoinsAdded(const QString& amount) {
    ShowThanks("PurchaseCoinsSuccess", Lang::_L("MSG_SUCCESS_PURCHASE_COINS", LMarker{"[%num]", amount}));
}
