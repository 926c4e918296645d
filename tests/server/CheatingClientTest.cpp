// A client that speaks the game's protocol to claim what no person could play, against the stand-alone server with
// its settings at their defaults and on the real clock. Where a person would wait, the test moves a moment back in the
// database, as an operator could, and what it shows is the limit that refuses.
#include "server/ServerFixture.h"

#include "support/HttpConnection.h"
#include "support/ServerProcess.h"

namespace test {
namespace {

constexpr char kPostScore[] = "ootb/LogChallengeEventRequest";
constexpr char kBuy[] = "ootb/BuyVirtualGoodsRequest";

/// A draw-three win on a deal that the client says it dealt by itself.
QJsonObject LocalWin(int seconds) {
    return {{"TYPE_GAME", "SINGLE"}, {"SEQUENCE_FROM_SERVER", 0}, {"LEVEL", -1},
            {"ID_SEQ", "NA"},        {"OPTION_CARDS", "3"},       {"POINTS", 700},
            {"TIME_MATCH", seconds}, {"COMPLETE", "true"}};
}

/// A challenge game left early.
QJsonObject LeftGame(const QString& id, int points, int seconds) {
    return {{"eventKey", "CHALLENGE_SCORE"},
            {"challengeInstanceId", id},
            {"POINTS", points},
            {"TIME_MATCH", seconds},
            {"COMPLETE", "false"}};
}

class CheatingClient : public WithCoreApplication {
protected:
    ServerPlayer NewAccount(const QString& device) const { return {HttpConnection::Door(server.Port()), device}; }
    ServerProbe Probe(const ServerPlayer& player) const { return ServerProbe(server.DataDir(), player.id); }

    /// How many of `count` such requests are not refused.
    static int Accepted(const ServerPlayer& player, const QByteArray& script, const QJsonObject& members, int count) {
        int accepted = 0;
        for (int round = 0; round < count; ++round)
            accepted += player.Refusal(script, members).isEmpty() ? 1 : 0;
        return accepted;
    }

    /// The refusal of the farmer's prize in a challenge that `loser` issues and loses at once; the challenge is made
    /// to look an hour old, so that the farmer's game had its time.
    QString FarmPrize(const ServerPlayer& loser) const {
        const QString id = loser.Challenge(farmer.id);
        farmer.Accept(id);
        Probe(farmer).db.Run("UPDATE challenges SET created_at = created_at - ? WHERE uuid = ?", server::kHour, id);
        loser.Do(kPostScore, LeftGame(id, 0, 0));
        farmer.Do(kPostScore, LeftGame(id, 150, 1));
        return farmer.Refusal("COLLECT_CHALL_COINS", {{"challengeInstanceId", id}});
    }

    /// Lets the next video's reward come at once rather than after the few seconds a video lasts.
    void SkipTheVideo(const ServerPlayer& player) const {
        Probe(player).db.Run("UPDATE players SET video_reward_at = 0 WHERE uuid = ?", player.id);
    }

