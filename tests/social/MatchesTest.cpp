/*
 * Covers matches against other players from the lobby to the prize: running and finished matches,
 * the search for a random opponent, and the announcement that names one. Other accounts challenge,
 * play and go offline on the server, and the game learns of it through pushes or by fetching a
 * list. The tests read the rows and buttons that result, and count the requests sent to catch
 * doubled or missing ones. Many waits are measured in game seconds because time limits and
 * animations are part of what is checked.
 */
#include "backend/services/HandleMessages.h"
#include "engine/Clock.h"
#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/Sound.h"
#include "social/matches/MatchMakingRandomMenu.h"
#include "social/matches/MultiSelectionMenu.h"
#include "social/matches/RandomMatch.h"
#include "support/Opponents.h"
#include "support/Shopping.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using test::Player;

constexpr auto kList = "GET_CHALLENGES_LIST";
constexpr auto kCollect = "COLLECT_CHALL_COINS";
/// Long enough for a request and its spinner.
constexpr double kRequest = 1.2;

class Matches : public testing::Test {
protected:
    void OpenLobby() {
        game.Open(game.Root().multiSelectionMenu);
        game.Wait(kRequest);
    }

    void OpenFinishedMatches() {
        OpenLobby();
        game.Click("btMatchComplete", kRequest);
    }

    // After a second the search menu and its sound must be gone. The further 20 seconds leave time
    // for a late result, which must neither change the scene nor leave the game type set to a
    // multiplayer match.
    void ExpectSearchEnded() {
        game.Wait(1);
        EXPECT_EQ(engine::Find<MatchMakingRandomMenu>(), nullptr);
        EXPECT_FALSE(Sound::Main().audioSource->IsPlaying());
        game.Wait(20);
        EXPECT_EQ(engine::ActiveScene(), "mainMenu");
        EXPECT_EQ(CGlobals::TYPE_GAME, ZR::TypeGame::SINGLE);
    }

    qsizetype Rows() const { return game.FindAll("PlayerRow").size(); }

    test::SignedInGame game;
    Player self = Player::Self(game);
    Player ann{game, "Ann"};
    Player bob{game, "Bob"};
};

TEST_F(Matches, EachRunningMatchOffersWhatItsStateAllows) {
    const Player cleo(game, "Cleo");
    const Player dan(game, "Dan");
    // Sets up one row for each state: two challenges received, one sent, and one match that the
    // player has already started. Bob goes offline before the lobby opens, so the first list
    // already shows it.
    test::Challenge(ann, self.Id());
    test::Challenge(bob, self.Id());
    test::Challenge(self, cleo.Id());
    self.Call("GAME_STARTED", {{"challengeId", test::StartMatch(self, dan)}});
    bob.GoOffline();
    OpenLobby();

    EXPECT_FALSE(game.Shows("rules"));
    EXPECT_EQ(game.Text("Ann/textOnline"), "ONLINE");
    EXPECT_EQ(game.Text("Bob/textOnline"), "OFFLINE");
    EXPECT_EQ(game.Text("Cleo/textmessage"), Lang::_L("CHALLENGE_ISSUED"));
    EXPECT_EQ(game.Text("Dan/textmessage"), Lang::_L("WAITING_OPPONENT"));
    // No row can be played yet: the received challenges are not accepted, Cleo has not answered,
    // and the match with Dan has been started already.
    EXPECT_FALSE(game.Shows("btPlay"));

    // The failed acceptance must leave Bob's row usable, since it is declined just after.
    game.Backend().Gone("AcceptChallengeRequest");
    game.Click("Bob/btAccept", kRequest);
    EXPECT_EQ(test::Dismiss(game, "error"), Lang::_L("NETWORK_ERROR"));
    game.Backend().Restore();

    game.Click("Ann/btAccept", kRequest);
    game.Click("Bob/btDenied", kRequest);
    EXPECT_TRUE(game.Shows("Ann/btPlay"));
    EXPECT_FALSE(game.Shows("Bob"));
    // Ann, Cleo and Dan remain.
    EXPECT_EQ(Rows(), 3);
    EXPECT_FALSE(test::ShowsSpinner(game));
}

