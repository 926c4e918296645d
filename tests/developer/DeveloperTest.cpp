/*
 * Drives the developer keys and panels through a signed-in game, using key presses, clicks and
 * text put into fields, and judges the result by what is on screen or in the log. The fixture
 * starts the game with the developer argument and a player id in the settings; the first test
 * starts it without them and expects the same keys to change nothing. Where the log is checked
 * after an earlier action, its size is noted first so that old lines cannot satisfy the check.
 */
#include "engine/Resources.h"
#include "foundation/CGlobals.h"
#include "foundation/menus/Dialogs.h"
#include "support/Login.h"
#include "support/ServerProbe.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace {

class Developer : public testing::Test {
protected:
    // The pause lets the screen that the key opens appear before a test looks for it.
    void Press(Qt::Key key) {
        game.PressKey(key);
        game.Wait(1);
    }

    test::SignedInGame game{{.settings = {{"developerPlayerId", "someone"}}, .arguments = {"--developer"}}};
};

TEST(DeveloperKeys, DoNothingForAPlayer) {
    test::SignedInGame game;
    const QStringList before = game.Texts();
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_P, Qt::Key_T, Qt::Key_D})
        game.PressKey(key);
    game.Wait(0.5);
    EXPECT_EQ(game.Texts(), before);
}

TEST_F(Developer, EachKeyOpensItsScreenInTheMainMenuOnly) {
    // The order of the rows counts: the same key T opens a different dialog on each press.
    const std::pair<Qt::Key, const char*> triggers[] = {{Qt::Key_T, "PopUpPurhcaseMagnet"},
                                                        {Qt::Key_T, "PopUpPurhcaseShuffle"},
                                                        {Qt::Key_T, "PopUpSpecialOffer"},
                                                        {Qt::Key_P, "errorStatsOther"}};
    for (const auto& [key, id] : triggers) {
        Press(key);
        EXPECT_TRUE(game.Shows(id)) << id;
        Dialogs::Close(id);
        game.Wait(0.5);
    }
    // The P key looks up the player id from the fixture's settings. No player had it in the row
    // above, hence the error dialog; giving it to a bot makes the same key open the statistics.
    test::ServerProbe::InGame().db.Run("UPDATE players SET uuid = 'someone' WHERE bot_number = 1");
    Press(Qt::Key_P);
    EXPECT_TRUE(game.Shows("OtherPlayerStatsMenu"));
    Dialogs::Close("OtherPlayerStatsMenu");
    game.Wait(0.5);

    Press(Qt::Key_Z);
    EXPECT_TRUE(game.FindAll("chatRow").isEmpty());
    Press(Qt::Key_Z);
    EXPECT_EQ(game.FindAll("chatRow").size(), 1);
    // The click puts the focus in the text field, so the D that follows is typed there.
    game.Click("CanvasChatMenu/inputText");
    Press(Qt::Key_D);
    EXPECT_FALSE(game.Shows("DealTools")) << "a typed letter is no trigger";
    game.Back();
    EXPECT_EQ(test::CurrentMenuId(), "StartMenu");

    // At a table the same key must do nothing, though no text field has been clicked there.
    test::TablePlayer(game).Open();
    Press(Qt::Key_D);
    EXPECT_FALSE(game.Shows("DealTools"));
}

TEST_F(Developer, LinksASocialLogin) {
    Press(Qt::Key_D);
    game.Click("btAddFacebook", 0);
    test::FillSignInSheet(game, "Ann");
    game.WaitUntil("the link", [&] { return game.Log().join(' ').contains("SUCCESS ADD FACEBOOK ACCOUNT"); });
    EXPECT_TRUE(CGlobals::LOGGEDFB);

    // The log already holds the success message of the first link, which contains the words looked
    // for, so searching all of it would pass even if the second click did nothing.
    const qsizetype known = game.Log().size();
    game.Click("btAddFacebook", 1);
    EXPECT_TRUE(game.Log().mid(known).join(" ").contains("ADD FACEBOOK"));
    EXPECT_FALSE(game.Shows("SignInSheet")) << "an account that is linked already asks for no second sign-in";
}

