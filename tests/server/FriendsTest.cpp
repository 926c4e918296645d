/*
 * Plays out friend requests, news, blocks, paging, search and presence by sending requests as
 * signed-in players and checking the replies. The fixture's helpers all ask as Ann, with limits of
 * two players or one news item, so a few entries are enough to need a second page. The next page
 * is fetched with a value taken from the last entry seen. Each test builds its own state, and the
 * order of its requests matters because later replies depend on earlier ones.
 */
#include "server/ServerFixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QJsonObject Friend(const ServerPlayer& player) {
    return {{"friendId", player.id}};
}

class ServerFriends : public ServerFixture {
protected:
    QJsonObject List(const QJsonObject& members = {}) const {
        return ann.Do("GET_PLAYER_LIST", With({{"limit", 2}}, members));
    }
    QStringList Names(const QJsonObject& members = {}) const {
        return Column(List(members)["playerList"], "displayName");
    }
    // Matches come back in name order, and `after` is the last name already seen: with "Hanna" the
    // page starts at "joANNa".
    QStringList Search(const QString& text, const QString& after = "") const {
        return Names({{"searchString", text}, {"searchAll", 1}, {"lastDisplayName", after}});
    }

    // The cursor is the `created` value of the last item read and gives the next older one; the
    // empty default starts at the newest.
    QJsonValue News(const QJsonValue& cursor = "") const {
        return ann.Do("GET_NOTIF_LIST", {{"limit", 1}, {"created", cursor}}).value("notifList");
    }

    const ServerPlayer ann = Named("Ann");
    const ServerPlayer bob = Named("Bob");
};

