/*
 * Checks which deals and results are accepted and what they pay, for single games, Vegas stakes
 * and the daily challenge. A test first obtains a deal or a stake, lets the fixture's clock run,
 * then reports a result and reads the piggy bank, account or statistics. The helpers return the
 * refusal code, which is empty when the report was accepted. Time has to pass before a report,
 * since a game cannot have lasted longer than the time since its deal.
 */
#include "server/ServerFixture.h"

#include "deals/Deal.h"

namespace test {
namespace {

class ServerGames : public ServerFixture {
protected:
    QJsonObject DealDay(int day, int month = 3, int year = 2026) const {
        return ann.Call(
            "SEND_SEQUENCE_DAY_TO_CLIENT",
            {{"YEAR", QString::number(year)}, {"MONTH", QString::number(month)}, {"DAY", QString::number(day)}});
    }

    /// Plays the day's game first: a won one for a minute, a lost one for a second.
    QString FinishDay(const QString& day, bool won) {
        // A loss takes one second, so three in a row barely move the clock for the test of the
        // hour's lock.
        const int seconds = won ? 60 : 1;
        Pass(seconds * kSecond);
        return ann.Refusal("SCORE",
                           With(Json("{'TYPE_GAME':'CHALLENGE_DAY','POINTS':0}"),
                                {{"ID_DAY", day}, {"COMPLETE", won ? "true" : "false"}, {"TIME_MATCH", seconds}}));
    }

    /// Plays for a minute first.
    QString FinishVegas(int stake, int winnings) {
        // The result claims 123 s although only a minute passes, and is still accepted: a Vegas
        // report is not held to its `TIME_MATCH`.
        Pass(kMinute);
        return ann.Refusal("SCORE", With(Json("{'TYPE_GAME':'VEGAS','COMPLETE':'false','TIME_MATCH':123}"),
                                         {{"TYPE", stake}, {"POINTS", winnings}}));
    }

