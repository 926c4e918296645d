/*
 * Plays Vegas games from the start menu to the payment and compares the game's own books with the
 * server's. The fixture gives both sides the same coins, has the server's reply carry a known deal
 * and pays the stake by entering the table. Each test then wins, loses or leaves, and
 * ExpectPaidOnceFor collects the prize and checks the sums. The last test drives the bar directly
 * and reads its counter and lamps on both faces.
 */
#include "engine/world/Text.h"
#include "foundation/CUser.h"
#include "support/ServerProbe.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "table/vegas/BarVegas.h"
#include "table/vegas/BarVegasFace.h"
#include "table/vegas/SpotLightBarVegas.h"

#include <gmock/gmock.h>

namespace {

using test::TablePlayer;

constexpr int kCoins = 2000;
constexpr int kStake = 758;
// Gain per card: 52 cards make 2080, and a game leaves 2000 - 758 = 1242 coins.
constexpr int kGain = 40;

/// The counter and the lit lamps, which must be the same on both faces: "120 coins, 2 lamps".
QString BarReading() {
    const auto read = [](const BarVegasFace& face) {
        return QString("%1 coins, %2 lamps")
            .arg(face.text->GetText())
            .arg(std::ranges::count_if(face.listSpot, &SpotLightBarVegas::IsLit));
    };
    const BarVegas& bar = *TablePlayer::Table().layoutTable->barVegas;
    EXPECT_EQ(read(*bar.GO_Portrait), read(*bar.GO_Landscape));
    return read(*bar.GO_Portrait);
}

class Vegas : public testing::Test {
protected:
    explicit Vegas(const test::Setup& setup = {}) : game(setup) {}

    void SetUp() override {
        // The server and the game's copy are set together; otherwise the comparison of the books
        // would start out unequal.
        server.SetCoins(CUser::COINS = kCoins);
        game.Backend().Rewrite("CHECK_COINS_VEGAS", [](QJsonObject& response) {
            QJsonObject data = response["scriptData"].toObject();
            data["cards"] = test::kQuickDeal;
            response["scriptData"] = data;
        });
        game.Click("StartMenu/btPlay");
        game.Click("btVegas");
        game.WaitUntilGone("ScreenLoadingVegas");
        game.Click("btHigh");
        game.Click("VegasOptionsMenu/btPlay", 0);
        game.WaitForScene("table");
    }

    // Relies on the known deal, in which each card opened here can go to a pile with a single tap.
    void PlaceCards(int count) {
        for (int card = 0; card < count; ++card) {
            player.TapStock();
            player.TapCard(TablePlayer::Cards("openCard").last());
        }
    }

    /// Collects the prize of `cards`, goes back to the menu, and checks that both sides' books hold the server's
    /// payment for `paid` of them.
    void ExpectPaidOnceFor(int cards, int paid) {
        const QString button = "PopUpEndGameVegas/button";
        game.WaitFor(button);
        game.Wait(1);
        EXPECT_EQ(game.Text("textCards"), QString("%1/52").arg(cards));
        game.Click(button);
        game.WaitFor(button);
        // The prize is booked at once on the game's side, before the server's word counts. On the
        // strict server this is 2080 here and 0 after the return to the menu.
        EXPECT_EQ(CUser::PIGGY_BANK, cards * kGain);
        game.Click(button, 0);
        game.WaitForScene("mainMenu");
        // The wait gives a late second SCORE time to be sent, so that the count below would catch
        // it.
        game.Wait(10);
        EXPECT_EQ(test::CurrentMenuId(), "VegasOptionsMenu");
        EXPECT_EQ(game.Backend().Sent("SCORE").size(), 1);
        EXPECT_EQ(std::pair(server.Coins(), server.Piggy()), std::pair(kCoins - kStake, paid * kGain));
        EXPECT_EQ(std::pair(CUser::COINS, CUser::PIGGY_BANK), std::pair(server.Coins(), server.Piggy()));
    }
    void ExpectPaidOnceFor(int cards) { ExpectPaidOnceFor(cards, cards); }

    // Members are built in this order, and the player needs the game to exist.
    test::SignedInGame game;
    TablePlayer player{game};
    test::ServerProbe server = test::ServerProbe::InGame();
};

/// A server that counts no win shorter than a day.
class VegasOnAStrictServer : public Vegas {
protected:
    VegasOnAStrictServer() : Vegas({.settings = {{"server", QJsonObject{{"minWinSeconds", 24 * 3600}}}}}) {}
};

TEST_F(Vegas, AWonGameLightsEveryLampAndIsPaidOnce) {
    player.Win();
    game.Wait(2);
    EXPECT_EQ(BarReading(), "2.080 coins, 52 lamps");
    ExpectPaidOnceFor(52);
}

TEST_F(VegasOnAStrictServer, ARefusedResultIsCelebratedButTheBooksFollowTheServer) {
    player.Win();
    ExpectPaidOnceFor(52, 0);
    EXPECT_EQ(server.Coins(), kCoins - kStake);
}

TEST_F(Vegas, ALostGameIsPaidOnceForItsCards) {
    PlaceCards(3);
    EXPECT_EQ(TablePlayer::Table().textCardVegas->GetText(), "21");
    // The 66 taps go well beyond the 21 cards left, and the game ends as lost by itself.
    player.TapStock(3 * 22);
    ExpectPaidOnceFor(3);
}

TEST_F(Vegas, AGameThatIsLeftIsPaidOnceForItsCards) {
    PlaceCards(2);
    game.Back();
    game.Click("PopUpExitTable/btYes");
    // Another Back after leaving is confirmed must not send the result a second time.
    game.Back();
    ExpectPaidOnceFor(2);
}

TEST_F(Vegas, TheBarFollowsTheTotalDownAndUpAgain) {
    PlaceCards(3);
    game.Wait(1.3);
    EXPECT_EQ(BarReading(), "120 coins, 2 lamps");

    BarVegas& bar = *TablePlayer::Table().layoutTable->barVegas;
    bar.UpdateSpotLights(1, 40);
    game.Wait(0.5);
    // Halfway through the change from 120 to 40 the counter stands near 80; the tolerance covers
    // the length of a frame.
    EXPECT_NEAR(bar.GO_Portrait->text->GetText().toInt(), 80, 3);
    // The new total arrives while the counter may still be moving, and the screen turns on the
    // way. Both faces must end on the last total.
    bar.UpdateSpotLights(4, 160);
    game.Turn(1.1);
    EXPECT_EQ(BarReading(), "160 coins, 4 lamps");
    EXPECT_FALSE(bar.IsInvoking("InstantiateCoinWin"));
}

} // namespace
