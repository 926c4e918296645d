#include "engine/Preferences.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/Dialogs.h"
#include "foundation/records/DataPopUpEndGame.h"
#include "languages/Languages.h"
#include "monetisation/adverts/HandleAds.h"
#include "rules/UI_RootTableMenu.h"
#include "support/BackendTap.h"
#include "support/ServerProbe.h"
#include "support/Shopping.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/DataSeq.h"

#include <gtest/gtest.h>

namespace {

using enum ZR::TypeGame;

class Results : public testing::Test {
protected:
    Results() { test::TablePlayer(game).Open(); }

    void Show(const DataPopUpEndGame& result) {
        UI_RootTableMenu::instance->ShowResult(result);
        game.Wait(0.5);
    }

    QString Score() const { return game.Text("PopUpEndGameSingle/textPoints") + '+' + game.Text("textBonusTime"); }

    test::SignedInGame game;
};

TEST_F(Results, TheBonusIsCountedThenTheCoinsRainAndTheNextGameStarts) {
    DataSeq::extraCoinsSingle = 0;
    Show({.score = 1734, .scoreTime = 1234, .scoreCards = 500, .coinsGain = 35});
    EXPECT_EQ(Score(), "500+1234");
    EXPECT_FALSE(game.Shows("BottomMenu"));
    game.Wait(3.45);
    EXPECT_EQ(Score(), "1720+14");
    EXPECT_FALSE(game.Shows("btGetCoins"));
    game.Wait(0.2);
    EXPECT_EQ(Score(), "1734+0");

    // One shower pays it all, rather than a coin for each step.
    game.Click("btGetCoins", 0.5);
    EXPECT_EQ(game.FindAll("CoinShower").size(), 1);
    EXPECT_TRUE(game.FindAll("FlyingCoin").isEmpty());
    game.Wait(1.25);
    EXPECT_EQ(CUser::PIGGY_BANK, 30);
    game.Wait(0.3);
    EXPECT_EQ(game.Text("textPiggyCoins"), "35");
    EXPECT_EQ(engine::Prefs().GetString("piggyBank"), "35");
    game.WaitUntilGone("PopUpEndGameSingle", 3.5);
    EXPECT_TRUE(game.Shows("BottomMenu"));
    EXPECT_TRUE(game.Backend().Sent("AD_PROMPT").isEmpty());
}

TEST_F(Results, TheVideoIsOfferedOnlyWithAdvertsAndTheDealsFlag) {
    const struct {
        bool hasAdverts;
        int showAd;
        bool isOffered;
    } cases[]{{true, 1, true}, {true, 0, false}, {true, 7, false}, {false, 1, false}};
    for (const auto& each : cases) {
        HandleAds::SHOW_ADS_NO_PURCHASE = each.hasAdverts;
        DataSeq::extraCoinsSingle = each.showAd;
        Show({.score = 500, .scoreCards = 500, .coinsGain = 20});
        EXPECT_EQ(Score(), "500+0");
        EXPECT_TRUE(game.CanClick("btGetCoins"));
        EXPECT_EQ(game.Shows("btMultiCoins"), each.isOffered) << each.hasAdverts << each.showAd;
        Dialogs::Close("popUpEndGameSingle");
        game.Wait(0.5);
    }
}

TEST_F(Results, AWatchedVideoPaysTheMultipleOnce) {
    test::ServerProbe server = test::ServerProbe::InGame();
    server.db.Run("UPDATE players SET ad_offer = 40 WHERE id = ?", server.player);
    DataSeq::extraCoinsSingle = 1;
    Constants::COINS_MULTIPLIER = "3";
    Show({.coinsGain = 40});
    EXPECT_TRUE(game.Texts("btMultiCoins").contains("120"));
    game.Click("btMultiCoins");
    test::WatchVideo(game);
    EXPECT_FALSE(game.IsEnabled("btGetCoins"));
    game.WaitUntilGone("PopUpEndGameSingle");
    EXPECT_EQ(CUser::PIGGY_BANK, 120);
    const QList<QJsonObject> prompts = game.Backend().Sent("AD_PROMPT");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0]["OPT_IN"].toInt(), 1);
    EXPECT_FALSE(game.Shows("failVideoReward"));
}

TEST_F(Results, AVideoThatTheServerDoesNotPayForSaysSoAndPaysTheWinAlone) {
    // The day's share of doubled wins has been taken.
    test::ServerProbe server = test::ServerProbe::InGame();
    server.db.Run("UPDATE players SET ad_offer = 40 WHERE id = ?", server.player);
    const qint64 noon = QDateTime({2026, 3, 10}, {12, 0}, QTimeZone::utc()).toMSecsSinceEpoch();
    for (int count = 0; count < 20; ++count)
        server.db.Run("INSERT INTO video_rewards (player, kind, rewarded_at) VALUES (?, 3, ?)", server.player, noon);
    const int piggy = server.Piggy();
    DataSeq::extraCoinsSingle = 1;
    Constants::COINS_MULTIPLIER = "3";
    Show({.coinsGain = 40});
    game.Click("btMultiCoins");
    test::WatchVideo(game);
    EXPECT_EQ(test::Dismiss(game, "failVideoReward"), Lang::_L("FAIL_VIDEO_REWARD"));
    EXPECT_TRUE(game.FindAll("CoinShowerDouble").isEmpty());
    game.WaitUntilGone("PopUpEndGameSingle");
    EXPECT_EQ(CUser::PIGGY_BANK, 40);
    EXPECT_EQ(server.Piggy(), piggy);
    EXPECT_EQ(game.Backend().Sent("AD_PROMPT").size(), 1);
}

TEST_F(Results, VegasCollectsBeforeItLeavesUnlessNothingWasWon) {
    Show({.typeGame = VEGAS});
    EXPECT_TRUE(game.Shows("thumbUp"));
    EXPECT_EQ(game.Text("congratulationText") + game.Text("PopUpEndGameVegas/button"), "Try again!OK");
    Dialogs::Close("popUpEndGame");
    game.Wait(0.5);

    Show({.typeGame = VEGAS, .score = 52, .coinsGain = 2080});
    EXPECT_TRUE(game.Shows("jackPot"));
    game.Click("PopUpEndGameVegas/button");
    EXPECT_FALSE(game.Shows("PopUpEndGameVegas/button"));
    game.WaitFor("PopUpEndGameVegas/button", 4);
    EXPECT_EQ(game.Text("textPiggy"), "2.080");
    game.Click("PopUpEndGameVegas/button", 0);
    game.WaitForScene("mainMenu");
}

TEST_F(Results, AMatchCountsItsBonusAndPaysNothing) {
    Show({.typeGame = MULTIPLAYER, .score = 1020, .scoreTime = 500, .scoreCards = 520});
    EXPECT_FALSE(game.Shows("PopUpEndGame/btOk"));
    game.WaitFor("PopUpEndGame/btOk", 4);
    EXPECT_EQ(game.Text("PopUpEndGame/textPoints"), "Points\n1020");
    game.Click("PopUpEndGame/btOk", 0);
    game.WaitForScene("mainMenu");
    EXPECT_FALSE(game.SoundsPlayed().contains("Sounds/win-coins"));
}

TEST(ResultTexts, FitWhatTheVegasScreensDoWithThem) {
    for (const QString language : languages::kCodes) {
        const Lang::Table texts = Lang::LoadTexts(language);
        EXPECT_TRUE(texts["COINS_GAIN"].startsWith("[%coins] ")) << language.toStdString();
        EXPECT_EQ(texts["VEGAS_TEXT_GAIN"].count("</color>"), 1) << language.toStdString();
    }
}

} // namespace
