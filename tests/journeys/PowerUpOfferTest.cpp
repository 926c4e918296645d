/*
 * Plays through the offer that opens when a player at the table presses a power-up he doesn't own.
 * Most tests run twice, for the magnet and for the shuffle, and share the steps of sitting down
 * without stock, opening the offer and checking the grant. Payment is by coins or by a video,
 * followed in both cases by a request to the server for the goods. The tests make each of these
 * stages fail in turn and check that the table becomes playable again and that coins and goods
 * agree with what the server kept.
 */
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "platform/Services.h"
#include "rules/powerups/HandleMagnetic.h"
#include "rules/powerups/ShuffleMode.h"
#include "support/Installation.h"
#include "support/ServerProbe.h"
#include "support/Shopping.h"
#include "support/TablePlayer.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace {

using test::Dismiss;
using test::ExpectBalance;
using test::Game;
using test::TablePlayer;

// The table must be ready for input. The settling time lets the panel come to rest before its
// buttons are clicked.
void OpenOffer(Game& game, TablePlayer& player, const QString& powerUp) {
    player.PressBar(powerUp);
    game.WaitFor("OfferPanel");
    game.Wait(Game::kSettleSeconds);
}

/// A player at the table who owns no power-up.
TablePlayer SitDown(Game& game, int coins) {
    // Stock and coins are set before the table opens, so that pressing the bar leads to an offer
    // and not to the use of an owned shuffle.
    test::ServerProbe::InGame().SetShuffles(0);
    test::SetBalance(game, {coins, 0});
    TablePlayer player(game);
    player.Open();
    return player;
}

// The parameter is also the name of the button that PressBar presses.
class OfferedPowerUp : public testing::TestWithParam<const char*> {
protected:
    static bool IsMagnet() { return QString(GetParam()) == "Magnetic"; }

    /// The magnet is confirmed and switched on; a shuffle is used at once.
    static void ExpectGranted(Game& game, TablePlayer& player) {
        if (IsMagnet()) {
            EXPECT_THAT(Dismiss(game, "SuccessMagnetPurchase").toStdString(), testing::HasSubstr("3 days"));
            EXPECT_TRUE(HandleMagnetic::isMagneticOnBt);
        } else {
            game.WaitUntil("the shuffle", [] { return ShuffleMode::SHUFFLE_ACTIVATED_IN_GAME == 1; });
        }
        player.WaitUntilReady();
        // The count includes earlier requests of the same game, so a test may call this only if
        // nothing was asked for before.
        EXPECT_EQ(game.Backend().Sent("BuyVirtualGoodsRequest").size(), 1);
    }
};

TEST_P(OfferedPowerUp, SellsForTheConfiguredCoinsOnce) {
    // The price is set to 75 because the other tests pay 50; a price fixed in the game would be
    // noticed.
    test::Installation device(
        {.settings = {{"server", QJsonObject{{"coins", QJsonObject{{"COINS_MAGNET", 75}, {"COINS_SHUFFLE", 75}}}}}}});
    device.Run([](Game& game) {
        test::ReachStartMenu(game);
        TablePlayer player = SitDown(game, 75);
        OpenOffer(game, player, GetParam());
        // The offer is declined once first, to show that it can be opened again and still sells.
        game.Click("OfferPanel/btNo");
        OpenOffer(game, player, GetParam());
        // Compares two truths: the magnet's message must mention the 72 hours, and the shuffle's
        // must not.
        EXPECT_EQ(game.Text("OfferPanel/message").contains("72 hours"), IsMagnet());
        EXPECT_TRUE(game.Texts("OfferPanel/btCoins").contains("75"));

        test::DoubleTap(game, "OfferPanel/btCoins");
        ExpectGranted(game, player);
        // The balance alone would not reveal a second attempt to spend, as the player has coins
        // for just one.
        EXPECT_EQ(game.Backend().Sent("USE_COINS").size(), 1);
        ExpectBalance(game, {0, 0});
    });
    device.Run([](Game& game) {
        test::ReachStartMenu(game);
        ExpectBalance(game, {0, 0});
        // The magnet lasts beyond the restart, while the shuffle was used up at the table.
        EXPECT_EQ(CUser::HasMagneticFunction(), IsMagnet());
    });
}

TEST_P(OfferedPowerUp, GivesItForAVideoWatchedToTheEnd) {
    test::SignedInGame game;
    TablePlayer player = SitDown(game, 250);
    platform::Adverts& adverts = platform::Services::Current().adverts;

    adverts.simulatedFault = platform::Adverts::Fault::FailsToLoad;
    OpenOffer(game, player, GetParam());
    game.Click("OfferPanel/btYes");
    Dismiss(game, "failVideoReward");

    adverts.simulatedFault = platform::Adverts::Fault::None;
    OpenOffer(game, player, GetParam());
    game.Click("OfferPanel/btYes", 1);
    game.Click("AdvertSheet/btClose", 5);
    EXPECT_THAT(game.Backend().Sent("BuyVirtualGoodsRequest"), testing::IsEmpty());

    // The failed and the skipped video may have been counted already, so only the increase is
    // checked.
    const int requests = adverts.requestCount;
    OpenOffer(game, player, GetParam());
    test::DoubleTap(game, "OfferPanel/btYes");
    test::WatchVideo(game);
    ExpectGranted(game, player);
    EXPECT_EQ(adverts.requestCount, requests + 1);
    ExpectBalance(game, {250, 0});
}

