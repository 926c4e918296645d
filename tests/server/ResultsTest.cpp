#include "server/ServerFixture.h"

#include "server/areas/Results.h"

namespace test {
namespace {

constexpr char kPostScore[] = "ootb/LogChallengeEventRequest";

/// A win that took `seconds` and scored `points`, of the deal that `deal` gave.
QJsonObject Win(const QJsonObject& deal, int seconds, int points = 1000) {
    return With(ServerPlayer::WinningScore(deal, points, "1"), {{"TIME_MATCH", seconds}});
}

/// A win on a deal that the client chose by itself, as the game deals when the server cannot be reached.
QJsonObject LocalWin(int seconds) {
    return {{"TYPE_GAME", "SINGLE"}, {"SEQUENCE_FROM_SERVER", 0}, {"LEVEL", -1},
            {"ID_SEQ", "NA"},        {"OPTION_CARDS", "1"},       {"POINTS", 700},
            {"TIME_MATCH", seconds}, {"COMPLETE", "true"}};
}

QJsonObject VegasResult(bool won, int coins, int stake = 1) {
    return {{"TYPE_GAME", "VEGAS"},
            {"TYPE", stake},
            {"POINTS", coins},
            {"TIME_MATCH", 123},
            {"COMPLETE", won ? "true" : "false"}};
}

QJsonObject DayResult(bool won, int seconds) {
    return {{"TYPE_GAME", "CHALLENGE_DAY"},
            {"ID_DAY", "20260310"},
            {"POINTS", 0},
            {"TIME_MATCH", seconds},
            {"COMPLETE", won ? "true" : "false"}};
}

QJsonObject ChallengeResult(const QString& id, bool won, int seconds, int points) {
    return {{"eventKey", "CHALLENGE_SCORE"},
            {"challengeInstanceId", id},
            {"POINTS", points},
            {"TIME_MATCH", seconds},
            {"COMPLETE", won ? "true" : "false"}};
}

class ServerResults : public ServerFixture {
protected:
    QJsonObject Deal() const { return ann.Do("SEND_SEQUENCE_TO_CLIENT", {{"level", 2}, {"OPTION_CARDS", "1"}}); }

    /// A challenge against the first bot, which accepts at once.
    QString ChallengeABot() { return ann.Challenge(Probe(ann).BotId(1)); }

    int Played() const { return ann.Do("GET_STATS")["stats"].toObject()["playerStats"].toObject()["time"].toInt(); }

