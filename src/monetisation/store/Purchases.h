#pragma once

#include "engine/Callback.h"
#include "monetisation/store/GoodsList.h"
#include "platform/store/Store.h"

#include <optional>

/// The steps and dialogs that all purchases share, wherever they start.
namespace Purchases {

/// Stands in for a price that is not known.
inline constexpr const char* kOffline = "offline";

/// The sum of two balances. Like the server's, it stops at the largest int.
int AddCoins(int some, int more);

QString CoinPrice(const GoodsList& goods, const QString& shortCode);
QString MoneyPrice(const QString& productId);
/// Whether the platform's store has listed its products.
bool HasMoneyPrices();

/// Lists the enabled goods with one of the tags, or all without tags. It always answers: with none after a failure or
/// ten seconds of silence, and at once when the player is offline.
void ListGoods(const QStringList& tags, const engine::Callback<const std::optional<GoodsList>&>& onListed);

/// Whether something can be bought for money now. If not, the player is told and the store is asked to get ready.
bool RequireStore();
/// Ends in exactly one of the two handlers.
void BuyWithMoney(const QString& productId, const platform::Store::OnReport& onSuccess,
                  const platform::Store::OnReport& onFailure);

/// Takes the server's account into CUser and the coins bars, closes the loading dialog, and says whether it worked.
void RefreshAccount(const engine::Callback<bool>& onDone);

void ShowNetworkError();
/// An error in the look of the current menu.
void ShowErrorOnCurrentMenu(const QString& id, const QString& messageKey);
/// "Attention", the text of `messageKey`, and "Close"; or, when the embedded server could not save, the one message
/// that says so.
void ShowRefusal(const QString& id, const QString& messageKey);
/// For the reason that the store gave, as ShowRefusal; a player who cancelled is shown nothing.
void ShowFailure(const QString& reason);
/// The purchase went through, but the refresh after it did not.
void ShowNotRefreshed();
void ShowThanks(const QString& id, const QString& message);
void ShowCoinsAdded(const QString& amount);

} // namespace Purchases