TEST_P(OfferedPowerUp, SaysTheVideoFailedWhenTheServerPaysNoMoreVideosToday) {
    // With no rewards allowed per day, even the first watched video is refused by the server.
    test::Installation device({.settings = {{"server", QJsonObject{{"videoRewardsPerDay", 0}}}}});
    device.Run([](Game& game) {
        test::ReachStartMenu(game);
        TablePlayer player = SitDown(game, 250);
        OpenOffer(game, player, GetParam());
        game.Click("OfferPanel/btYes");
        test::WatchVideo(game);
        EXPECT_EQ(Dismiss(game, "failVideoReward"), Lang::_L("FAIL_VIDEO_REWARD"));
        EXPECT_FALSE(game.Shows("NetworkError"));
        // The goods were asked for once, so the failure comes from the server's answer and not
        // from the video.
        EXPECT_EQ(game.Backend().Sent("BuyVirtualGoodsRequest").size(), 1);
        player.WaitUntilReady();
        ExpectBalance(game, {250, 0});
    });
}

TEST_P(OfferedPowerUp, LeadsThroughTheCoinsDialogAndBack) {
    test::SignedInGame game;
    // Ten coins are less than the price, so btCoins leads to the coins dialog instead of a
    // purchase.
    TablePlayer player = SitDown(game, 10);
    OpenOffer(game, player, GetParam());
    game.Click("OfferPanel/btCoins", 1);
    game.Click("PopUpCoinsMenu/btClose");
    EXPECT_EQ(game.Text("OfferPanel/textPlayerCoins"), "10");

    game.Click("OfferPanel/btCoins", 1);
    game.Click("PopUpCoinsMenu/small");
    test::Pay(game);
    Dismiss(game, "PurchaseCoinsSuccess");
    // The small pack adds 500 to the 10. The power-up isn't bought along with it: that takes
    // another click, which leaves 510 - 50 = 460.
    EXPECT_EQ(game.Text("OfferPanel/textPlayerCoins"), "510");
    EXPECT_THAT(test::EngineAnalytics().filter("SMALL_COINS_PACK_RESULT").join("").toStdString(),
                testing::HasSubstr(IsMagnet() ? "MAGNET" : "SHUFFLE"));

    game.Click("OfferPanel/btCoins");
    ExpectGranted(game, player);
    ExpectBalance(game, {460, 0});
}

TEST_P(OfferedPowerUp, GivesTheTableBackWhenTheSpendOrTheGrantFails) {
    test::SignedInGame game;
    TablePlayer player = SitDown(game, 250);
    // The spend itself fails here, so no coins may leave the balance.
    game.Backend().Gone("USE_COINS");
    OpenOffer(game, player, GetParam());
    game.Click("OfferPanel/btCoins");
    Dismiss(game, "errorNetwork");
    ExpectBalance(game, {250, 0});

    game.Backend().Restore();
    // Now the spend succeeds and the request for the goods gets no answer, so the game can't tell
    // that the server has granted them.
    game.Backend().Silent("BuyVirtualGoodsRequest");
    OpenOffer(game, player, GetParam());
    game.Click("OfferPanel/btCoins");
    Dismiss(game, "NetworkError");
    OpenOffer(game, player, GetParam());
    game.Click("OfferPanel/btNo");
    player.WaitUntilReady();

    // The server has kept what was paid for.
    game.Backend().Restore();
    game.Wait(60);
    // The refresh brings the server's view: 250 - 50 = 200 coins, and either the magnet or one
    // shuffle still in stock, since it was never used at the table.
    game.Root().UpdateAndParseUserDetails(false);
    game.Wait(1);
    ExpectBalance(game, {200, 0});
    EXPECT_TRUE(IsMagnet() ? CUser::HasMagneticFunction() : CUser::NUMBER_SHUFFLE == "1");
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Buying, OfferedPowerUp, testing::Values("Magnetic", "Shuffle"),
                         [](const auto& each) { return each.param; });

TEST(AutomaticShuffleOffer, UsesAnOwnedShuffleWithoutSellingOne) {
    test::SignedInGame game;
    // SitDown isn't used here, because it would take away the shuffle that this test needs.
    TablePlayer player(game);
    player.Open();
    game.Root().CreatePopUpPurchaseShuffle("popShuffle", true, false);
    game.Wait(1);
    EXPECT_FALSE(game.Shows("OfferPanel/btCoins"));
    game.Click("OfferPanel/btYes");
    player.WaitUntilReady();

    // The owned shuffle is gone and the 250 coins are untouched, so the stock was used and nothing
    // was sold.
    EXPECT_EQ(test::ServerProbe::InGame().Shuffles(), 0);
    EXPECT_THAT(test::EngineAnalytics().filter("PressPopUpAutomatic"), testing::IsEmpty());
    ExpectBalance(game, {250, 0});
}

} // namespace
