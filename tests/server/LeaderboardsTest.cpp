/*
 * Checks the weekly rankings of players and countries against scores that the tests earn by
 * winning games. Boards are kept apart by the number of cards turned, "1" or "3", while a
 * country's points are summed over both. Several tests read a board, change something and read it
 * again, so that an outdated list would show. Others move the clock across midnight or the end of
 * a week, where previous ranks are taken and the boards start anew.
 */
#include "server/ServerFixture.h"

#include <QRandomGenerator>

namespace test {
namespace {

class ServerLeaderboards : public ServerFixture {
protected:
    static QJsonValue Boards(const ServerPlayer& player) { return player.Do("GET_ALL_LDRBRD").value("leaderboards"); }

    static void Move(const ServerPlayer& player, const QString& country) {
        player.Do("ootb/ChangeUserDetailsRequest", {{"scriptData", QJsonObject{{"changeCountry", country}}}});
    }

    const ServerPlayer ann = Named("Ann");
    const ServerPlayer bob = Named("Bob");
};

TEST_F(ServerLeaderboards, RanksAgreeWithASortOfAllScoresBeyondTheListToo) {
    // With only five places listed, 35 of the 40 players must still get their right rank from
    // outside the list.
    Restart({{"leaderboardSize", 5}});
    constexpr int kPlayers = 40;
    std::vector<std::pair<ServerPlayer, int>> scores;
    scores.reserve(kPlayers);
    for (int number = 0; number < kPlayers; ++number)
        scores.emplace_back(SignIn(QString::number(number)), 0);
    QRandomGenerator random(3);
    for (int round = 0; round < 2; ++round) {
        for (auto& [player, total] : scores) {
            // The factor runs from 1 to 11, so two rounds give at most 21 different totals. Forty
            // players therefore must share some, and the order of ties is really tested.
            const int points = 32 * random.bounded(1, 12);
            player.WinSingle(points);
            total += points;
        }
    }
    // Those who played earlier win the many ties.
    std::ranges::stable_sort(scores, std::greater(), [](const auto& score) { return score.second; });
    QStringList names;
    for (const auto& [player, total] : scores) {
        names << player.Account()["displayName"].toString();
        // The name has just been added, so the size of the list is this player's rank, counted
        // from 1.
        EXPECT_THAT(Boards(player)["1"]["playerRank"],
                    Holds(QString("{'rank':%1,'POINTS':%2}").arg(names.size()).arg(total)));
    }
    EXPECT_EQ(Column(Boards(ann)["1"]["singleLdrbrd"], "userName"), names.first(5));
    // Ann has not played, so her rank is an empty object.
    EXPECT_EQ(Boards(ann)["1"]["playerRank"], QJsonValue(QJsonObject()));
}

TEST_F(ServerLeaderboards, AListThatWasReadBeforeShowsEveryLaterChange) {
    Restart({{"leaderboardSize", 2}});
    const auto top = [&](const char* member) { return Column(Boards(ann)["1"]["singleLdrbrd"], member).join(' '); };
    ann.WinSingle(500);
    EXPECT_EQ(top("POINTS"), "500");
    bob.WinSingle(100);
    EXPECT_EQ(top("POINTS"), "500 100");
    const ServerPlayer third = SignIn("third");
    // One point more than Bob is enough to push him off the list of two.
    third.WinSingle(101);
    EXPECT_EQ(top("POINTS"), "500 101");
    third.Rename("Eve");
    EXPECT_EQ(top("userName"), "Ann Eve");
    Move(third, "PT");
    EXPECT_EQ(top("customCountry"), "EU PT");
    // No game is played here: passing midnight alone must fill in the previous ranks.
    Pass(kDay);
    EXPECT_EQ(top("PREV_RANK"), "1 2");
}

TEST_F(ServerLeaderboards, ACountryHasThePointsAndGamesOfItsPresentPlayers) {
    ann.WinSingle(300, "1");
    ann.WinSingle(400, "3");
    bob.WinSingle(500, "1");
    const QJsonObject lost = With(bob.DealSingle(), {{"COMPLETE", "false"}, {"POINTS", 0}});
    Pass(100 * kSecond);
    bob.Do("SCORE", lost);
    // Ann takes her 300 and 400 points along to FR, which leaves EU with Bob's 500.
    Move(ann, "FR");
    EXPECT_THAT(Boards(bob)["countryLdrbrd"],
                Holds("{'countryLdrbrd':[{'country':'FR','POINTS':700},{'country':'EU','POINTS':500}],"
                      "'playerCountry':{'country':'EU','rank':2}}"));
    // Bob, now alone in EU, won one of two one-card games. Together with Ann's win that is two of
    // three, rounded to 67.
    EXPECT_THAT(bob.Do("GET_STATS")["stats"],
                Holds("{'countryStats':{'1':{'complPerc':50}},'globalStats':{'1':{'complPerc':67}}}"));
    // With its last player gone, EU drops off the list.
    Move(bob, "FR");
    EXPECT_THAT(Boards(bob)["countryLdrbrd"], Holds("{'countryLdrbrd':[{'country':'FR','POINTS':1200}]}"));
}

TEST_F(ServerLeaderboards, ThePreviousRankIsTheOneAtMidnight) {
    ann.WinSingle(500);
    // This crosses midnight, when Ann was first and Bob had no score yet; hence her previous rank
    // of 1 and his null.
    Pass(12 * kHour);
    bob.WinSingle(600);
    EXPECT_THAT(Boards(ann),
                Holds("{'1':{'singleLdrbrd':[{'userName':'Bob','PREV_RANK':null},{'rank':2,'PREV_RANK':1}],"
                      "'playerRank':{'PREV_RANK':1}},'countryLdrbrd':{'playerCountry':{'PREV_RANK':1}}}"));
    // Each of the two games took 100 s.
    EXPECT_EQ(ann.Do("GET_ALL_LDRBRD")["weekEndsInMillis"].toInteger(), 5 * kDay - 200 * kSecond);
    // Stops one second before the week ends. Later midnights have passed with Bob ahead, so Ann's
    // previous rank is now 2; the next second empties the boards.
    Pass(5 * kDay - 201 * kSecond);
    EXPECT_THAT(Boards(ann), Holds("{'1':{'playerRank':{'PREV_RANK':2}}}"));
    now += kSecond;
    EXPECT_THAT(Boards(ann), Holds("{'1':{'singleLdrbrd':[]},'countryLdrbrd':{'countryLdrbrd':[]}}"));
}

TEST_F(ServerLeaderboards, WinnersAreHonouredOnceEvenAfterWeeksOfDowntime) {
    ann.WinSingle(500, "3");
    bob.WinSingle(400, "3");
    // Several week ends go by before the restart and one more after it, yet the winners of the
    // only week with games are announced a single time.
    now += 20 * kDay;
    Restart();
    Pass(7 * kDay);
    const QString champions = "{'data':{'type':'WEEK_WINNERS_TO_ALL','inbox':true,'popup':false,"
                              "'supplData':{'country':'EU','1':null,'3':{'userName':'Ann','customCountry':'EU'}}}}";
    // Reading the account twice shows that a read neither removes the messages nor adds them
    // again.
    ann.Account();
    EXPECT_THAT(ann.Account(),
                Holds("{'messages':[{},{'data':{'type':'TO_WEEK_WINNERS','popup':true}}," + champions + "]}"));
    EXPECT_THAT(bob.Account(), Holds("{'messages':[{}," + champions + "]}"));
    // An account made after that week gets no news of its winners.
    EXPECT_THAT(SignIn("newcomer").Account(), Holds("{'messages':[{}]}"));
    // One point is enough for first place because nothing carries over from the earlier week, not
    // even a previous rank.
    bob.WinSingle(1, "3");
    EXPECT_THAT(Boards(bob), Holds("{'3':{'playerRank':{'rank':1,'POINTS':1,'PREV_RANK':null}}}"));
}

} // namespace
} // namespace test
