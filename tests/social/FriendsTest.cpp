/*
 * Operates the friends menu and the chat by clicks and typing, and compares what is on screen with
 * what reached the server. Other players are separate accounts whose calls create the friendships,
 * requests and blocks that the menu has to show. The backend can be told to stay silent, fail or
 * give a prepared answer, and Restore ends that. Clicks that cause a request are mostly followed
 * by a wait, because the rows and buttons change only after the reply.
 */
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Window.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "social/chat/ChatMenu.h"
#include "support/Opponents.h"
#include "support/ServerProbe.h"
#include "support/Shopping.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using test::Player;

constexpr auto kPlayerList = "GET_PLAYER_LIST";
constexpr auto kFriendsTab = "FriendsPlayerMenu/btFriends";
/// Long enough for a request and its spinner.
constexpr double kRequest = 1.2;

class Friends : public testing::Test {
protected:
    void Open() {
        game.Open(game.Root().friendsPlayerMenu);
        game.Wait(kRequest);
    }

    void Search(const QString& text) {
        game.Type("ifSearch", text);
        game.Click("btSearch", kRequest);
    }

    void OpenCard(const QString& name) { game.Click(name + "/imgAvatar", kRequest); }

    // Returns the row names in the order they are found, which the tests compare as the order of
    // the list. A row is named after its player, which is also why paths such as "Annabel/button"
    // work.
    QStringList Listed() const {
        QStringList names;
        for (const QQuickItem* row : game.FindAll("PlayerRow"))
            names.append(row->objectName());
        return names;
    }

    // The game must be declared before the players, since they are constructed from it and members
    // are initialised in this order.
    test::SignedInGame game;
    Player self = Player::Self(game);
    Player ann{game, "Annabel"};
};

TEST_F(Friends, TwentyOneFriendsComeInTwoPagesEvenAfterAFailure) {
    // The newest friend is listed first, hence prepend: the list runs from Friend 20 down to
    // Friend 1.
    QStringList friends;
    for (int number = 1; number <= 20; ++number) {
        friends.prepend(QString("Friend %1").arg(number));
        test::Befriend(Player(game, friends.first()), self);
    }
    Open();
    EXPECT_EQ(Listed(), friends);
    EXPECT_FALSE(game.Shows("btLoadOthers"));

    // The 21st friend arrives while the menu is open. Pressing the tab reloads it: the tab counts
    // 21, but the first page holds 20, which leaves Friend 1 for the second page.
    test::Befriend(self, ann);
    friends.prepend("Annabel");
    game.Wait(0.2);
    game.Click(kFriendsTab, kRequest);
    EXPECT_EQ(game.Text(kFriendsTab), "Friends (21)");
    EXPECT_EQ(Listed(), friends.first(20));

    // The page that got no answer must not count as loaded. If it did, the next press would ask
    // for the page after it and Friend 1 would never appear.
    game.Backend().Silent(kPlayerList);
    game.Click("btLoadOthers");
    EXPECT_EQ(test::Dismiss(game, "popUpErrorLoadFriends"), Lang::_L("NETWORK_ERROR"));
    game.Backend().Restore();
    game.Click("btLoadOthers", kRequest);
    EXPECT_EQ(Listed(), friends);
    EXPECT_FALSE(game.Shows("btLoadOthers"));
}

TEST_F(Friends, AnEmptyFirstPageOffersNoMoreWhateverItsTotal) {
    // The total promises three friends but the page has none. The menu has to go by the rows it
    // received, or it would offer a button that leads nowhere.
    game.Backend().Answer(kPlayerList, {{"totalFriends", 3}, {"friends", true}, {"playerList", QJsonArray()}});
    Open();
    EXPECT_FALSE(game.Shows("btLoadOthers"));
    EXPECT_TRUE(game.Shows("=" + Lang::_L("NO_FRIENDS")));
}

