/*
 * Plays challenges between two connected players, Ann and Bob, with Eve as the outsider who has no
 * connection. Scripts change a challenge, the replies show each player's view of it, and the
 * listeners collect what the server pushes in the meantime. Taking from a listener empties it, so
 * the order of takes decides which messages a later check sees. Time moves only when a test moves
 * it, which lets deadlines be checked to the second.
 */
#include "server/ServerFixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCreate[] = "CREATE_CHALLENGE_EVENT_1VS1";
constexpr char kPostScore[] = "ootb/LogChallengeEventRequest";
constexpr char kChanged[] = ".ChallengeChangedMessage";

QJsonObject Instance(const QString& id) {
    return {{"challengeInstanceId", id}};
}

class ServerChallenges : public ServerFixture {
protected:
    // Brings a challenge from Ann to Bob to the point where both can play. Both listeners are
    // emptied, so that later checks see only what follows the acceptance.
    QString Accepted() const {
        const QString id = ann.Challenge(bob.id);
        bob.Accept(id);
        annHears->Take();
        bobHears->Take();
        return id;
    }

    // Returns the refusal, which is empty when the search is accepted; several tests ignore it and
    // look at the pushed frames instead.
    static QString Seek(const ServerPlayer& player) {
        return player.Refusal("ootb/MatchmakingRequest", {{"matchShortCode", "RANDOM_1VS1"}});
    }

    // Answers a pushed lobby frame as a client would, with the lobbyId taken from that frame.
    static QString Report(const ServerPlayer& player, const char* type, const QJsonObject& frame) {
        return player.Refusal("MatchEventHandler", {{"type", type}, {"lobbyId", frame["data"]["lobbyId"]}});
    }

    const ServerPlayer ann = Named("Ann");
    const ServerPlayer bob = Named("Bob");
    const ServerPlayer eve = Named("Eve");
    // The listeners must stay below the players, because members are initialised in the order of
    // declaration and Listen needs a signed-in player.
    std::unique_ptr<PushListener> annHears = Listen(ann);
    std::unique_ptr<PushListener> bobHears = Listen(bob);
};