TEST_F(Matches, AListThatTimedOutComplainsOnceAndTheNextIsNotDoubled) {
    test::Challenge(ann, self.Id());
    game.Backend().Silent(kList);
    OpenLobby();
    // This push would normally refresh the list, but the first request is still unanswered. It
    // must not start a second one, which would also lead to a second complaint.
    game.Backend().Push({{"@class", ".ChallengeIssuedMessage"}});
    EXPECT_EQ(test::Dismiss(game, "popUpErrorConnectServer"), Lang::_L("ERROR_RECOVERY_MATCH_RUNNING"));
    EXPECT_EQ(game.Backend().Sent(kList).size(), 1);
    // With no rows to show, the lobby displays the rules; turning the screen hides them.
    EXPECT_TRUE(game.Shows("rules"));
    game.Turn();
    EXPECT_FALSE(game.Shows("rules"));

    game.Backend().Restore();
    // The new challenge causes a fresh fetch. Two rows mean that Ann's and Bob's challenges each
    // appear once, with nothing added twice by the earlier failure.
    test::Challenge(bob, self.Id());
    game.Wait(kRequest);
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(game.Shows("popUpErrorConnectServer"));
}

TEST_F(Matches, OnlyThePlayerFacingTheFirstTeamReportsAMatch) {
    const auto member = [](const QString& id, const QString& team) {
        return QJsonObject{{"profileId", id}, {"team", team}};
    };
    const auto members = [](const QJsonArray& list) { return QJsonObject{{"lobby", QJsonObject{{"members", list}}}}; };
    const auto reason = [](const QJsonValue& code) { return QJsonObject{{"reason", QJsonObject{{"code", code}}}}; };
    // Each case gives an operation, its data and the expected report. Both players receive the
    // same lobby news, so the one whose opponent is in tm_1 reports the match and the other keeps
    // quiet. A lobby without an opponent gives no report. A disbanded lobby is reported for code
    // 80100 alone, and that code means nothing in another operation.
    const QList<std::tuple<QString, QJsonObject, QString>> cases{
        {"STARTING", members({member(self.Id(), "tm_2"), member("foe", "tm_1")}), "MatchFound:foe"},
        {"STARTING", members({member(self.Id(), "tm_1"), member("foe", "tm_2"), member("third", "tm_1")}), ""},
        {"STARTING", members({member(self.Id(), "tm_1")}), ""},
        {"STARTING", {}, ""},
        {"DISBANDED", reason(80100), "MatchNotFound:"},
        {"DISBANDED", reason(80101), ""},
        {"DISBANDED", reason("none"), ""},
        {"MEMBER_JOIN", reason(80100), ""}};

    // The binding copies each case, so the lobby id can be added to its data without changing the
    // table.
    for (int lobby = 0; auto [operation, data, expected] : cases) {
        const QString lobbyId = QString("lobby%1").arg(++lobby);
        data["lobbyId"] = lobbyId;
        game.Backend().ForgetSent();
        game.Backend().PushFrame({{"service", "lobby"}, {"operation", operation}, {"data", data}});
        game.Wait(0.2);

        // Joins every report into one text, so a report sent twice fails the comparison as surely
        // as a wrong one. A missing opponent reads as empty, which gives "MatchNotFound:".
        QString reported;
        for (const QJsonObject& report : game.Backend().Sent("MatchEventHandler")) {
            reported += report["type"].toString() + ":" + report["opponentId"].toString();
            EXPECT_EQ(report["lobbyId"].toString(), lobbyId);
        }
        EXPECT_EQ(reported, expected) << lobby;
        // The lobby id is remembered even in the cases that report nothing.
        EXPECT_EQ(MultiSelectionMenu::lobbyId, lobbyId);
    }
}