TEST_F(Friends, WhatAnotherPlayerCallsThemselvesIsOnlyText) {
    // The avatar and the country become parts of image paths, so "../Icons/coin" would lead out of
    // their folders. The row must fall back to the placeholder and the eu flag, and show the tags
    // in the name as plain characters.
    const QJsonObject hostile{{"id", "x"},
                              {"displayName", "<b>Eve</b>"},
                              {"avatar", "../Icons/coin"},
                              {"country", "../Icons/coin"},
                              {"isFriend", true}};
    game.Backend().Answer(kPlayerList, {{"totalFriends", 1}, {"friends", true}, {"playerList", QJsonArray{hostile}}});
    Open();
    EXPECT_EQ(game.Item("labelDisplayName").property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(game.Item("PlayerRow/imgAvatar").property("source").toString(), "Avatar/placeholder");
    EXPECT_EQ(game.Item("PlayerRow/imgFlag").property("source").toString(), "Flags/eu");
}

TEST_F(Friends, ASearchWidensFromFriendsToEveryoneAndEndsBackAtTheFriends) {
    const Player anna(game, "Anna");
    const Player hanna(game, "Hanna");
    test::Befriend(ann, self);
    Open();
    // Drops the requests made by opening the menu, so the emptiness checked below concerns the
    // search alone.
    game.Backend().ForgetSent();
    // Two letters are too few: the menu complains without asking the server. Three letters are
    // accepted.
    Search("an");
    EXPECT_EQ(test::Dismiss(game, "errorStringNull"), Lang::_L("ERROR_SEARCH"));
    EXPECT_TRUE(game.Backend().Sent(kPlayerList).isEmpty());

    game.Click(kFriendsTab);
    Search("ann");
    EXPECT_EQ(Listed(), QStringList{"Annabel"});
    EXPECT_FALSE(game.IsEnabled("ifSearch"));
    EXPECT_EQ(game.Text("btLoadOthers"), Lang::_L("SEARCH_FROM_ALL_USERS"));
    // The button first widens the search to all users, and a second press completes the list. The
    // text matches anywhere in a name, as Hanna shows, and Annabel is not repeated although the
    // friends' search already found her.
    game.Click("btLoadOthers", kRequest);
    game.Click("btLoadOthers", kRequest);
    EXPECT_EQ(Listed(), QStringList({"Anna", "Annabel", "Hanna"}));
    EXPECT_FALSE(game.Shows("btLoadOthers"));

    // The request that failed must not be marked by the one that succeeds.
    game.Backend().Gone("FRIEND_REQUEST");
    game.Click("Anna/button", kRequest);
    test::Dismiss(game, "errorNetwork");
    game.Backend().Restore();
    game.Click("Hanna/button", kRequest);
    EXPECT_TRUE(game.IsEnabled("Anna/button"));
    EXPECT_FALSE(game.IsEnabled("Hanna/button"));
    EXPECT_DOUBLE_EQ(game.Item("Hanna/button").opacity(), 0.5);
    // A press on the dimmed button reaches neither the button nor the row beneath it.
    const QQuickItem& dimmed = game.Item("Hanna/button");
    // Tap presses a point on the stage, so the button's centre is converted to stage coordinates.
    // The press lands there even though the button is disabled.
    game.Tap(dimmed.mapToItem(&game.Runtime().MainWindow().Stage(), dimmed.boundingRect().center()));
    game.Wait(kRequest);
    EXPECT_FALSE(game.Shows("PopUpStatsOtherPlayer"));
    // One request for Anna, which failed, and one for Hanna; the press on the dimmed button adds
    // none.
    EXPECT_EQ(game.Backend().Sent("FRIEND_REQUEST").size(), 2);

    // While the field is locked, the search button ends the search: the friends return and the
    // text is cleared.
    game.Click("btSearch", kRequest);
    EXPECT_EQ(Listed(), QStringList{"Annabel"});
    EXPECT_EQ(game.Text("ifSearch"), "");
}

TEST_F(Friends, RequestsArriveByPushAndAreAnswered) {
    const Player bob(game, "Bob");
    Open();
    test::AskFriendship(ann, self.Id());
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("notif"));
    // Looking at the requests clears the badge and also the stored preference, which is kept as
    // the text "False".
    game.Click("btRequests", kRequest);
    EXPECT_FALSE(game.Shows("notif"));
    EXPECT_EQ(engine::Prefs().GetString("notificationsFriends"), "False");

    test::AskFriendship(bob, self.Id());
    // News that arrives while the requests are open reloads the list after about two seconds,
    // hence the longer wait. The newest request comes first.
    game.Wait(2 + kRequest);
    EXPECT_EQ(Listed(), QStringList({"Bob", "Annabel"}));
    game.Click("btLoadOthers", kRequest);
    EXPECT_FALSE(game.Shows("btLoadOthers"));

    // Both answers remove the row, but only the accepted player turns up among the friends.
    game.Click("Bob/btDenied", kRequest);
    game.Click("Annabel/btAccept", kRequest);
    EXPECT_EQ(Listed(), QStringList());
    game.Click(kFriendsTab, kRequest);
    EXPECT_EQ(Listed(), QStringList{"Annabel"});

    // News that comes while the requests are shown, and a press on the friends before they reload.
    const Player cleo(game, "Cleo");
    game.Click("btRequests", kRequest);
    test::AskFriendship(cleo, self.Id());
    game.Wait(0.2);
    // The press falls within the two seconds before the reload. That reload must not bring the
    // requests back over the friends, and the badge has to stay because Cleo's request has not
    // been looked at.
    game.Click(kFriendsTab, 2 + kRequest);
    EXPECT_TRUE(game.Shows("ifSearch")) << "the friends stay on show";
    EXPECT_TRUE(game.Shows("notif"));
    game.Click("btRequests", kRequest);
    EXPECT_EQ(Listed(), QStringList{"Cleo"});
}