TEST_F(ServerFriends, ARequestNotifiesAndItsConfirmationMakesFriendsBothWays) {
    const auto bobHears = Listen(bob);
    EXPECT_EQ(bob.Refusal("CONFIRM_FRIEND_REQUEST", Friend(ann)), "ADD_FRIEND_ERROR");
    EXPECT_EQ(ann.Refusal("FRIEND_REQUEST", Friend(ann)), "NOT_ALLOWED");
    ann.Do("FRIEND_REQUEST", Friend(bob));
    EXPECT_EQ(ann.Refusal("FRIEND_REQUEST", Friend(bob)), "ALREADY_FRIEND");
    // Ann sent the request, so she cannot confirm it herself. The single frame that Bob takes next
    // also shows that the refused requests notified nobody.
    EXPECT_EQ(ann.Refusal("CONFIRM_FRIEND_REQUEST", Friend(bob)), "ADD_FRIEND_ERROR");
    EXPECT_THAT(bobHears->Take(), ElementsAre(Holds("{'@class':'.ScriptMessage','ExtCode':'FRIEND_REQUEST'}")));
    EXPECT_THAT(List({{"searchString", "bob"}}),
                Holds("{'friends':false,'playerList':[{'isFriendPending':true,'isFriend':null}]}"));

    // A request sent back while the other one is pending counts as its confirmation. The
    // friendship then ends for both sides when either removes it.
    bob.Do("FRIEND_REQUEST", Friend(ann));
    EXPECT_THAT(List(), Holds("{'totalFriends':1,'friends':true,'playerList':[{'isFriend':true,'isOnline':true}]}"));
    bob.Do("REMOVE_FRIEND", Friend(ann));
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(ServerFriends, NewsIsPagedNewestFirstAndConfirmationsFade) {
    const ServerPlayer eve = Named("Eve");
    ann.Befriend(bob);
    eve.Do("FRIEND_REQUEST", Friend(ann));
    EXPECT_THAT(ann.Account(), Holds("{'hasNotif':true}"));
    const QJsonValue first = News()[0];
    EXPECT_THAT(first, Holds("{'displayName':'Eve','notifCode':'FRIEND_REQUEST'}"));
    const QJsonValue second = News(first["created"])[0];
    EXPECT_THAT(second, Holds("{'displayName':'Bob','notifCode':'FRIEND_REQUEST_CONFIRMED'}"));
    EXPECT_THAT(News(second["created"]).toArray(), IsEmpty());
    EXPECT_THAT(ann.Account(), Holds("{'hasNotif':false}"));

    // A confirmation is still listed after 29 days and gone one second after the thirtieth.
    // Declining takes Eve's request off the list at once.
    Pass(29 * kDay);
    ann.Do("DECLINE_FRIEND_REQUEST", Friend(eve));
    EXPECT_THAT(Column(News(), "displayName"), ElementsAre("Bob"));
    Pass(kDay + kSecond);
    EXPECT_THAT(News().toArray(), IsEmpty());
}

TEST_F(ServerFriends, ABlockEndsTheFriendshipAndHidesOnlyTheBlocker) {
    ann.Befriend(bob);
    ann.Do("BLOCK_USER", {{"userId", bob.id}});
    EXPECT_EQ(ann.Refusal("FRIEND_REQUEST", Friend(bob)), "OTHER_USER_BLOCKED");
    EXPECT_EQ(bob.Refusal("FRIEND_REQUEST", Friend(ann)), "USER_IS_BLOCKED");
    EXPECT_THAT(Search("bob"), ElementsAre("Bob"));
    EXPECT_THAT(bob.Do("GET_PLAYER_LIST", {{"limit", 9}, {"searchString", "ann"}}), Holds("{'playerList':[]}"));
    EXPECT_THAT(ann.Do("GET_OPPONENT_STATS", {{"oppPlayerId", bob.id}}), Holds("{'opponentStats':{'isBlocked':true}}"));
    // Unblocking does not bring the friendship back, but the two can become friends again.
    ann.Do("UNBLOCK_USER", {{"userId", bob.id}});
    EXPECT_THAT(Names(), IsEmpty());
    bob.Befriend(ann);
}

TEST_F(ServerFriends, FriendsArePagedByTheirLatestInteraction) {
    ann.Befriend(bob);
    ann.Befriend(Named("Cat"));
    ann.Befriend(Named("Dan"));
    // Bob was befriended first and would come last; the challenge moves him to the front. Dan then
    // ends the page, and his `lastInteraction` as the cursor leaves only Cat.
    bob.Challenge(ann.id);
    const QJsonObject page = List();
    EXPECT_THAT(page, Holds("{'playerList':[{'displayName':'Bob','gameInProgress':true},{'displayName':'Dan'}]}"));
    EXPECT_THAT(Names({{"lastInteractionDate", page["playerList"][1]["lastInteraction"]}}), ElementsAre("Cat"));
}

TEST_F(ServerFriends, SearchIsALiteralSubstringMatchInNameOrder) {
    for (const char* name : {"joANNa", "ÄNNE", "Hanna", "100%_ann"})
        Named(name);
    const ServerPlayer renamed = Named("Annika");
    Probe(renamed).SetCoins(20000);
    renamed.Rename("Zannie");
    for (int run = 0; run < 2; ++run) {
        // Ann's own name matches too but is left out of her results. Case is ignored, while "Ä"
        // stays a different letter from "A".
        EXPECT_THAT(Search("ANN"), ElementsAre("100%_ann", "Hanna"));
        EXPECT_THAT(Search("ANN", "Hanna"), ElementsAre("joANNa", "Zannie"));
        EXPECT_THAT(Search("ANN", "Zannie"), IsEmpty());
        EXPECT_THAT(Search("änn"), ElementsAre("ÄNNE"));
        EXPECT_THAT(Search("%"), ElementsAre("100%_ann"));
        // The old name must be gone after the rename. Bob and Hanna are neighbours in name order,
        // so "b\nh" would match if a search could run across two names.
        for (const char* nobody : {"Annika", "Marisol", "b\nh", "' OR 1 --"})
            EXPECT_THAT(Search(nobody), IsEmpty());
        Restart();
    }
    ann.Befriend(renamed);
    // Without `searchAll`, friends that match are listed and the other matching players are left
    // out.
    EXPECT_THAT(List({{"searchString", "ANN"}}), Holds("{'friends':true,'playerList':[{'displayName':'Zannie'}]}"));
}

TEST_F(ServerFriends, APlayerIsOnlineWhileConnectedAndInFocus) {
    ann.Befriend(bob);
    const auto isOnline = [&] { return Column(List()["playerList"], "isOnline") == QStringList{"true"}; };
    bob.Do("ootb/PLAYER_CONNECT");
    EXPECT_FALSE(isOnline());
    const auto first = Listen(bob);
    EXPECT_TRUE(isOnline());
    bob.Do("ootb/PLAYER_DISCONNECT");
    EXPECT_FALSE(isOnline());

    auto second = Listen(bob);
    EXPECT_TRUE(first->isClosed);
    EXPECT_TRUE(isOnline());
    // A second connection of the same sign-in replaces the first, but another sign-in keeps its
    // own beside it. Bob stays online until the last of them is gone.
    auto otherDevice = Listen(SignIn("Bob"));
    ann.Challenge(bob.id);
    EXPECT_EQ(first->frames.size(), 0);
    EXPECT_EQ(second->frames.size() + otherDevice->frames.size(), 2);
    second.reset();
    EXPECT_TRUE(isOnline());
    otherDevice.reset();
    EXPECT_FALSE(isOnline());
}

} // namespace
} // namespace test