TEST_F(Matches, AfterTheChannelIsRestoredEachPushIsSeenOnce) {
    int pushes = 0;
    HandleMessages::OnRefreshListRunnininMatch.Add(engine::ProcessOwner(), [&] { ++pushes; });
    OpenLobby();
    // The channel is dropped twice because a handler registered again at each reconnection would
    // add up, and the second round would show more calls than the first. The list holds pointers
    // so that the players are not copied.
    for (const Player* challenger : {&ann, &bob}) {
        game.Backend().DropChannel();
        game.Wait(30);
        // Reset after the 30 seconds, so refreshes during the reconnection are not counted as the
        // push.
        pushes = 0;
        test::Challenge(*challenger, self.Id());
        game.Wait(kRequest);
        EXPECT_EQ(pushes, 1);
    }
    EXPECT_EQ(Rows(), 2);
}

TEST_F(Matches, ASearchThatTimedOutClosesIntoTheLobby) {
    OpenLobby();
    game.Backend().Refuse("MatchmakingRequest", "MATCH_MAKING_ERROR");
    // The close button is still absent after 41 seconds and has to appear within the next two.
    game.Click("btRandom", 41);
    EXPECT_FALSE(game.Shows("closeButton"));
    game.WaitFor("closeButton", 2);
    EXPECT_EQ(game.Text("textInfo"), Lang::_L("TEXT_MATCH_ERROR"));

    game.Click("closeButton");
    ExpectSearchEnded();
    EXPECT_EQ(test::CurrentMenuId(), "MultiSelectionMenu");
    // Going back from the lobby leads to the game selection, so the closed search has left no step
    // behind it.
    game.Back();
    EXPECT_EQ(test::CurrentMenuId(), "GameSelectMenu");
}

TEST_F(Matches, GoingBackEndsTheSearchAndLeavesAFoundMatchInTheLobby) {
    OpenLobby();
    game.Click("btRandom", 1);
    EXPECT_TRUE(Sound::Main().audioSource->IsPlaying());
    game.Back();
    ExpectSearchEnded();
    // One second is too early for the matchmaking request. It must not be sent later either, and
    // the 21 seconds that have passed by now would reveal it.
    EXPECT_TRUE(game.Backend().Sent("MatchmakingRequest").isEmpty());

    game.Click("btRandom");
    // The opponent's flag shows that a match has been found. Leaving at this point ends the search
    // but not the match, which must be playable from the lobby.
    game.WaitFor("imgFlagOpponent");
    game.Back();
    ExpectSearchEnded();
    EXPECT_TRUE(game.CanClick("MatchRunningRow/btPlay"));
}

TEST_F(Matches, TheSideMenuEndsTheSearchAndClosesIntoTheLobby) {
    OpenLobby();
    game.Click("btRandom", 1);
    game.Click("TopMenu/menuButton");
    ExpectSearchEnded();
    EXPECT_FALSE(game.Shows("MultiSelectionMenu"));
    // The side menu took the place of the search, so one step back has to reach the lobby with the
    // random button usable again.
    game.Back(kRequest);
    EXPECT_EQ(test::CurrentMenuId(), "MultiSelectionMenu");
    EXPECT_TRUE(game.CanClick("btRandom"));
}

TEST_F(Matches, AMatchFoundLateIsNotSpoiltByTheTimeOut) {
    OpenLobby();
    // The game's own request gets an empty answer and finds no one. At 34 seconds a request made
    // on the server in the player's name finds the match, shortly before the search would give up.
    game.Backend().Answer("MatchmakingRequest", {});
    game.Click("btRandom", 34);
    self.Call("MatchmakingRequest", {{"matchShortCode", "RANDOM_1VS1"}, {"skill", 1}});
    game.WaitUntil("the table", [&] {
        // Checked on every pass until the table opens, so even a brief appearance of the close
        // button fails the test.
        EXPECT_FALSE(game.Shows("closeButton"));
        return engine::ActiveScene() == "table";
    });
}