    ServerProcess server;
    const ServerPlayer farmer = NewAccount("farmer");
};

TEST_F(CheatingClient, ANewAccountIsPaidOnlyTheOfflineGamesOfItsHeadStart) {
    // Draw-three wins of 20 s, back to back: an hour's head start holds 180 of them.
    EXPECT_EQ(Accepted(farmer, "SCORE", LocalWin(20), 200), 180);
    EXPECT_EQ(farmer.Piggy(), 180 * 40);
    EXPECT_THAT(farmer.Do("GET_STATS"), Holds("{'stats':{'playerStats':{'3':{'games':180}}}}"));
    EXPECT_EQ(farmer.Refusal("SCORE", LocalWin(3600)), "NOT_ALLOWED");
}

TEST_F(CheatingClient, AnAccountIsPaidForNoMoreGamesInADayThanAPersonPlays) {
    // Two days old and idle, the account could claim a day of games that its device dealt.
    Probe(farmer).db.Run("UPDATE players SET created_at = created_at - ? WHERE uuid = ?", 2 * server::kDay, farmer.id);
    EXPECT_EQ(Accepted(farmer, "SCORE", LocalWin(20), 320), 300);
    EXPECT_EQ(farmer.Piggy(), 300 * 40);
}

TEST_F(CheatingClient, ChallengesLeftTogetherCountOneAtATimeAndPrizesAreFew) {
    // Five new accounts challenge the farmer and post 0; it leaves all five games after a second with 150 points.
    std::vector<ServerPlayer> losers;
    QStringList ids;
    for (int count = 0; count < 5; ++count) {
        losers.push_back(NewAccount(QString("loser %1").arg(count)));
        ids << losers.back().Challenge(farmer.id);
        farmer.Accept(ids.back());
        losers.back().Do(kPostScore, LeftGame(ids.back(), 0, 0));
    }
    QStringList refusals;
    for (const QString& id : ids)
        refusals << farmer.Refusal(kPostScore, LeftGame(id, 150, 1));
    EXPECT_EQ(refusals, QStringList({"", "NOT_ALLOWED", "NOT_ALLOWED", "NOT_ALLOWED", "NOT_ALLOWED"}));
    EXPECT_EQ(farmer.Refusal("COLLECT_CHALL_COINS", {{"challengeInstanceId", ids[0]}}), "");

    // Three prizes a day against one person.
    EXPECT_EQ(FarmPrize(losers[0]), "");
    EXPECT_EQ(FarmPrize(losers[0]), "");
    EXPECT_EQ(FarmPrize(losers[0]), "NOT_ALLOWED");
    // Thirty in all.
    int prizes = 3;
    for (int count = 0; prizes < 30 && count < 30; ++count) {
        const ServerPlayer loser = NewAccount(QString("more %1").arg(count));
        prizes += FarmPrize(loser).isEmpty() ? 1 : 0;
        prizes += FarmPrize(loser).isEmpty() ? 1 : 0;
    }
    EXPECT_EQ(prizes, 30);
    EXPECT_EQ(FarmPrize(NewAccount("the last")), "NOT_ALLOWED");
    EXPECT_EQ(farmer.Piggy(), 30 * 15);
}

TEST_F(CheatingClient, VideoRewardsAreLimitedAndADayLockLiftsOnceWhileItHolds) {
    const auto buy = [&](const char* good) {
        SkipTheVideo(farmer);
        return farmer.Refusal(kBuy, {{"shortCode", good}, {"currencyType", 1}, {"quantity", 1}});
    };
    int magnets = 0;
    for (int count = 0; count < 25; ++count)
        magnets += buy("MAGNET_PERIOD").isEmpty() ? 1 : 0;
    EXPECT_EQ(magnets, 20);
    EXPECT_EQ(buy("SHUFFLE_PACK"), "");

    const QDate today = QDateTime::currentDateTimeUtc().date();
    const QJsonObject day{{"YEAR", QString::number(today.year())},
                          {"MONTH", QString::number(today.month())},
                          {"DAY", QString::number(today.day())}};
    const QJsonObject loss{{"TYPE_GAME", "CHALLENGE_DAY"},
                           {"ID_DAY", today.toString("yyyyMMdd")},
                           {"POINTS", 0},
                           {"TIME_MATCH", 0},
                           {"COMPLETE", "false"}};
    farmer.Do("SEND_SEQUENCE_DAY_TO_CLIENT", day);
    const auto lift = [&] {
        SkipTheVideo(farmer);
        return farmer.Refusal("RESET_TIMER_DAY_CHALLENGE");
    };
    EXPECT_EQ(lift(), "NOT_ALLOWED");
    int lifts = 0;
    for (int lock = 0; lock < 25; ++lock) {
        for (int count = 0; count < 3; ++count)
            farmer.Do("SCORE", loss);
        ASSERT_TRUE(farmer.Do("CONNECT_CHALLENGE_DAYS")["locked"].toBool());
        if (lift().isEmpty()) {
            ++lifts;
            EXPECT_EQ(lift(), "NOT_ALLOWED");
        }
    }
    EXPECT_EQ(lifts, 20);
}

} // namespace
} // namespace test