TEST_F(Developer, TheDealPanelListsStatisticsAndChecksItsForms) {
    Press(Qt::Key_D);
    game.Click("btUpdate");
    game.Click("level1");
    // Level 1 is loaded first on purpose: the row count must then equal the lines of level 2
    // alone, which shows that the list is replaced and not extended.
    game.Click("level2");
    const QStringList lines = engine::LoadText("Sequences/stats/statsSeqs2")->split('\n', Qt::SkipEmptyParts);
    const QStringList first = lines.first().split('#');
    EXPECT_EQ(game.FindAll("RawList").size(), lines.size());
    // The columns take the fields in another order than the file: 6, 2, 8, 4, with a percent sign
    // added to 2 and 4.
    EXPECT_EQ(game.Texts("RawList[0]"), (QStringList{"0", first[6], first[2] + '%', first[8], first[4] + '%'}));
    for (const int row : {0, 1, 2, 3})
        EXPECT_EQ(game.Item(QString("RawList[%1]/background").arg(row)).property("dark"), row % 2 == 0) << row;

    // Returns just the log lines that the click adds. The fields keep their text between calls, so
    // each call builds on the ones before it.
    const auto verdict = [&](const QString& field, const QString& text, const QString& button) {
        game.Item(field).setProperty("text", text);
        const qsizetype known = game.Log().size();
        game.Click(button, 0);
        return game.Log().mid(known).join(' ').toStdString();
    };
    using testing::HasSubstr;
    EXPECT_THAT(verdict("inputChangeID", "7", "buttonChange"), HasSubstr("DEVI RIEMPIRE"));
    // The bar at the end adds an empty piece, which does not spoil the deal. With id and cards in
    // place, the level is what the next checks turn on.
    game.Item("inputChangeCards").setProperty("text", test::kQuickDeal + '|');
    for (const char* level : {"0", "5", "2.5", "two"})
        EXPECT_THAT(verdict("inputChangeLEV", level, "buttonChange"), HasSubstr("LEVEL ERRATO")) << level;
    EXPECT_THAT(verdict("inputChangeLEV", "4", "buttonChange"), HasSubstr("STRINGA CARDS VALIDA"));
    // Leaving out the first card gives 51, and the level 4 from the line above is still in its
    // field.
    EXPECT_THAT(verdict("inputChangeCards", test::kQuickDeal.section('|', 1), "buttonChange"), HasSubstr("NON VALIDA"));

    // After each of these three at least inputSwapLEV_2 is still empty, so the form stays
    // incomplete.
    for (const char* field : {"inputSwapID_1", "inputSwapID_2", "inputSwapLEV_1"})
        EXPECT_THAT(verdict(field, "1", "buttonSwap"), HasSubstr("DEVI RIEMPIRE"));
    for (const char* level : {"x", "0", "5", "1.5"})
        EXPECT_THAT(verdict("inputSwapLEV_2", level, "buttonSwap"), HasSubstr("LEVEL ERRATI")) << level;
    // With all four fields filled and both levels in range, the click logs no complaint.
    EXPECT_EQ(verdict("inputSwapLEV_2", "3", "buttonSwap"), "");

    const qsizetype known = game.Log().size();
    // The method is called directly to pass a level of 5, and it must refuse that by itself.
    QMetaObject::invokeMethod(&game.Item("updateMenu"), "LoadStats", Q_ARG(int, 5));
    EXPECT_THAT(game.Log().mid(known).join(' ').toStdString(), HasSubstr("LEVEL ERRATO"));
    EXPECT_EQ(game.FindAll("RawList").size(), lines.size()) << "a wrong level leaves the list as it was";

    // The B key brings back the view with btUpdate, where the test began, and hides the swap form;
    // the panel itself stays open.
    Press(Qt::Key_B);
    EXPECT_TRUE(game.Shows("btUpdate") && !game.Shows("buttonSwap"));
}

} // namespace
