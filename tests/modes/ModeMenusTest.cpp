#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "modes/start/GameSelectMenu.h"
#include "modes/stats/StatsMenu.h"
#include "modes/vegas/VegasOptionsMenu.h"
#include "support/BackendTap.h"
#include "support/ServerProbe.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "themes/style/HandleStyleTable.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kStake = "CHECK_COINS_VEGAS";

TEST(GameSelection, TheDrawSwitchIsKeptAndStartsThatGame) {
    test::SignedInGame game;
    GameSelectMenu::HAS_MULTI_NOTIF = true;
    game.Click("StartMenu/btPlay");
    EXPECT_FALSE(game.Shows("notifMulti"));
    game.Click("sliderCards", 1);
    EXPECT_TRUE(game.Shows("notifMulti"));
    EXPECT_EQ(engine::Prefs().GetString("isKlondike1"), "false");
    EXPECT_EQ(test::ServerProbe::InGame().Preference("typeGame"), "3");
    game.Click("labelOneCard");
    EXPECT_TRUE(CUser::IS_KLONDIKE_1);
    game.Click("labelThreeCards");

    game.Click("btSingle", 0);
    game.WaitForScene("table");
    EXPECT_EQ(CGlobals::TYPE_GAME, ZR::TypeGame::SINGLE);
    EXPECT_FALSE(CGlobals::IS_KLONDIKE_1);
}

TEST(StartMenu, ACountryWithoutANameLeavesTheCountryLineAsItWas) {
    test::SignedInGame game;
    const QString shown = game.Text("StartMenu/labelCountry");
    ASSERT_FALSE(shown.isEmpty());
    CUser::COUNTRY = "ZZ";
    game.Click("StartMenu/btPlay");
    game.Back();
    game.WaitFor("StartMenu");
    EXPECT_EQ(game.Text("StartMenu/labelCountry"), shown);
}

TEST(WelcomeGift, ThePickedCardIsAddedToThePiggyBankOnce) {
    test::SignedInGame game;
    auto server = test::ServerProbe::InGame();
    server.SetPiggy(CUser::PIGGY_BANK = 300);
    HandleStyleTable::LoadBackCardTexture(5);
    game.Root().CreatePopUpWelcome("popUpWelcome");
    game.Wait(0.5);
    for (const QQuickItem* card : game.FindAll("card1") + game.FindAll("card3"))
        EXPECT_EQ(card->property("sprite").value<engine::Sprite>().Name(), "LocalCards/Rear/back_5")
            << "the player's back";
    QList<int> gifts{game.Text("card1").toInt(), game.Text("card2").toInt(), game.Text("card3").toInt()};
    const int gift = gifts[1];
    std::ranges::sort(gifts);
    EXPECT_EQ(gifts, QList<int>({50, 75, 100}));

    game.Click("card2");
    EXPECT_FALSE(game.IsEnabled("card1"));
    EXPECT_TRUE(game.Text("textWinCoins").contains(QString::number(gift)));
    game.WaitUntil(
        "the rain's end", [&] { return engine::Prefs().GetString("piggyBank").toInt() == 300 + gift; }, 4);
    EXPECT_EQ(game.Text("CoinsBar/textPiggyCoins"), QString::number(300 + gift)) << "the bar keeps up with the dialog";
    game.WaitUntilGone("popUpWelcome", 2);
    EXPECT_EQ(CUser::PIGGY_BANK, 300 + gift);
    EXPECT_EQ(server.Piggy(), 300 + gift);
}

TEST(VegasStakes, TheStakeIsChargedOnceHoweverOftenPlayIsPressed) {
    test::SignedInGame game;
    auto server = test::ServerProbe::InGame();
    server.SetCoins(CUser::COINS = 2000);
    CGlobals::IS_KLONDIKE_1 = false;
    game.Click("StartMenu/btPlay");
    game.Click("btVegas");
    game.WaitUntilGone("ScreenLoadingVegas", 2);
    game.Click("btHigh");
    EXPECT_TRUE(game.Text("textBox").contains("2080"));
    EXPECT_TRUE(game.Text("textRuleDeck").contains("40"));
    // The counter under the play button stands only upright.
    EXPECT_TRUE(game.Shows("VegasOptionsMenu/footer"));
    game.Turn();
    EXPECT_FALSE(game.Shows("VegasOptionsMenu/footer"));
    game.Turn();

    game.Backend().Slow(2, kStake);
    game.Click("VegasOptionsMenu/btPlay", 0);
    game.Root().vegasOptionsMenu->PressBtPlayVegas();
    game.WaitForScene("table");
    game.Wait(3);
    EXPECT_EQ(game.Backend().Sent(kStake).size(), 1);
    EXPECT_EQ(server.Coins(), 2000 - 758);
    EXPECT_EQ(CUser::COINS, 2000 - 758);
    EXPECT_EQ(GameManagerSolitaire::GAIN_CARD_VEGAS, 40);
    EXPECT_EQ(CGlobals::OPTION_VEGAS, 3);
    EXPECT_TRUE(CGlobals::IS_KLONDIKE_1);
}

