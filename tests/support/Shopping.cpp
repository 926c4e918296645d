/*
 * Sets and checks amounts in the places that hold them: the server's database, reached through
 * ServerProbe, the static fields of CUser, and the labels on screen. The steps for buying and for
 * videos wait for sheets and spinners to come and go, so that the next step finds the screen it
 * expects. The analytics readers turn a log with one JSON object per line into strings that are
 * easy to compare.
 */
#include "support/Shopping.h"

#include "engine/Files.h"
#include "foundation/CUser.h"
#include "monetisation/coins/CoinsBar.h"
#include "platform/Services.h"
#include "support/ServerProbe.h"

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr double kPurchaseSeconds = 1;

QStringList ReadEvents(const platform::AnalyticsLog& log) {
    QStringList events;
    for (const QByteArray& line : engine::ReadFile(log.Path()).value_or("").split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        const QJsonObject parameters = event["parameters"].toObject();
        // A line that is not a JSON object with a name is still listed, as "not an event", so that
        // a comparison fails on it instead of passing over it. A log that cannot be read gives an
        // empty list.
        const QString details =
            parameters.isEmpty() ? "" : " " + QJsonDocument(parameters).toJson(QJsonDocument::Compact);
        if (!line.isEmpty())
            events << event["name"].toString("not an event") + details;
    }
    return events;
}

void ExpectShown(Game& game, const QString& path, int amount) {
    // Labels group thousands with dots, so "1.250" is read as 1250. If no label has that path,
    // nothing is compared.
    for (const QQuickItem* label : game.FindAll(path))
        EXPECT_EQ(label->property("text").toString().remove('.').toInt(), amount) << path.toStdString();
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Balance& balance) {
    return out << balance.coins << " coins, " << balance.piggy << " in the piggy bank";
}

void SetBalance(Game& game, Balance balance) {
    ServerProbe server = ServerProbe::InGame();
    server.SetCoins(balance.coins);
    server.SetPiggy(balance.piggy);
    // The order matters: the server's row has to change before the game asks for its account, and
    // the labels are refreshed only after the wait has given the answer time to arrive.
    UI_Root::Current()->UpdateAndParseUserDetails(false);
    game.Wait(Driver::kSettleSeconds);
    CoinsBar::UpdateAllTextCoins();
}

void ExpectBalance(Game& game, Balance balance) {
    ServerProbe server = ServerProbe::InGame();
    EXPECT_EQ((Balance{server.Coins(), server.Piggy()}), balance) << "on the server";
    EXPECT_EQ((Balance{CUser::COINS, CUser::PIGGY_BANK}), balance) << "in the game";
    ExpectShown(game, "CoinsBar/textCoins", balance.coins);
    ExpectShown(game, "CoinsBar/textPiggyCoins", balance.piggy);
}

void OpenStoreSection(Game& game, const QString& button) {
    OpenMenu(game, UI_Root::Current()->storeMenu);
    game.WaitUntilGone("PopUpLoadingMenu");
    game.Click("StoreMenu/" + button);
    game.WaitUntilGone("PopUpLoadingMenu");
}

void DoubleTap(Game& game, const QString& button) {
    // Two real clicks would be two frames apart; these reach the button before it can react.
    QList<QQuickItem*> items{&game.Item(button)};
    // Searches level by level: an item without a clicked() signal is replaced by its children at
    // the end of the list, so the button nearest to the named item is found first.
    while (!items.isEmpty() && items.first()->metaObject()->indexOfSignal("clicked()") < 0)
        items << items.takeFirst()->childItems();
    ASSERT_FALSE(items.isEmpty()) << button.toStdString() << " has nothing to click";
    for (int press = 0; press < 2; ++press)
        QMetaObject::invokeMethod(items.first(), "clicked");
}

void Pay(Game& game) {
    game.Click("PurchaseSheet/btConfirm", kPurchaseSeconds);
}

void CancelPayment(Game& game) {
    game.Click("PurchaseSheet/btCancel", kPurchaseSeconds);
}

void WatchVideo(Game& game) {
    game.WaitFor("AdvertSheet");
    game.WaitUntilGone("AdvertSheet");
    game.Step(2);
}

QString Dismiss(Game& game, const QString& id, const QString& button) {
    game.WaitFor(id);
    game.Wait(Driver::kSettleSeconds);
    EXPECT_FALSE(ShowsSpinner(game)) << "behind " << id.toStdString();
    // Read before the click, because the click may take the dialog and its text away.
    const QString message = game.Text(id + "/message");
    game.Click(id + "/" + button);
    return message;
}

bool ShowsSpinner(const Game& game) {
    return game.Shows("PopUpLoadingMenu") || game.Shows("PopUpMinimalLoading");
}

QStringList EngineAnalytics() {
    return ReadEvents(platform::Services::Current().engineAnalytics);
}

QStringList AppAnalytics() {
    return ReadEvents(platform::Services::Current().appAnalytics);
}

} // namespace test