TEST_F(Friends, AChallengeLeadsToTheLobbyAndIsNotSentTwice) {
    test::Befriend(ann, self);
    Open();
    game.Click("Annabel/button", kRequest);
    EXPECT_EQ(test::CurrentMenuId(), "MultiSelectionMenu");
    game.Back(kRequest);
    // The first challenge is still open, so this press ends in a message that names the opponent.
    // The count below shows that no second request was sent.
    game.Click("Annabel/button");
    EXPECT_TRUE(test::Dismiss(game, "popGameInProgress").contains("Annabel"));
    EXPECT_EQ(game.Backend().Sent("CREATE_CHALLENGE_EVENT_1VS1").size(), 1);
}

TEST_F(Friends, ABlockedPlayerIsRefusedUntilUnblocked) {
    test::Befriend(ann, self);
    // One match won 900 to 100 makes the win rate on the card 100 %.
    test::FinishMatch(self, 900, ann, 100);
    Open();
    OpenCard("Annabel");
    EXPECT_EQ(game.Text("displayPercPlayer"), "100 %");
    EXPECT_EQ(game.Text("btFriend"), Lang::_L("REMOVE_FRIEND"));
    // Blocking also ends the friendship, and the server then refuses a friend request from the
    // blocked player.
    game.Click("btBlock", kRequest);
    EXPECT_EQ(Listed(), QStringList());
    EXPECT_FALSE(game.IsEnabled("btFriend"));
    EXPECT_TRUE(ann.Try("FRIEND_REQUEST", {{"friendId", self.Id()}}).contains("error"));
    game.Click("PopUpStatsOtherPlayer/btClose");

    // No friend matches any more, so one search is enough to list her among all users.
    Search("Annabel");
    game.Click("Annabel/button", kRequest);
    EXPECT_EQ(test::Dismiss(game, "errorBlockUser"), Lang::_L("ERROR_USER_BLOCKED"));

    OpenCard("Annabel");
    // The same button lifts the block. This has to come before Annabel's own block: then only hers
    // stands, and the message must say that the player is blocked, not that the player blocked
    // someone.
    game.Click("btBlock", kRequest);
    ann.Call("BLOCK_USER", {{"userId", self.Id()}});
    game.Click("btFriend", kRequest);
    EXPECT_EQ(test::Dismiss(game, "errorBlockUser"), Lang::_L("ERROR_USER_IS_BLOCKED"));
}