TEST(VegasStakes, NoGameStartsWithoutTheCoinsOrASoundReply) {
    test::SignedInGame game;
    game.Open(game.Root().vegasOptionsMenu);
    game.Click("btNormal");
    game.Click("VegasOptionsMenu/btPlay", 1);
    game.Click("popUpErrorNoEnoughCoins/btYes", 1);
    ASSERT_TRUE(game.Shows("PopUpCoinsMenu"));
    game.Root().ClosePopUpCoins();
    game.Wait(0.5);

    const QList<QJsonObject> faultyReplies{{{"isValidate", 1}, {"playerCoins", 5}},
                                           {{"isValidate", 1}, {"playerCoins", 5}, {"gain", 0}},
                                           {{"isValidate", 1}, {"gain", 8}}};
    for (const QJsonObject& reply : faultyReplies) {
        game.Backend().Answer(kStake, reply);
        game.Click("VegasOptionsMenu/btPlay", 1);
        game.Click("popUpErrorConnectionServerVegas/btOk");
    }
    game.Backend().Silent(kStake);
    game.Click("VegasOptionsMenu/btPlay", 16);
    game.Click("popUpErrorConnectionServerVegas/btOk");
    EXPECT_EQ(engine::ActiveScene(), "mainMenu");
    EXPECT_EQ(CUser::COINS, 250);
}

TEST(Statistics, AWonGameShowsOnItsOwnTab) {
    test::SignedInGame game;
    test::TablePlayer player(game);
    player.Open();
    game.Wait(65);
    player.Win();
    game.WaitFor("btGetCoins");
    const QString score = game.Text("PopUpEndGameSingle/textPoints");
    engine::LoadScene("mainMenu");
    game.WaitFor("StartMenu");
    game.Wait(2);

    game.Click("btStats", 1.5);
    EXPECT_EQ(game.Text("playerNickname"), CUser::DISPLAY_NAME);
    EXPECT_EQ(game.Text("textMaxPt").remove('.'), score);
    EXPECT_EQ(game.Text("textGamesPlayed"), "1");
    EXPECT_EQ(game.Text("barPlayer"), "100%");
    EXPECT_NE(game.Text("textTimer"), "00  :  00  :  00  :  00");
    game.Click("btThreeCard");
    EXPECT_EQ(game.Text("textGamesPlayed"), "0");
    game.Click("StatsMenu/btMulti");
    EXPECT_TRUE(game.Shows("textOppMulti"));
    EXPECT_FALSE(game.Shows("barGlobal"));
}

TEST(Statistics, ASilentServerIsToldOfOnlyAfterTheScreensOwnWait) {
    test::SignedInGame game;
    game.Backend().Silent("GET_STATS");
    game.Click("btStats", 21.5);
    EXPECT_FALSE(game.Shows("PopUpErrorConnectionStats"));
    game.WaitFor("PopUpErrorConnectionStats", 1);
    game.Wait(0.5);
    game.Click("PopUpErrorConnectionStats/btOk");
    EXPECT_EQ(test::CurrentMenuId(), "StartMenu");
}

TEST(Statistics, ALateReplyFillsTheActiveTabAndNoOtherScreen) {
    test::SignedInGame game;
    game.Backend().Slow(3, "GET_STATS");
    game.Open(game.Root().statsMenu);
    game.Root().statsMenu->PressBtSelect("MULTIPLAYER");
    game.Wait(4);
    EXPECT_EQ(game.Text("titleType"), "Multiplayer");
    game.Back();

    game.Backend().Silent("GET_STATS");
    game.Open(game.Root().statsMenu);
    game.Open(game.Root().gameSelectMenu);
    game.Wait(25);
    EXPECT_TRUE(game.CanClick("btSingle"));

    game.Backend().Answer("GET_STATS", {});
    game.Open(game.Root().statsMenu);
    game.Wait(1);
    game.Click("PopUpErrorConnectionStats/btOk");
    EXPECT_EQ(test::CurrentMenuId(), "StartMenu");
}

} // namespace
