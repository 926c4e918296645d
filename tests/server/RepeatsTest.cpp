#include "server/ServerFixture.h"

namespace test {
namespace {

class ServerRepeats : public ServerFixture {
protected:
    /// A win of 20 s on a deal that the client chose by itself.
    QJsonObject LocalWin() const {
        return With(ann.DealSingle(),
                    {{"SEQUENCE_FROM_SERVER", 0}, {"LEVEL", -1}, {"ID_SEQ", "NA"}, {"TIME_MATCH", 20}});
    }

    static QJsonObject Once(QJsonObject request, const char* id) {
        request["durableId"] = id;
        return request;
    }

    const ServerPlayer ann = SignIn("ann");
};

TEST_F(ServerRepeats, ARepeatGetsTheFirstAnswerWithoutActingAgainAlsoAfterARestart) {
    const QJsonObject win = Once(ann.DealSingle(), "win-1");
    Pass(100 * kSecond);
    const QJsonObject first = ann.Call("SCORE", win);
    Restart(QJsonObject{}, /*embedded=*/false);
    EXPECT_EQ(ann.Call("SCORE", win), first);
    Restart();
    EXPECT_EQ(ann.Call("SCORE", win), first);
    EXPECT_EQ(ann.Piggy(), 20);

    // An id belongs to its player alone, and a request without one is judged as ever.
    EXPECT_EQ(SignIn("bob").Refusal("SCORE", win), "NOT_ALLOWED");
    QJsonObject plain = win;
    plain.remove("durableId");
    EXPECT_EQ(ann.Refusal("SCORE", plain), "NOT_ALLOWED");
}

TEST_F(ServerRepeats, ARefusalIsRepeatedEvenWhenTheRequestWouldNowSucceed) {
    // After a win of 20 s, one of nearly an hour does not fit in the new account's head start, until a minute has
    // passed.
    const QJsonObject win = With(LocalWin(), {{"TIME_MATCH", 3600 - 10}, {"POINTS", 700}});
    ann.Do("SCORE", Once(LocalWin(), "a"));
    EXPECT_EQ(ann.Refusal("SCORE", Once(win, "b")), "NOT_ALLOWED");
    Pass(kMinute);
    EXPECT_EQ(ann.Refusal("SCORE", Once(win, "b")), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", Once(win, "c")), "");
    EXPECT_EQ(ann.Piggy(), 40);
}

TEST_F(ServerRepeats, OnlyTheNewestAnswersOfAPlayerAreKept) {
    Restart(Json("{'durableAnswersKept':2}"));
    const QJsonObject win = LocalWin();
    Pass(100 * kSecond);
    for (const char* id : {"a", "b", "c"})
        ann.Do("SCORE", Once(win, id));
    ann.Do("SCORE", Once(win, "c"));
    EXPECT_EQ(ann.Piggy(), 60);
    ann.Do("SCORE", Once(win, "a"));
    EXPECT_EQ(ann.Piggy(), 80);
}

TEST_F(ServerRepeats, ALocalResultSentAgainAfterItsIdWasForgottenCountsOnce) {
    Restart(Json("{'durableAnswersKept':2}"));
    const QJsonObject win = With(LocalWin(), {{"DATETIME", "2026-03-10T12:01:40"}});
    Pass(100 * kSecond);
    ann.Do("SCORE", Once(win, "a"));
    for (const char* id : {"b", "c"})
        ann.Do("GET_LIST_COINS", Once({}, id));
    ann.Do("SCORE", Once(win, "a"));
    ann.Do("SCORE", Once(With(win, {{"COMPLETE", "false"}, {"POINTS", 0}}), "d"));
    ann.Do("SCORE", Once(With(win, {{"COMPLETE", "false"}, {"POINTS", 0}}), "e"));
    EXPECT_EQ(ann.Piggy(), 20);
    EXPECT_THAT(ann.Do("GET_STATS"), Holds("{'stats':{'playerStats':{'time':40,'1':{'games':2}}}}"));
    // A device's clock that is wrong still tells its games apart.
    ann.Do("SCORE", Once(With(win, {{"DATETIME", "1999-01-01T00:00:20"}}), "f"));
    EXPECT_EQ(ann.Piggy(), 40);
}

TEST_F(ServerRepeats, AnIdMustBeShortText) {
    for (const QJsonValue& id : {QJsonValue(""), QJsonValue(7), QJsonValue(QString(65, 'x'))})
        EXPECT_EQ(ann.Refusal("GET_LIST_COINS", {{"durableId", id}}), "INVALID_REQUEST")
            << id.toVariant().toString().toStdString();
    EXPECT_EQ(ann.Refusal("GET_LIST_COINS", {{"durableId", QString(64, 'x')}}), "");
}

} // namespace
} // namespace test