    const ServerPlayer ann = SignIn("ann");
};

TEST_F(ServerGames, ADealPaysItsOwnPlayerOnceEvenAfterARestart) {
    const QJsonObject win = ann.DealSingle(700, "3");
    EXPECT_EQ(SignIn("bob").Refusal("SCORE", win), "NOT_ALLOWED");
    Pass(100 * kSecond);
    // A loss leaves the deal unpaid, so the same deal can still be won. The two games of 100 s
    // just fit in the 200 s since it was dealt. Only the win uses it up, paying the 40 of a
    // three-card game.
    ann.Do("SCORE", With(win, {{"COMPLETE", "false"}, {"POINTS", 0}}));
    Pass(100 * kSecond);
    ann.Do("SCORE", win);
    EXPECT_EQ(ann.Refusal("SCORE", win), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", With(ann.DealSingle(), {{"TYPE_GAME", "MULTIPLAYER"}})), "NOT_ALLOWED");
    EXPECT_EQ(ann.Piggy(), 40);
    EXPECT_THAT(ann.Do("GET_STATS")["stats"],
                Holds("{'playerStats':{'time':200,'1':{'games':0},'3':{'games':2,'complPerc':50,'highScore':700}},"
                      "'countryStats':{'3':{'complPerc':50}},'globalStats':{'3':{'complPerc':50}}}"));
}

TEST_F(ServerGames, OnlyTheTenLatestUnpaidDealsAreRemembered) {
    const QJsonObject forgotten = ann.DealSingle();
    const QJsonObject remembered = ann.DealSingle();
    // This deal is paid and takes no place among the ten. The remembered one and the nine that
    // follow fill them, which pushes out the first. Were paid deals counted, the remembered one
    // would be lost too.
    ann.WinSingle();
    for (int count = 0; count < 9; ++count)
        EXPECT_TRUE(deals::IsValidDeal(ann.Do("SEND_SEQUENCE_TO_CLIENT", {{"level", 4}})["cards"].toString()));
    Pass(100 * kSecond);
    EXPECT_EQ(ann.Refusal("SCORE", forgotten), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("SCORE", remembered), "");
}

TEST_F(ServerGames, LocalWinsNeverRank) {
    Pass(2 * kMinute);
    ann.Do("SCORE", With(ann.DealSingle(), {{"SEQUENCE_FROM_SERVER", 0}, {"LEVEL", -1}, {"ID_SEQ", "NA"}}));
    EXPECT_EQ(ann.Piggy(), 20);
    EXPECT_THAT(ann.Do("GET_ALL_LDRBRD"), Holds("{'leaderboards':{'1':{'singleLdrbrd':[]}}}"));
}

TEST_F(ServerGames, EveryThirdDealCanBeDoubledAndTheTenthWinAsksForARating) {
    for (int wins = 1; wins <= 11; ++wins) {
        ann.WinSingle();
        EXPECT_EQ(ann.Refusal("AD_PROMPT", {{"OPT_IN", wins == 6 ? 0 : 1}}).isEmpty(), wins % 3 == 0);
        // The offer is used up by either answer, so a second prompt after the same win is refused
        // even when the first one declined.
        EXPECT_EQ(ann.Refusal("AD_PROMPT", {{"OPT_IN", 1}}), "NOT_ALLOWED");
        EXPECT_EQ(ann.Account()["messages"].toArray().size(), wins < 10 ? 1 : 2);
    }
    // Eleven wins give 220; those after the third and ninth are doubled for 40 more, while the
    // sixth was declined.
    EXPECT_THAT(ann.Account(), Holds("{'currency2':260,'messages':[{},{'data':{'type':'RATE_US','popup':true}}]}"));
}

TEST_F(ServerGames, AWinIsDoubledForAVideoOnlyWithinTheDaysShare) {
    Restart(Json("{'videoRewardsPerDay':1}"));
    for (int wins = 0; wins < 3; ++wins)
        ann.WinSingle();
    EXPECT_EQ(ann.Refusal("AD_PROMPT", {{"OPT_IN", 1}}), "");
    for (int wins = 0; wins < 3; ++wins)
        ann.WinSingle();
    EXPECT_EQ(ann.Refusal("AD_PROMPT", {{"OPT_IN", 1}}), "NOT_ALLOWED");
    // The refused video leaves the offer open, so it can still be declined. Six wins and one
    // doubling make seven times 20.
    EXPECT_EQ(ann.Refusal("AD_PROMPT", {{"OPT_IN", 0}}), "");
    EXPECT_EQ(ann.Piggy(), 7 * 20);
}

TEST_F(ServerGames, VegasPaysPossibleWinningsOncePerStake) {
    EXPECT_THAT(ann.Do("CHECK_COINS_VEGAS", {{"TYPE", 2}}), Holds("{'isValidate':0}"));
    EXPECT_EQ(FinishVegas(2, 18), "NOT_ALLOWED");
    EXPECT_THAT(ann.Do("CHECK_COINS_VEGAS", {{"TYPE", 1}}), Holds("{'isValidate':1,'playerCoins':65,'gain':8}"));
    // None of these can be right: nothing was staked on 3, 9 is not a multiple of the gain of 8,
    // and 53 cards are more than a deck holds.
    for (const auto& [stake, winnings] : {std::pair{3, 40}, {1, 9}, {1, 53 * 8}})
        EXPECT_EQ(FinishVegas(stake, winnings), "NOT_ALLOWED");
    EXPECT_EQ(FinishVegas(1, 52 * 8), "");
    EXPECT_EQ(FinishVegas(1, 8), "NOT_ALLOWED");
    // The coins are still the 65 reported when the stake was made; winnings go to the second
    // currency.
    EXPECT_THAT(ann.Account(), Holds("{'currency1':65,'currency2':416}"));
}

TEST_F(ServerGames, OnlyPastDaysOfThreeMonthsAreDealt) {
    EXPECT_THAT(ann.Do("CONNECT_CHALLENGE_DAYS"), Holds("{'idMonths':['202603','202602','202601'],'currentDay':10}"));
    // Today is the 10th, so the 11th is still to come, and February has no 30th. A real day
    // outside the three months gets a different error.
    EXPECT_THAT(DealDay(11), Holds("{'error':{'DAY_NOT_VALID':'DAY_NOT_VALID'}}"));
    EXPECT_THAT(DealDay(30, 2), Holds("{'error':{'DAY_NOT_VALID':'DAY_NOT_VALID'}}"));
    EXPECT_TRUE(DealDay(31, 12, 2025)["error"].toObject().contains("ID COLLECTION CHALLENGE DO NOT EXSIST"));
    const QJsonObject deal = DealDay(1, 1);
    EXPECT_TRUE(deal["scriptData"]["id"].isString());
    Restart();
    ann.DealSingle();
    // The day's deal is fixed: neither a restart nor another deal in between changes it.
    EXPECT_EQ(DealDay(1, 1), deal);
}

TEST_F(ServerGames, DaysPayByTheirLevelAndAWholeMonthPaysOnce) {
    const QJsonObject february{{"ID_MONTH", "202602"}};
    const QJsonObject calendar = ann.Do("CONNECT_CHALLENGE_DAYS");
    // Makes sure that the branch for three-card days, which pay 40 whatever their level, is
    // reached below.
    ASSERT_TRUE(calendar["optCards_202602"].toArray().contains(3));
    EXPECT_EQ(FinishDay("20260201", true), "NOT_ALLOWED");
    int earned = 0;
    for (int day = 1; day <= 28; ++day) {
        // Asked before each day is won, so the reward is still refused with 27 of the 28 days
        // complete.
        EXPECT_EQ(ann.Refusal("REWARD_COMPLETE_MONTH", february), "NOT_ALLOWED");
        const int level = DealDay(day, 2)["scriptData"].toObject()["level"].toInt();
        EXPECT_EQ(level, calendar["202602"]["daysLevel"][day - 1].toInt());
        EXPECT_EQ(FinishDay(QDate(2026, 2, day).toString("yyyyMMdd"), true), "");
        // The calendar's lists start at 0 and days at 1. A one-card day of level 2 pays 20.
        earned += calendar["optCards_202602"][day - 1] == 3 ? 40 : 10 * level;
    }
    EXPECT_EQ(FinishDay("20260201", true), "NOT_ALLOWED");
    EXPECT_THAT(ann.Do("CONNECT_CHALLENGE_DAYS"), Holds("{'202602':{'complete':true,'collect':false}}"));
    ann.Do("REWARD_COMPLETE_MONTH", february);
    EXPECT_EQ(ann.Refusal("REWARD_COMPLETE_MONTH", february), "NOT_ALLOWED");
    EXPECT_EQ(ann.Piggy(), earned + 1000);

    SignIn("bob").Do("SEND_SEQUENCE_DAY_TO_CLIENT", Json("{'YEAR':'2026','MONTH':'2','DAY':'2'}"));
    const QJsonObject after = ann.Do("CONNECT_CHALLENGE_DAYS");
    EXPECT_THAT(after, Holds("{'202602':{'collect':true},'202603':{'complete':false}}"));
    // Ann alone was dealt the first day and won it. Bob was dealt the second without finishing it,
    // which halves its share.
    EXPECT_EQ(after["stats_202602"][0].toInt(), 100);
    EXPECT_EQ(after["stats_202602"][1].toInt(), 50);
}

TEST_F(ServerGames, ThreeLostDaysLockForAnHourOrUntilAVideo) {
    const auto loseThreeTimes = [&] {
        for (int count = 0; count < 3; ++count) {
            EXPECT_THAT(DealDay(10), Holds("{'scriptData':{'locked':null}}"));
            EXPECT_EQ(FinishDay("20260310", false), "");
        }
    };
    loseThreeTimes();
    // The countdown is the moment at which the lock ends, in seconds, not the time left. It is
    // taken right after the third loss, before the clock moves on.
    const QString locked = QString("{'locked':true,'countdown':%1}").arg((now + kHour) / kSecond);
    Pass(59 * kMinute);
    // Another loss during the lock must not push its end back, and the lock covers other days too.
    FinishDay("20260310", false);
    EXPECT_THAT(DealDay(9)["scriptData"], Holds(locked));
    EXPECT_THAT(ann.Do("CONNECT_CHALLENGE_DAYS"), Holds(locked));
    Pass(kMinute);
    EXPECT_THAT(ann.Do("CONNECT_CHALLENGE_DAYS"), Holds("{'locked':false,'countdown':0,'counterLost':0}"));
    loseThreeTimes();
    ann.Do("RESET_TIMER_DAY_CHALLENGE");
    // The first deal in here would come back locked if the reset had not lifted the lock.
    loseThreeTimes();
}

} // namespace
} // namespace test