TEST_F(Friends, ABlockWithdrawsThePendingRequestOnAStrangersCard) {
    Open();
    Search("Annabel");
    OpenCard("Annabel");
    EXPECT_TRUE(game.Shows("containerSingleData"));
    game.Click("btHeadToHead");
    EXPECT_TRUE(game.Text("labelNoGamesVs").contains("Annabel"));
    EXPECT_FALSE(game.Shows("containerPercPlayers"));

    game.Click("btFriend", kRequest);
    EXPECT_EQ(game.Text("btFriend"), Lang::_L("WAITING"));
    EXPECT_FALSE(game.IsEnabled("btFriend"));
    // Blocks and unblocks. The request sent before must be gone afterwards, so the button offers
    // to add a friend again instead of waiting for an answer.
    game.Click("btBlock", kRequest);
    game.Click("btBlock", kRequest);
    EXPECT_EQ(game.Text("btFriend"), Lang::_L("ADD_FRIEND"));
    EXPECT_TRUE(game.IsEnabled("btFriend"));
}

TEST(Chat, AReportQuotesTheComplaintAndTheConversation) {
    test::SignedInGame game;
    auto* chat =
        qobject_cast<ChatMenu*>(game.Root().InstantiateMenu("ChatMenuLayout", "CanvasChatMenu", {}, true, false));
    game.Wait(0.5);
    // Adds a line from the other side; in this test it is Marlow's "Good game!", which the report
    // quotes below.
    chat->RecevedMessage();
    game.Wait(0.2);
    game.Type("inputText", "<i>hi</i>");
    game.Click("ChatMenu/btSend");
    EXPECT_EQ(game.FindAll("chatRow").size(), 2);
    EXPECT_EQ(game.Text("inputText"), "");

    game.Click("btReport");
    game.Type("PopUpReport/inputField", "spam");
    game.Click("PopUpReport/btSend", kRequest);
    const auto outbox = test::ServerProbe::InGame().Outbox();
    ASSERT_EQ(outbox.size(), 1);
    // %1 stands for the player's name in both the header and the conversation, and %2 for the id.
    // The typed tags have to arrive unchanged in the report.
    EXPECT_EQ(outbox[0].body, QString("MSG: spam\n\nUSERNAME: %1     ID: %2\nUSERNAME: Marlow     ID: 0\n\n"
                                      "USER: Marlow\nGood game!\n\nUSER: %1\n<i>hi</i>")
                                  .arg(CUser::DISPLAY_NAME, CUser::USERID));
    EXPECT_FALSE(test::ShowsSpinner(game));
}

TEST(Chat, TheNewestLineStaysInViewWhenTheScreenTurns) {
    test::SignedInGame game;
    auto* chat =
        qobject_cast<ChatMenu*>(game.Root().InstantiateMenu("ChatMenuLayout", "CanvasChatMenu", {}, true, false));
    game.Wait(0.5);
    for (int line = 0; line < 12; ++line)
        chat->RecevedMessage();
    game.Wait(0.5);
    const QQuickItem& list = game.Item("ChatMenu/content");
    // Tells how much of the list lies below the visible part: content height minus view height
    // minus scroll offset. With 900 of content in a view of 400 scrolled by 500, the result is 0,
    // the end of the list.
    const auto hiddenBelow = [&] {
        return list.property("contentHeight").toDouble() - list.height() - list.property("contentY").toDouble();
    };
    // The second turn brings back the first orientation, so the list is checked after both changes
    // of height.
    for (int turn = 0; turn < 2; ++turn) {
        game.Turn();
        EXPECT_NEAR(hiddenBelow(), 0, 1) << turn;
    }
}

} // namespace