    const ServerPlayer ann = SignIn("ann");
};

TEST_F(ServerResults, TheMostPointsAreTheCardsAndTheTimeBonus) {
    // 52 cards on the foundations, 24 off the stock and 21 turned up: 520 + 120 + 105.
    const std::tuple<int, bool, int> cases[] = {
        {0, false, 75},         {3, false, 300},        {9, false, 745},          {600, false, 745},
        {20, true, 745 + 7500}, {97, true, 745 + 1546}, {1, true, 150 + 150'000}, {0, true, 75 + 150'000},
    };
    for (const auto& [seconds, won, most] : cases)
        EXPECT_EQ(server::results::MostPoints(seconds, won), most) << seconds << (won ? " won" : " lost");
}

TEST_F(ServerResults, ASingleWinNeedsItsTimeAndNoMorePointsThanTheGameGives) {
    const QJsonObject deal = Deal();
    Pass(19 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", Win(deal, 19)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", Win(deal, 30)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", Win(deal, 20, 8246)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", With(Win(deal, 24), {{"COMPLETE", "false"}, {"POINTS", 746}})), "NOT_ALLOWED");
    EXPECT_EQ(ann.Piggy(), 0);
    EXPECT_EQ(Played(), 0);
    // A clock's lag is forgiven, and the device's own date is not read.
    EXPECT_EQ(ann.Refusal("SCORE", With(Win(deal, 24, 6996), {{"DATETIME", "2031-01-01T00:00:00"}})), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", With(Win(deal, 24, 6995), {{"DATETIME", "1970-01-01T00:00:00"}})), "");
    EXPECT_THAT(ann.Do("GET_ALL_LDRBRD"), Holds("{'leaderboards':{'1':{'playerRank':{'POINTS':6995}}}}"));
}

TEST_F(ServerResults, ADealThatComesRoundAgainKeepsItsFirstHandOut) {
    const QJsonObject first = Deal();
    Pass(100 * kSecond);
    Deal();
    ServerProbe probe = Probe(ann);
    probe.db.Run("UPDATE unpaid_deals SET level = ?, deal = ? WHERE player = ? AND serial = 2", first["level"].toInt(),
                 first["id"].toInt(), probe.player);
    EXPECT_EQ(ann.Refusal("SCORE", Win(first, 100)), "");
    // The other one is still unpaid, but two such games do not fit in the time.
    EXPECT_EQ(ann.Refusal("SCORE", Win(first, 100)), "NOT_ALLOWED");
}

TEST_F(ServerResults, GamesOfOnePlayerMustFitOneAfterAnother) {
    QList<QJsonObject> deals;
    for (int count = 0; count < 10; ++count)
        deals << Deal();
    Pass(20 * kSecond);
    for (const QJsonObject& deal : deals)
        ann.Refusal("SCORE", Win(deal, 20));
    EXPECT_EQ(ann.Piggy(), 20);

    // A day is a game too: its 10 s do not fit beside the 59 s won in the minute since the deals.
    ann.Do("SEND_SEQUENCE_DAY_TO_CLIENT", {{"YEAR", "2026"}, {"MONTH", "3"}, {"DAY", "10"}});
    Pass(40 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", Win(deals[1], 39)), "");
    EXPECT_EQ(ann.Refusal("SCORE", DayResult(false, 10)), "NOT_ALLOWED");
    Pass(10 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", DayResult(false, 10)), "");
    EXPECT_EQ(Played(), 20 + 39 + 10);
}

TEST_F(ServerResults, AGameSentAfterALaterOneIsHeldOnlyToTheTimeSinceItsOwnDeal) {
    const QJsonObject older = Deal();
    Pass(100 * kSecond);
    const QJsonObject newer = Deal();
    Pass(24 * kSecond);
    // The later deal's win takes the whole of the clocks' slack; the older deal's short game, sent after it, leaves
    // the later span as it was judged and fits in the time since its own deal, which holds both games.
    EXPECT_EQ(ann.Refusal("SCORE", Win(newer, 29)), "");
    EXPECT_EQ(ann.Refusal("SCORE", With(Win(older, 1, 0), {{"COMPLETE", "false"}})), "");
    EXPECT_EQ(Played(), 30);
}

TEST_F(ServerResults, VegasHasNoClockSoItsStakeMustHaveLastedLongEnough) {
    Probe(ann).SetCoins(1000);
    const auto stake = [&] { ann.Do("CHECK_COINS_VEGAS", {{"TYPE", 1}}); };
    // A win takes 20 s, less the slack of 5 s.
    stake();
    Pass(14 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(true, 52 * 8)), "NOT_ALLOWED");
    Pass(kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(true, 52 * 8)), "");
    // Auto-complete puts up five cards a second at the most.
    Pass(kMinute);
    stake();
    Pass(kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(false, 40 * 8)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(false, 8)), "");
    // Every card paid is a win, even when the result calls the game lost.
    Pass(kMinute);
    stake();
    Pass(14 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(false, 52 * 8)), "NOT_ALLOWED");
    Pass(kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(false, 52 * 8)), "");
    EXPECT_EQ(ann.Piggy(), (52 + 1 + 52) * 8);
}

TEST_F(ServerResults, OfflineWinsReplayedTogetherCountEvenWhenPlayedBeforeTheAccountBegan) {
    // A new device played while it could not reach the server, and sends its games once its account is made.
    for (int count = 0; count < 5; ++count)
        EXPECT_EQ(ann.Refusal("SCORE", LocalWin(600)), "") << count;
    EXPECT_EQ(ann.Piggy(), 100);
    EXPECT_EQ(Played(), 3000);
}

TEST_F(ServerResults, OfflineWinsEarnNoFasterThanRealTime) {
    // A new account's device may have played for an hour before it first reached the server, and no longer.
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(3600 + 6)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(3600 - 10)), "");
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(20)), "NOT_ALLOWED");
    Pass(10 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(20)), "");
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(20)), "NOT_ALLOWED");
    // Later, a game that the client dealt can have begun at most a day back, and each one counted holds later ones back
    // for a day from its arrival.
    Pass(kDay);
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(24 * 3600 + 6)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(24 * 3600 - 10)), "");
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(20)), "NOT_ALLOWED");
    Pass(kDay);
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(20)), "");
    EXPECT_EQ(ann.Piggy(), 80);
}

