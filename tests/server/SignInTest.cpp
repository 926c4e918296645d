/*
 * Checks who may open an account, how long a session lasts and what a sign-in pays, against the
 * in-process server. Most tests sign players in through the fixture; refusals and identity changes
 * are posted as raw bodies, so that the reason code can be read from the answer. Restarts and
 * jumps of the clock separate what is stored from what is merely held in memory.
 */
#include "server/ServerFixture.h"

#include <QDir>

namespace test {
namespace {

class ServerSignIn : public ServerFixture {
protected:
    QJsonObject Post(const QByteArray& path, const QString& body, const QByteArray& token = {}) {
        const ServerAnswer answer = PostJson(door, "/v1/" + path, Json(body), token);
        // The status stands both in the HTTP answer and in its body, and each call made through
        // here checks that the two agree.
        EXPECT_EQ(answer.status, answer.body["status"].toInt());
        return answer.body;
    }

    // Sends the token the player already has, so a lapsed session shows up as 401.
    int StatusOfACall(const ServerPlayer& player) {
        return PostJson(door, "/v1/scripts/events/GET_STATS", {}, player.sessionToken).status;
    }
};

TEST_F(ServerSignIn, ADeviceGetsOneAccountAndIsNewOnlyOnce) {
    const ServerPlayer first = SignIn("phone", {{"lang", "DE"}});
    EXPECT_THAT(first.signIn, Holds("{'newPlayer':true,'scriptData':{'coinsWelcome_1':50,'coinsWelcome_3':100}}"));
    EXPECT_THAT(first.Account(),
                Holds("{'currency1':250,'currency2':0,'country':'DE','powerUps':{'SHUFFLE':1,"
                      "'MAGNET':null},'userNameChanged':null,'countryChanged':null,'ratedAndroid':null,"
                      "'removeAds':{'enabled':false},'messages':[{'read':0,'data':{'type':'INFO'}}]}"));
    // The account has to be found again from the folder alone.
    Restart();
    const ServerPlayer again = SignIn("phone");
    EXPECT_EQ(again.id, first.id);
    EXPECT_THAT(again.signIn, Holds("{'newPlayer':false}"));
    EXPECT_NE(SignIn("tablet").id, first.id);
}

TEST_F(ServerSignIn, RefusalsGiveTheirReason) {
    SignIn("phone");
    // Reason 1 is for a malformed identity, 2 for an unknown one without `forceCreate`, and 3 for
    // a known one with the wrong token. The social 'phone' is unknown although a universal 'phone'
    // exists, because the kind is part of the identity.
    const std::pair<const char*, int> cases[] = {
        {"{'kind':'universal','id':'','token':'t','forceCreate':true}", 1},
        {"{'kind':'universal','id':'NA','token':'t','forceCreate':true}", 1},
        {"{'kind':'universal','id':'new','token':'','forceCreate':true}", 1},
        {"{'kind':'universal','id':7,'token':'t','forceCreate':true}", 1},
        {"{'kind':'password','id':'me','token':'t','forceCreate':true}", 1},
        {"{'kind':'social','id':'../x','token':'t','forceCreate':true}", 1},
        {"{'kind':'social','id':'phone','token':'token of phone'}", 2},
        {"{'kind':'universal','id':'phone','token':'guess','forceCreate':true}", 3},
    };
    for (const auto& [body, reason] : cases)
        EXPECT_THAT(Post("authenticate", body), Holds(QString("{'status':403,'reasonCode':%1}").arg(reason))) << body;
}

TEST_F(ServerSignIn, AnAttachedIdentityOpensTheAccountUntilItIsDetached) {
    const ServerPlayer ann = SignIn("ann");
    const ServerPlayer bob = SignIn("bob");
    const QString social = "{'kind':'social','id':'ann1','token':'secret'}";
    const QString signedIn = QString("{'data':{'userId':'%1','newPlayer':false}}").arg(ann.id);
    EXPECT_THAT(Post("identities/attach", social), Holds("{'status':401}"));
    EXPECT_THAT(Post("identities/attach", social, ann.sessionToken), Holds(signedIn));
    EXPECT_THAT(Post("authenticate", social), Holds(signedIn));
    // An identity held by ann can be neither claimed nor released by bob, even with its correct
    // token.
    EXPECT_THAT(Post("identities/attach", social, bob.sessionToken), Holds("{'reasonCode':4}"));
    EXPECT_THAT(Post("identities/detach", social, bob.sessionToken), Holds("{'reasonCode':4}"));

    const QJsonObject picture = Json("{'scriptData':{'avatar':'fb_ann1'}}");
    // The picture goes with the social identity 'ann1', so bob may not use it, and ann loses it
    // when she detaches that identity.
    EXPECT_EQ(bob.Refusal("ootb/ChangeUserDetailsRequest", picture), "NOT_ALLOWED");
    ann.Do("ootb/ChangeUserDetailsRequest", picture);
    EXPECT_THAT(Post("identities/detach", "{'kind':'social','id':'ann1'}", ann.sessionToken), Holds(signedIn));
    EXPECT_THAT(ann.Account(), Holds("{'avatar':'placeholder'}"));
    EXPECT_THAT(Post("authenticate", social), Holds("{'reasonCode':2}"));

    // By now this is the only identity ann has left; giving it up would lock her out, so it is
    // refused and still signs her in.
    EXPECT_THAT(Post("identities/detach", "{'kind':'universal','id':'ann'}", ann.sessionToken),
                Holds("{'reasonCode':5}"));
    EXPECT_EQ(SignIn("ann").id, ann.id);
}

TEST_F(ServerSignIn, SessionsSurviveARestartAndLapseOnlyWhenIdle) {
    const ServerPlayer busy = SignIn("busy");
    const ServerPlayer idle = SignIn("idle");
    Restart();
    Pass(29 * kDay);
    // This call counts as use. On day 30 `busy` has been idle for one day and `idle` for thirty,
    // which is where a session lapses.
    EXPECT_EQ(StatusOfACall(busy), 200);
    Pass(kDay);
    EXPECT_EQ(StatusOfACall(busy), 200);
    EXPECT_EQ(StatusOfACall(idle), 401);
}

TEST_F(ServerSignIn, NoSecretReachesTheDisk) {
    const ServerPlayer player = SignIn("my-secret-device");
    QByteArray stored;
    for (const QFileInfo& entry : QDir(folder.path()).entryInfoList(QDir::Files)) {
        QFile file(entry.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    // Finding the id proves that the files read do hold the player's data; without it the two
    // checks below could pass on empty files.
    EXPECT_TRUE(stored.contains(player.id.toUtf8()));
    EXPECT_FALSE(stored.contains("my-secret-device"));
    EXPECT_FALSE(stored.contains(player.sessionToken));
}

TEST_F(ServerSignIn, AnInvitationPaysOncePerNewAccountAndDeviceAndAFewTimesADay) {
    const ServerPlayer inviter = SignIn("inviter");
    const QString link = inviter.Do("GET_INVITE_LINK")["shortLink"].toString();
    EXPECT_EQ(inviter.Do("GET_INVITE_LINK")["shortLink"].toString(), link);
    const auto rewardOf = [](const QJsonObject& signIn) { return signIn["scriptData"]["invitationReward"].toBool(); };
    EXPECT_TRUE(rewardOf(SignIn("guest", {{"deepLink", link}}).signIn));
    EXPECT_FALSE(rewardOf(SignIn("guest", {{"deepLink", link}}).signIn));
    // The altered link matches no invitation, so this new account on a new device earns nothing.
    EXPECT_FALSE(rewardOf(SignIn("other", {{"deepLink", link + "0"}}).signIn));

    // The same phone again, through a new social account.
    const QString social = "{'kind':'social','id':'guest2','token':'t','forceCreate':true,"
                           "'extra':{'deviceId':'guest','scriptData':{'deepLink':'%1'}}}";
    const QJsonObject again = Post("authenticate", social.arg(link))["data"].toObject();
    EXPECT_TRUE(again["newPlayer"].toBool());
    EXPECT_FALSE(rewardOf(again));

    // The first guest and guests 2 to 5 make five rewards for the day, so guest 6 goes unpaid
    // although account and device are new.
    for (int guest = 2; guest <= 6; ++guest)
        EXPECT_EQ(rewardOf(SignIn(QString("guest%1").arg(guest), {{"deepLink", link}}).signIn), guest <= 5);
    Pass(kDay);
    EXPECT_TRUE(rewardOf(SignIn("guest7", {{"deepLink", link}}).signIn));
    // Five rewards on the first day and one on the next: 250 + 6 * 200 = 1450 coins.
    EXPECT_EQ(inviter.Coins(), 250 + 6 * 200);
}

} // namespace
} // namespace test
