// Matches from the first click to the result: against a bot, and between two games on one stand-alone server.
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "support/Installation.h"
#include "support/ServerProbe.h"
#include "support/ServerProcess.h"
#include "support/Shopping.h"
#include "support/TablePlayer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

using test::Game;
using test::Installation;
using test::TablePlayer;

/// Real milliseconds a frame, so that the server's answers come well within the game's time-outs.
constexpr int kFramePause = 4;
/// In game seconds. The other game may be far behind on a busy machine.
constexpr double kPatience = 900;

// Waits in two stages. The first is patient, because the item may depend on the other game or on a
// server answer that still shows a spinner. After the settling time the item is checked again,
// since something may have covered or removed it meanwhile, and a click would then miss.
void Press(Game& game, const QString& path) {
    game.WaitUntil(
        path, [&] { return game.Shows(path) && !test::ShowsSpinner(game); }, kPatience);
    game.Wait(Game::kSettleSeconds);
    game.WaitUntil("a clear way to " + path, [&] { return game.Shows(path) && game.CanClick(path); });
    game.Click(path);
}

void OpenLobby(Game& game) {
    Press(game, "StartMenu/btPlay");
    Press(game, "btMulti");
}

/// Returns the position as dealt.
QString SitDown(Game& game, TablePlayer& player) {
    // The position is read once the table is ready and before a move is made, so the strings of
    // two games can be compared.
    game.WaitForScene("table", kPatience);
    player.WaitUntilReady();
    return TablePlayer::Position();
}

void ReturnToLobby(Game& game) {
    Press(game, "PopUpEndGame/btOk");
    game.WaitForScene("mainMenu");
}

// The badge on the button can be long in coming, as the result may depend on the other player
// finishing, hence the long patience here.
void OpenResult(Game& game) {
    game.WaitFor("btMatchComplete/imgUpdate", kPatience);
    Press(game, "btMatchComplete");
    Press(game, "MatchCompleteRow/imgButton");
}

TEST(MatchJourney, ABotIsFoundAndBeatenAndThePrizeCollected) {
    test::SignedInGame game;
    TablePlayer player(game);
    // Both flags are cleared first, so that the check at the table proves that the match itself
    // has set the one in CGlobals.
    CUser::IS_KLONDIKE_1 = CGlobals::IS_KLONDIKE_1 = false;
    OpenLobby(game);
    Press(game, "btRandom");
    game.WaitFor("=" + Lang::_L("TEXT_MATCH_FOUND", LMarker{"[%duration]", 24}));
    const QString bot = game.Text("labelOpponent");
    // Gives the bot a known score before play starts, so that the expected win doesn't hang on a
    // score drawn by the server. There is no WHERE clause: the statement changes every challenge
    // in the database.
    test::ServerProbe::InGame().db.Run("UPDATE challenges SET bot_score = 100");

    SitDown(game, player);
    EXPECT_TRUE(CGlobals::IS_KLONDIKE_1);
    player.Win();
    ReturnToLobby(game);

    OpenResult(game);
    EXPECT_EQ(game.Text("displayNameOpponent"), bot);
    EXPECT_EQ(game.Text("labelResult"), Lang::_L("YOU_WON"));
    Press(game, "btCollect");
    game.WaitFor("btRematch");
    // The second number is the piggy bank: the prize of 15 lands there, and the 250 coins stay as
    // they were.
    test::ExpectBalance(game, {250, 15});

    Press(game, "btRematch");
    game.WaitFor(bot + "/btPlay");
}

// Two installations play against one server, each in a process of its own. They share no variables
// and keep in step through Remember and Recall: one game stores a value and the other polls for it
// with Await. The server is declared before the installations and is therefore destroyed after
// them.
class TwoPeople : public testing::Test {
protected:
    TwoPeople() {
        ann.setup.arguments = bob.setup.arguments = QStringList{"--server", server.Url()};
        bob.setup.seed = 100;
    }

    static void SignIn(Game& game, const Installation& device) {
        game.SetFramePause(kFramePause);
        test::ReachStartMenu(game);
        device.Remember("name", CUser::DISPLAY_NAME);
    }

    /// Plays on until the other game has remembered that.
    static QString Await(Game& game, const Installation& other, const QString& name) {
        // An empty value counts as not yet remembered, so whatever the other game stores for this
        // purpose must not be empty, or the wait runs until kPatience is used up. The game keeps
        // stepping while it waits.
        game.WaitUntil(
            "the other's " + name, [&] { return !other.Recall(name).isEmpty(); }, kPatience);
        return other.Recall(name);
    }

    void PlayTogether(const Installation::Play& annPlays, const Installation::Play& bobPlays) {
        // Both are launched before either is joined. Joining ann's game first would leave her
        // waiting for values that bob's game has not yet started to produce.
        test::ChildProcess first = ann.Launch(annPlays);
        test::ChildProcess second = bob.Launch(bobPlays);
        first.Join();
        second.Join();
    }

    // The games step their clocks faster than the server's runs, so their games take less of its time than they say.
    const test::ServerProcess server{{{"lobbyWaitSeconds", 25}, {"playTimeSlackSeconds", 3600}}};
    Installation ann;
    Installation bob;
};