TEST_F(ServerResults, NoAccountCountsMoreGamesInADayThanAPersonPlays) {
    // A day old, the account could claim a day of games that its device dealt, one after another.
    Pass(kDay + kHour);
    for (int count = 0; count < 300; ++count)
        ASSERT_EQ(ann.Refusal("SCORE", LocalWin(20)), "") << count;
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(20)), "NOT_ALLOWED");
    const QJsonObject deal = Deal();
    Pass(20 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", Win(deal, 20)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Piggy(), 300 * 20);
    // Any 24 hours: the day's first games make room as they leave it.
    Pass(kDay - 21 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(20)), "NOT_ALLOWED");
    Pass(kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", LocalWin(20)), "");
}

TEST_F(ServerResults, AVegasResultThatWaitedBehindANewerStakeSettlesItsOwn) {
    Probe(ann).SetCoins(2000);
    const auto stake = [&](int type) { ann.Do("CHECK_COINS_VEGAS", {{"TYPE", type}}); };
    stake(1);
    Pass(kMinute);
    // Its report was cut; the player stakes again, and twice more of another kind.
    stake(1);
    stake(2);
    stake(2);
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(true, 52 * 8)), "");
    Pass(kMinute);
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(false, 8)), "");
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(false, 8)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", VegasResult(false, 18, 2)), "");
    EXPECT_EQ(ann.Piggy(), 53 * 8 + 18);
}

TEST_F(ServerResults, ADayWinFitsAfterTheFirstTimeTheDayWasDealt) {
    const QJsonObject day{{"YEAR", "2026"}, {"MONTH", "3"}, {"DAY", "10"}};
    ann.Do("SEND_SEQUENCE_DAY_TO_CLIENT", day);
    Pass(30 * kSecond);
    ann.Do("SEND_SEQUENCE_DAY_TO_CLIENT", day);
    EXPECT_EQ(ann.Refusal("SCORE", DayResult(true, 19)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", DayResult(true, 40)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", DayResult(true, 30)), "");
    EXPECT_EQ(ann.Piggy(), 10);
}

TEST_F(ServerResults, BotsAreBeatenOnlyAsFastAsGamesArePlayed) {
    const QString first = ChallengeABot();
    EXPECT_EQ(ann.Refusal(kPostScore, ChallengeResult(first, true, 20, 8000)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal(kPostScore, ChallengeResult(first, false, 0, 76)), "NOT_ALLOWED");
    Pass(20 * kSecond);
    EXPECT_EQ(ann.Refusal(kPostScore, ChallengeResult(first, true, 20, 8000)), "");

    // The next match with a bot is made at once, but the win must wait for a game's length of real time.
    const QString second = ChallengeABot();
    EXPECT_EQ(ann.Refusal(kPostScore, ChallengeResult(second, true, 20, 8000)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal(kPostScore, ChallengeResult(second, false, 1, 150)), "");
    EXPECT_THAT(ann.Do("GET_STATS"), Holds("{'stats':{'playerStats':{'MULTI':{'games':2,'highScore':8000}}}}"));
}

TEST_F(ServerResults, ADayResultThatArrivesMonthsAfterItsMonthClosedStillCounts) {
    const QJsonObject sessionsLast = Json("{'sessionIdleSeconds':100000000}");
    Restart(sessionsLast);
    ann.Do("SEND_SEQUENCE_DAY_TO_CLIENT", {{"YEAR", "2026"}, {"MONTH", "1"}, {"DAY", "1"}});
    Pass(150 * kDay);
    Restart(sessionsLast);
    EXPECT_EQ(ann.Refusal("SCORE", With(DayResult(true, 600), {{"ID_DAY", "20260101"}})), "");
    EXPECT_GT(ann.Piggy(), 0);
}

TEST_F(ServerResults, AResultThatArrivesLateStillCounts) {
    const QJsonObject deal = Deal();
    ann.Do("SEND_SEQUENCE_DAY_TO_CLIENT", {{"YEAR", "2026"}, {"MONTH", "3"}, {"DAY", "10"}});
    const QString challenge = ChallengeABot();
    Pass(20 * kHour);
    EXPECT_EQ(ann.Refusal(kPostScore, ChallengeResult(challenge, true, 600, 900)), "");
    Pass(3 * kDay);
    EXPECT_EQ(ann.Refusal("SCORE", Win(deal, 600, 900)), "");
    EXPECT_EQ(ann.Refusal("SCORE", DayResult(true, 600)), "");
    EXPECT_EQ(ann.Piggy(), 20 + 10);
    EXPECT_EQ(Played(), 1800);
}

} // namespace
} // namespace test