TEST_F(Matches, TheOpponentIsSeenThreeSecondsAfterTheAnnouncementAndASecondBeforeTheVersus) {
    QObject owner;
    // A negative start value reveals an announcement that never came.
    double announced = -1;
    HandleMessages::OnStartChallenge.Add(&owner, [&](const QString&) { announced = engine::Time(); });
    OpenLobby();
    game.Click("btRandom");
    // Stops as soon as the picture begins to fade in, because the three seconds are measured to
    // that moment and not to full opacity.
    game.WaitUntil(
        "the opponent's picture", [&] { return game.Shows("imgOpponent") && game.Item("imgOpponent").opacity() > 0; },
        60);
    ASSERT_GE(announced, 0);
    EXPECT_NEAR(engine::Time() - announced, 3, 0.05);
    const QString picture = game.Item("imgOpponent").property("source").toString();
    EXPECT_NE(picture, "Avatar/placeholder");
    EXPECT_EQ(game.Text("labelOpponent"), "") << "the versus has not come yet";

    game.Wait(0.5);
    EXPECT_DOUBLE_EQ(game.Item("imgOpponent").opacity(), 1);
    game.WaitUntil("the versus", [&] { return !game.Text("labelOpponent").isEmpty(); });
    // The versus follows 1.1 seconds after the picture, at 3 + 1.1 = 4.1 seconds from the
    // announcement.
    EXPECT_NEAR(engine::Time() - announced, 4.1, 0.05);
    game.WaitForScene("table");
    ASSERT_TRUE(CGlobals::dataOpponent);
    // The picture was noted before the versus, so this shows that the right opponent was visible
    // from the start and not exchanged later.
    EXPECT_EQ(picture, "Avatar/" + CGlobals::dataOpponent->avatar);
}

TEST_F(Matches, ThePrizeIsCollectedOnceAndSurvivesAFailedAttempt) {
    // Scores of four digits are shown with a dot, so 8123 reads "8.123" while 999 stays as it is.
    test::FinishMatch(self, 8123, ann, 999);
    OpenLobby();
    EXPECT_TRUE(game.Shows("imgUpdate"));
    game.Click("btMatchComplete", kRequest);
    // Opening the finished matches clears the mark that made the lobby show its update image.
    EXPECT_FALSE(MultiSelectionMenu::HAS_NEW_GAME_COMPLETED_MULTI);
    EXPECT_EQ(game.Text("textScore"), "8.123 - 999");
    EXPECT_TRUE(game.Shows("MatchCompleteRow/coin"));
    game.Click("imgButton");
    EXPECT_EQ(game.Text("dateText"), "10 MARCH 2026");
    EXPECT_FALSE(game.Shows("btRematch"));

    game.Backend().Gone(kCollect);
    game.Click("btCollect", kRequest);
    EXPECT_EQ(test::Dismiss(game, "errorCollectCoins"), Lang::_L("ERROR_COLLECT_COINS_MULTI"));

    // The delay of a second and the click without a wait make it possible to see the button
    // disabled while the request is under way.
    game.Backend().Slow(1, kCollect);
    game.Backend().ForgetSent();
    game.Click("btCollect", 0);
    EXPECT_FALSE(game.IsEnabled("btCollect"));
    game.WaitFor("btRematch");
    EXPECT_EQ(game.Text("textCoinsGain"), "15 coins won");
    test::ExpectBalance(game, {CUser::COINS, 15});

    game.Back();
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(game.Shows("MatchCompleteRow/coin"));
    // ForgetSent dropped the failed attempt, so this counts the successful one alone. The coin
    // disappeared from the row without the list being fetched again.
    EXPECT_EQ(game.Backend().Sent(kCollect).size(), 1);
    EXPECT_TRUE(game.Backend().Sent(kList).isEmpty());
}