TEST_F(TwoPeople, BecomeFriendsPlayTheSameDealAndSeeTheSameResult) {
    const auto annPlays = [&](Game& game) {
        SignIn(game, ann);
        TablePlayer player(game);
        Press(game, "StartMenu/btFriends");
        const QString name = Await(game, bob, "name");
        Press(game, "ifSearch");
        game.Type("ifSearch", name);
        Press(game, "btSearch");
        Press(game, "RowFriendUser/button");

        game.WaitFor("btRequests/notif", kPatience);
        Press(game, "FriendsPlayerMenu/btFriends");
        // Bob remembers this once he has left the friends menu. Only then does ann challenge him,
        // so that he meets the challenge in the lobby.
        Await(game, bob, "home");
        Press(game, "RowFriendUser/button");
        Press(game, "MatchRunningRow/btPlay");
        ann.Remember("deal", SitDown(game, player));
        // The frame pause exists for the server's answers. It is dropped while the deal is played
        // out and put back before the menus need the server again.
        game.SetFramePause(0);
        player.Win();
        game.SetFramePause(kFramePause);
        ReturnToLobby(game);

        OpenResult(game);
        EXPECT_EQ(game.Text("labelResult"), Lang::_L("YOU_WON"));
        ann.Remember("score", game.Text("scorePlayer") + ":" + game.Text("scoreOpponent"));
    };
    const auto bobPlays = [&](Game& game) {
        SignIn(game, bob);
        TablePlayer player(game);
        game.WaitFor("notificationFriends", kPatience);
        Press(game, "StartMenu/btFriends");
        Press(game, "btRequests");
        Press(game, "RowFriendRequest/btAccept");
        // The empty list shows that the acceptance has gone through before bob leaves the menu.
        game.WaitFor("=" + Lang::_L("NO_FRIEND_REQUESTS"));
        Press(game, "TopMenu/backButton");
        bob.Remember("home", "yes");

        OpenLobby(game);
        Press(game, "MatchRunningRow/btAccept");
        Press(game, "MatchRunningRow/btPlay");
        bob.Remember("deal", SitDown(game, player));
        // Bob gives up without a move: going back raises a question, and btYes ends his game as a
        // loss.
        game.Back();
        Press(game, "btYes");
        ReturnToLobby(game);

        OpenResult(game);
        EXPECT_EQ(game.Text("labelResult"), Lang::_L("YOU_LOST"));
        // The order is the reverse of ann's, so that both strings read ann's score first. With 500
        // for ann and 0 for bob, both games remember "500:0".
        bob.Remember("score", game.Text("scoreOpponent") + ":" + game.Text("scorePlayer"));
    };
    PlayTogether(annPlays, bobPlays);

    // Needed because two scores that were never remembered would both be empty and compare as
    // equal.
    EXPECT_FALSE(ann.Recall("score").isEmpty());
    EXPECT_EQ(ann.Recall("deal"), bob.Recall("deal"));
    EXPECT_EQ(ann.Recall("score"), bob.Recall("score"));
}

TEST_F(TwoPeople, ArePairedAtRandom) {
    // Builds the play for one side, so that both run the same steps with the roles swapped. The
    // returned lambda refers to the installations themselves, which belong to the fixture and
    // outlive it.
    const auto searches = [](const Installation& own, const Installation& other) {
        return [&](Game& game) {
            SignIn(game, own);
            TablePlayer player(game);
            OpenLobby(game);
            // Each side announces itself in the lobby and waits for the other before searching.
            // The two searches then start close together and can find each other instead of a bot.
            own.Remember("ready", "yes");
            Await(game, other, "ready");
            Press(game, "btRandom");
            own.Remember("deal", SitDown(game, player));
            own.Remember("match", CGlobals::dataOpponent.value().challengeID);
            EXPECT_EQ(CGlobals::dataOpponent->displayName, other.Recall("name"));
            EXPECT_FALSE(CGlobals::dataOpponent->isBot);
        };
    };
    PlayTogether(searches(ann, bob), searches(bob, ann));

    EXPECT_FALSE(ann.Recall("match").isEmpty());
    EXPECT_EQ(ann.Recall("match"), bob.Recall("match"));
    EXPECT_EQ(ann.Recall("deal"), bob.Recall("deal"));
}

TEST_F(TwoPeople, AnInvitationPaysItsSenderOnce) {
    ann.Run([&](Game& game) {
        SignIn(game, ann);
        // Coins and piggy bank are added up, so the check holds whichever of the two the reward
        // goes to.
        ann.Remember("coins", QString::number(CUser::COINS + CUser::PIGGY_BANK));
        Press(game, "StartMenu/btFriends");
        Press(game, "btShare");
        Press(game, "ShareSheet/btConfirm");
        // The link is the last line of the shared text; the lines before it are dropped.
        ann.Remember("link", QGuiApplication::clipboard()->text().section('\n', -1));
    });

    bob.setup.arguments.append(ann.Recall("link"));
    // Bob starts twice with the same link. If ann had 250 in all, she must end with 450; a payment
    // for each start would make it 650.
    for (int start = 0; start < 2; ++start)
        bob.Run([&](Game& game) { SignIn(game, bob); });

    ann.Run([&](Game& game) {
        SignIn(game, ann);
        EXPECT_EQ(CUser::COINS + CUser::PIGGY_BANK, ann.Recall("coins").toInt() + 200);
    });
}

} // namespace