TEST_F(ServerChallenges, AChallengeRunsFromTheInvitationToTheWinnersCoins) {
    const QString id = ann.Challenge(bob.id);
    EXPECT_THAT(bobHears->TakeClasses(), ElementsAre(".ChallengeIssuedMessage"));
    EXPECT_THAT(ann.Challenges().at(0),
                Holds("{'customState':'ISSUED','opponentIsOnline':true,'gameInProgress':true,"
                      "'scriptData':{'random':false,'coinsCollected':false,'botPlayerNum':-1}}"));
    EXPECT_THAT(bob.Challenges().at(0), Holds(QString("{'customState':'RECEIVED','challengerId':'%1'}").arg(ann.id)));
    // Before Bob accepts, no score can be posted, and the challenger cannot accept in his place.
    EXPECT_EQ(ann.Refusal(kPostScore, ServerPlayer::ChallengeScore(id, 1)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Refusal("ootb/AcceptChallengeRequest", Instance(id)), "NOT_ALLOWED");

    bob.Accept(id);
    // The pushed message has null as botPlayerNum for a human opponent, where the list above gives
    // -1.
    EXPECT_THAT(annHears->Take(),
                ElementsAre(Holds(QString("{'@class':'.ChallengeAcceptedMessage','challenge':{'challengeId':'%1',"
                                          "'challenged':[{'id':'%2'}],'scriptData':{'duration':24,'botPlayerNum':null,"
                                          "'%2':{'displayName':'Bob'}}}}")
                                      .arg(id, bob.id))));
    ann.PostScore(id, 900);
    // A second post cannot replace the first, so 900 stands against Bob's 800.
    EXPECT_EQ(ann.Refusal(kPostScore, ServerPlayer::ChallengeScore(id, 9000)), "NOT_ALLOWED");
    EXPECT_THAT(Column(ann.Challenges(), "customState"), ElementsAre("WAITING_OPPONENT"));
    EXPECT_THAT(Column(bob.Challenges(), "customState"), ElementsAre("PLAY"));

    bob.PostScore(id, 800);
    // Ann, who was waiting, gets the result and then a change notice; Bob, whose own post ended
    // the game, gets the result alone.
    EXPECT_THAT(annHears->TakeClasses(), ElementsAre(".ChallengeWonMessage", kChanged));
    EXPECT_THAT(bobHears->TakeClasses(), ElementsAre(".ChallengeLostMessage"));
    EXPECT_EQ(bob.Refusal("COLLECT_CHALL_COINS", Instance(id)), "NOT_ALLOWED");
    ann.Do("COLLECT_CHALL_COINS", Instance(id));
    EXPECT_EQ(ann.Refusal("COLLECT_CHALL_COINS", Instance(id)), "NOT_ALLOWED");
    EXPECT_EQ(ann.Piggy(), 15);
    EXPECT_THAT(
        ann.Challenges("COMPLETE").at(0),
        Holds(QString("{'gameInProgress':false,'scriptData':{'coinsCollected':true,'%1':{'score':800}}}").arg(bob.id)));
}

TEST_F(ServerChallenges, OutsidersCanTouchNothing) {
    const QString id = ann.Challenge(bob.id);
    // The request carries both challengeId and challengeInstanceId besides the score, so one
    // object serves scripts that read different members.
    const QJsonObject request = With(ServerPlayer::ChallengeScore(id, 1), {{"challengeId", id}});
    for (const char* script : {"ootb/AcceptChallengeRequest", "ootb/DeclineChallengeRequest"})
        EXPECT_EQ(eve.Refusal(script, request), "NOT_ALLOWED");
    // Once the challenge is accepted, these scripts would work for a participant, so the refusals
    // below are due to who is asking.
    bob.Accept(id);
    for (const char* script : {"GAME_STARTED", kPostScore, "COLLECT_CHALL_COINS"})
        EXPECT_EQ(eve.Refusal(script, request), "NOT_ALLOWED");
    EXPECT_EQ(bob.Refusal("ootb/DeclineChallengeRequest", request), "NOT_ALLOWED");
    EXPECT_THAT(eve.Challenges(), IsEmpty());
}

TEST_F(ServerChallenges, ResultsListUncollectedWinsFirstAndFeedTheStatistics) {
    QStringList ids;
    // Against Bob's 5 these make a win, a draw and a loss for Ann.
    for (const int points : {9, 5, 1}) {
        ids << Accepted();
        ann.PostScore(ids.last(), points);
        bob.PostScore(ids.last(), 5);
        Pass(kMinute);
    }
    // The uncollected win comes first although it is the oldest; the other two follow with the
    // newest first. The minute between games gives them distinct times.
    EXPECT_THAT(Column(ann.Challenges("COMPLETE"), "challengeInstanceId"), ElementsAre(ids[0], ids[2], ids[1]));
    EXPECT_EQ(ann.Refusal("COLLECT_CHALL_COINS", Instance(ids[1])), "NOT_ALLOWED");
    // One win in three is 33 percent for either side, as the draw counts for neither.
    EXPECT_THAT(ann.Do("GET_OPPONENT_STATS", {{"oppPlayerId", bob.id}})["opponentStats"],
                Holds("{'oppDisplayName':'Bob','headToHeadStats':{'games':3,'playerWonRate':33,'oppWonRate':33},"
                      "'persStats':{'MULTI':{'games':3,'opps':1,'wonPerc':33}}}"));
    EXPECT_THAT(ann.Do("GET_OPPONENT_STATS", {{"oppPlayerId", eve.id}})["opponentStats"],
                Holds("{'headToHeadStats':null}"));
}

TEST_F(ServerChallenges, LimitsAndBlocksStopNewChallenges) {
    const QString id = ann.Challenge(bob.id);
    EXPECT_EQ(bob.Refusal(kCreate, {{"idOpponent", ann.id}}), "GAME_IN_PROGRESS");
    EXPECT_EQ(ann.Refusal(kCreate, {{"idOpponent", ann.id}}), "NOT_ALLOWED");
    // Nine bots and the open invitation to Bob make ten challenges, which is the limit for
    // creating, seeking and being invited.
    for (int bot = 1; bot <= 9; ++bot)
        ann.Challenge(Probe(ann).BotId(bot));
    EXPECT_EQ(ann.Refusal(kCreate, {{"idOpponent", eve.id}}), "MAX_CHALLENGES");
    EXPECT_EQ(Seek(ann), "MAX_CHALLENGES");
    EXPECT_EQ(eve.Refusal(kCreate, {{"idOpponent", ann.id}}), "OPP_MAX_CHALLENGES");

    annHears->Take();
    // Declining frees a place, so Ann can invite Bob again. The decline and the block that removes
    // this second challenge account for her two notices.
    bob.Do("ootb/DeclineChallengeRequest", Instance(id));
    ann.Challenge(bob.id);
    bob.Do("BLOCK_USER", {{"userId", ann.id}});
    EXPECT_THAT(annHears->TakeClasses(), ElementsAre(kChanged, kChanged));
    EXPECT_THAT(bob.Challenges(), IsEmpty());
    EXPECT_EQ(ann.Refusal(kCreate, {{"idOpponent", bob.id}}), "NOT_ALLOWED");
}

TEST_F(ServerChallenges, AfterADayUnplayedChallengesVanishAndMissingScoresCountZero) {
    Accepted();
    // One second short of a day the challenge is still listed. A second later it is gone and, as
    // nobody played, it leaves no result either.
    Pass(kDay - kSecond);
    EXPECT_EQ(ann.Challenges().size(), 1);
    Pass(kSecond);
    EXPECT_THAT(bobHears->TakeClasses(), ElementsAre(kChanged));
    EXPECT_THAT(ann.Challenges(), IsEmpty());
    EXPECT_THAT(ann.Challenges("COMPLETE"), IsEmpty());

    const QString id = Accepted();
    ann.PostScore(id, 10);
    // The clock is set forward without Pass, so Bob's late post is the first thing to meet the
    // expired challenge. It is refused, and Ann wins with 10 against a missing score.
    now += kDay;
    EXPECT_EQ(bob.Refusal(kPostScore, ServerPlayer::ChallengeScore(id, 20)), "NOT_ALLOWED");
    EXPECT_THAT(annHears->TakeClasses(), ElementsAre(".ChallengeWonMessage", kChanged));

    // Bob started but posted nothing, so this challenge ends as 0 against 0, a draw, instead of
    // vanishing like the unplayed one.
    bob.Do("GAME_STARTED", {{"challengeId", Accepted()}});
    Pass(kDay);
    EXPECT_THAT(annHears->TakeClasses(), ElementsAre(".ChallengeDrawnMessage", kChanged));
}

TEST_F(ServerChallenges, WithNoCallBetweenTicksTheClockAloneBringsWhatIsDue) {
    const auto tickEachSecond = [&](int seconds) {
        for (int second = 0; second < seconds; ++second)
            Pass(kSecond);
    };
    Seek(ann);
    Pass(kSecond);
    // Connecting one second after Ann's search keeps the two five-second limits apart: hers ends
    // in the fifth second and this connection closes in the sixth.
    const auto silent = Connect();
    tickEachSecond(3);
    EXPECT_THAT(annHears->Take(), IsEmpty());
    tickEachSecond(1);
    EXPECT_THAT(annHears->Take(), ElementsAre(Holds("{'operation':'DISBANDED'}")));
    EXPECT_FALSE(silent->isClosed);
    tickEachSecond(1);
    EXPECT_TRUE(silent->isClosed);

    Accepted();
    // The two jumps end one second before the day is over, and nothing may be announced until that
    // last second passes.
    Pass(kDay - kHour);
    Pass(kHour - kSecond);
    EXPECT_THAT(bobHears->TakeClasses(), IsEmpty());
    Pass(kSecond);
    EXPECT_THAT(bobHears->TakeClasses(), ElementsAre(kChanged));
}

TEST_F(ServerChallenges, TwoSeekersAreMatchedOnce) {
    EXPECT_EQ(Seek(eve), "MATCH_MAKING_ERROR");
    Seek(ann);
    // Searching twice must not match Ann with herself or leave a second search behind.
    Seek(ann);
    EXPECT_THAT(annHears->Take(), IsEmpty());
    Seek(bob);
    const QJsonObject starting = bobHears->Take().value(0);
    EXPECT_THAT(starting, Holds(QString("{'service':'lobby','operation':'STARTING','data':{'lobby':{'members':["
                                        "{'profileId':'%1','team':'tm_1'},{'profileId':'%2','team':'tm_2'}]}}}")
                                    .arg(ann.id, bob.id)));
    // Ten seconds is twice the time after which a lone search is disbanded, yet Ann has just the
    // one frame, the same as Bob's.
    Pass(10 * kSecond);
    EXPECT_THAT(annHears->Take(), ElementsAre(starting));

    EXPECT_EQ(Report(eve, "MatchFound", starting), "NOT_ALLOWED");
    EXPECT_EQ(Report(bob, "MatchNotFound", starting), "NOT_ALLOWED");
    // The first report from a member starts the challenge and uses up the lobby, so Ann's report
    // is refused and each player hears of one start.
    EXPECT_EQ(Report(bob, "MatchFound", starting), "");
    EXPECT_EQ(Report(ann, "MatchFound", starting), "NOT_ALLOWED");
    const auto started = Holds("{'@class':'.ChallengeStartedMessage','challenge':{'scriptData':{'random':true}}}");
    EXPECT_THAT(annHears->Take(), ElementsAre(started));
    EXPECT_THAT(bobHears->Take(), ElementsAre(started));

    Seek(ann);
    Seek(bob);
    EXPECT_THAT(bobHears->Take(), IsEmpty()) << "they already have a challenge";
}

TEST_F(ServerChallenges, ALoneSeekerGetsABotWhoseScoreShowsOnlyAfterwards) {
    Seek(bob);
    // Bob loses his connection while searching, so Ann must not be matched with him and her search
    // runs out after five seconds.
    bobHears.reset();
    Seek(ann);
    Pass(5 * kSecond);
    const QJsonObject disbanded = annHears->Take().value(0);
    EXPECT_THAT(disbanded, Holds("{'operation':'DISBANDED','data':{'reason':{'code':80100}}}"));
    EXPECT_EQ(Report(ann, "MatchNotFound", disbanded), "");
    const QJsonValue challenge = annHears->Take().value(0).value("challenge");
    const QString bot = Probe(ann).BotId(challenge["scriptData"]["botPlayerNum"].toInt());
    EXPECT_EQ(challenge["challenged"][0]["id"].toString(), bot);
    // While the game is open the bot's score reads 0, so the player cannot see what there is to
    // beat.
    EXPECT_THAT(ann.Challenges().at(0),
                Holds(QString("{'opponentIsOnline':true,'scriptData':{'%1':{'score':0}}}").arg(bot)));

    ann.PostScore(challenge["challengeId"].toString(), 100);
    EXPECT_THAT(annHears->TakeClasses(), ElementsAre(".ChallengeLostMessage"));
    // The bot's score falls by 150 for each level above the first. At level 3 the drop is 300, so
    // a score from 300 to 1300 passes the check.
    const int drop = 150 * (challenge["scriptData"]["level"].toInt() - 1);
    EXPECT_THAT(ann.Challenges("COMPLETE").at(0)["scriptData"][bot]["score"].toInt() + drop,
                testing::AllOf(testing::Ge(600), testing::Le(1600)));

    Seek(ann);
    Pass(5 * kSecond);
    // The lobby was disbanded after five seconds, and a report 25 seconds later comes too late to
    // bring a bot.
    Pass(25 * kSecond);
    EXPECT_EQ(Report(ann, "MatchNotFound", annHears->Take().value(0)), "NOT_ALLOWED");
}

TEST_F(ServerChallenges, TwoPeopleShareTheDaysPrizesBetweenThemWhoeverWins) {
    // Taking turns to win would otherwise pay each of two accounts the day's prizes against the other.
    const auto win = [&](const ServerPlayer& winner, const ServerPlayer& loser) {
        const QString id = Accepted();
        winner.PostScore(id, 900);
        loser.PostScore(id, 100);
        Pass(kMinute);
        return winner.Refusal("COLLECT_CHALL_COINS", Instance(id));
    };
    EXPECT_EQ(win(ann, bob), "");
    EXPECT_EQ(win(bob, ann), "");
    EXPECT_EQ(win(ann, bob), "");
    // The fourth prize is refused although Bob has had only one, because the limit of three
    // belongs to the pair.
    EXPECT_EQ(win(bob, ann), "NOT_ALLOWED");
    EXPECT_EQ(win(ann, bob), "NOT_ALLOWED");
    EXPECT_EQ(ann.Piggy() + bob.Piggy(), 3 * 15);

    // Any 24 hours: the first prize's day ends, and one more is paid.
    Pass(server::kDay - 4 * kMinute);
    // The first prize was collected at minute one. Five wins and the jump lead to a day and one
    // minute, and this win collects a minute later, so the first prize is more than 24 hours old.
    EXPECT_EQ(win(bob, ann), "");
}

TEST_F(ServerChallenges, ABotPaysEveryWinAgainstItUpToTheDaysPrizes) {
    const QString bot = Probe(ann).BotId(1);
    // Four wins in a row go past the three prizes that two people can share. The 2000 points lie
    // above 1600, the most that the earlier test allows a bot.
    for (int count = 0; count < 4; ++count) {
        const QString id = ann.Challenge(bot);
        ann.PostScore(id, 2000);
        EXPECT_EQ(ann.Refusal("COLLECT_CHALL_COINS", Instance(id)), "") << count;
    }
    EXPECT_EQ(ann.Piggy(), 4 * 15);
}

} // namespace
} // namespace test