TEST_F(Matches, ALostMatchOffersTheRematchAfterAnUncollectedWin) {
    test::FinishMatch(self, 900, ann, 100);
    test::FinishMatch(self, 100, bob, 900);
    OpenFinishedMatches();
    // Row 0 is the win against Ann, and row 1 the defeat by Bob. The win is opened and left
    // uncollected first, because its prize must not show up on the page of the defeat.
    game.Click("MatchCompleteRow[0]/imgButton");
    game.Back();
    game.Click("MatchCompleteRow[1]/imgButton");
    EXPECT_EQ(game.Text("labelResult"), Lang::_L("YOU_LOST"));
    EXPECT_FALSE(game.Shows("prize"));

    const QString busy = Lang::_L("GAME_IN_PROGRESS", LMarker{"[%nameUser]", "Bob"});
    // Two codes share the message that names Bob. A code without a message of its own, such as
    // NOT_ALLOWED, is shown as a network error.
    for (const auto& [code, message] : {std::pair<QString, QString>{"GAME_IN_PROGRESS", busy},
                                        {"OPP_MAX_CHALLENGES", busy},
                                        {"MAX_CHALLENGES", Lang::_L("ERROR_MAX_CHALLENGES")},
                                        {"NOT_ALLOWED", Lang::_L("NETWORK_ERROR")}}) {
        game.Backend().Refuse("CREATE_CHALLENGE_EVENT_1VS1", code);
        game.Click("btRematch", kRequest);
        EXPECT_EQ(test::Dismiss(game, "error"), message);
    }
    game.Backend().Restore();
    game.Click("btRematch", kRequest);
    EXPECT_EQ(test::CurrentMenuId(), "MultiSelectionMenu");
    EXPECT_EQ(game.Text("Bob/textmessage"), Lang::_L("CHALLENGE_ISSUED"));
}

TEST_F(Matches, FinishedMatchesAreFetchedAgainAfterLeavingByTheSideMenu) {
    test::FinishMatch(self, 500, ann, 500);
    OpenFinishedMatches();
    game.Click("imgButton");
    game.Back();
    game.Click("TopMenu/menuButton");
    // The match ends while the side menu is open, so its row can appear only if returning fetches
    // the list again.
    test::FinishMatch(self, 1, bob, 2);
    game.Back(kRequest);
    EXPECT_EQ(Rows(), 2);
}

TEST(RandomMatch, ReadsTheOpponentFromEitherFormOfTheAnnouncement) {
    // In this form the players are a list, and the opponent is the entry whose id is not "me".
    // Without an avatar and a country, newAvatar_01 and FR are used. The bot number makes the
    // opponent a bot, and missing cards stay unset.
    const auto listed = RandomMatch::Parse(R"({"scriptData": {"random": true, "challengeInstanceId": "c1",
        "botPlayerNum": 2, "players": [{"playerId": "foe", "displayName": "Foe"}, {"playerId": "me"}]}})",
                                           "me");
    ASSERT_TRUE(listed);
    const PlayerOpponent& bot = listed->opponent;
    EXPECT_EQ(QStringList({bot.challengeID, bot.playerId, bot.displayName, bot.avatar, bot.country}),
              QStringList({"c1", "foe", "Foe", "newAvatar_01", "FR"}));
    EXPECT_TRUE(bot.isBot && bot.playerNum == 2);
    EXPECT_FALSE(listed->cards);

    // Here the details stand under each player's id, and the opponent's id comes from the
    // challenger. Without a bot number the opponent is a person, with player number -1.
    const auto keyed = RandomMatch::Parse(R"({"challengeId": "c2", "challenger": {"id": "foe"},
        "challenged": [{"id": "me"}], "scriptData": {"random": true, "cards": "a|b", "id": 7,
        "foe": {"displayName": "Foe", "avatar": "newAvatar_09", "country": "JP"}, "me": {"displayName": "Me"}}})",
                                          "me");
    ASSERT_TRUE(keyed);
    const PlayerOpponent& person = keyed->opponent;
    EXPECT_EQ(QStringList({person.challengeID, person.playerId, person.displayName, person.avatar, person.country}),
              QStringList({"c2", "foe", "Foe", "newAvatar_09", "JP"}));
    EXPECT_TRUE(!person.isBot && person.playerNum == -1);
    EXPECT_EQ(keyed->idSeq, 7);

    // An announcement that is not random gives no match even if it has cards, and neither does an
    // empty one.
    EXPECT_FALSE(RandomMatch::Parse(R"({"scriptData": {"random": false, "cards": "a|b"}})", "me"));
    EXPECT_FALSE(RandomMatch::Parse("{}", "me"));
}

} // namespace
