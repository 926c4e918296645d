/*
 * Sends the server malformed, out-of-range and badly timed input, and checks that it refuses
 * without changing the account. Raw requests go to host->Handle and are judged by HTTP status;
 * script calls go through the player ann and are judged by the refusal text or by whether they
 * throw. Where a refusal must cost nothing, a test takes the account before the calls and compares
 * it afterwards. The last tests break the database or the settings and look at what a retry or a
 * restart then does.
 */
#include "server/ServerFixture.h"

#include "server/scripts/Scripts.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ServerBadInput : public ServerFixture {
protected:
    const ServerPlayer ann = SignIn("ann");
};

TEST_F(ServerBadInput, CallsThatReachNoScriptGetAnHttpStatus) {
    const QByteArray stats = "/v1/scripts/events/GET_STATS";
    const QByteArray token = ann.sessionToken;
    // The 400 rows with a token are a cut-off object, an array instead of an object, a byte that
    // is not UTF-8, and nesting 30000 deep. In the last two rows "{}" takes two bytes, so
    // kMaxBodyBytes - 2 spaces fill the limit exactly and pass, and one more space gives 413.
    const std::pair<server::Request, int> cases[] = {
        {{"GET", "/v1/health"}, 200},
        {{"POST", stats, token, "{"}, 400},
        {{"POST", stats, token, "[]"}, 400},
        {{"POST", stats, token, "{\"a\":\"\xff\"}"}, 400},
        {{"POST", stats, token, "{\"a\":" + QByteArray(30000, '[') + QByteArray(30000, ']') + '}'}, 400},
        {{"POST", "/v1/authenticate", "", ""}, 400},
        {{"POST", stats, "", "{}"}, 401},
        {{"POST", stats, token + "0", "{}"}, 401},
        {{"POST", "/v1/scripts/events/CLIENT_LOG", token, "{}"}, 404},
        {{"GET", stats, token, "{}"}, 404},
        {{"POST", stats, token, "{}" + QByteArray(server::kMaxBodyBytes - 2, ' ')}, 200},
        {{"POST", stats, token, "{}" + QByteArray(server::kMaxBodyBytes - 1, ' ')}, 413},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(host->Handle(request).status, status) << request.path.data() << ' ' << request.body.left(20).data();
}

TEST_F(ServerBadInput, AmountsMustBeWholeAndInRange) {
    const QJsonObject win = ann.DealSingle();
    const QJsonObject before = ann.Account();
    // 2147483648.0 is whole but one above the largest 32-bit signed integer, and "5" and true
    // would become numbers under a lenient conversion.
    for (const QJsonValue bad : QJsonArray{-1, 1.5, 2147483648.0, 1e300, "5", true, QJsonValue(), QJsonArray{1}}) {
        EXPECT_EQ(ann.Refusal("SCORE", With(win, {{"POINTS", bad}})), "INVALID_REQUEST");
        EXPECT_EQ(ann.Refusal("SCORE", With(win, {{"TIME_MATCH", bad}})), "INVALID_REQUEST");
        EXPECT_EQ(ann.Refusal("USE_COINS", {{"reason", "Magnet Use"}, {"qty", bad}}), "INVALID_REQUEST");
        EXPECT_EQ(ann.Refusal("USE_POWERUP", {{"shortCode", "SHUFFLE"}, {"qty", bad}}), "INVALID_REQUEST");
    }
    // Eight values in four calls each make 32 refusals; a call that charged or paid before
    // refusing would show here.
    EXPECT_EQ(ann.Account(), before);
}

TEST_F(ServerBadInput, NoScriptFaultsOrPaysOnJunk) {
    const QStringList members =
        QString("COINS COMPLETE DAY ID_DAY ID_MONTH ID_SEQ LEVEL MONTH OPTION_CARDS OPT_IN POINTS TIME_MATCH TYPE "
                "TYPE_GAME YEAR challengeId challengeInstanceId created friendId idOpponent lang lastDisplayName "
                "lastInteractionDate level limit lobbyId messageId oppPlayerId productId qty reason scriptData "
                "searchString shortCode skip state tags transactionId type userId version")
            .split(' ');
    // 2147483647 is a legal 32-bit integer, so it can pass a range check and overflow in later
    // sums. The text of quotes and dashes would upset SQL put together from strings.
    const QJsonArray junk{
        QJsonValue(), -1, 2147483647, 1e300, "", "2147483647", "'\"%;--", true, QJsonObject{{"lang", 1}}};
    // The names come from the script tables themselves, so a script added to one of these groups
    // is tested without a change here.
    server::ScriptTable scripts;
    for (const auto group : {server::AccountScripts, server::StoreScripts, server::GameScripts,
                             server::ChallengeScripts, server::FriendScripts})
        scripts.insert(group());
    const QJsonObject before = ann.Account();
    for (const QJsonValue value : junk) {
        QJsonObject request;
        for (const QString& member : members)
            request[member] = value;
        for (const QByteArray& script : scripts.keys()) {
            EXPECT_NO_THROW(ann.Call(script, request));
            // The second call has a usable limit, so that a junk limit cannot be what keeps a
            // script from reading its other members.
            EXPECT_NO_THROW(ann.Call(script, With(request, {{"limit", 5}})));
        }
    }
    EXPECT_EQ(ann.Account(), before);
}

TEST_F(ServerBadInput, AConnectionMustNameASessionInTime) {
    for (const char* frame : {"", "[]", R"({"sessionToken":"guess"})"}) {
        const auto listener = Connect();
        listener->connection->Receive(frame);
        // A proper greeting after the bad first frame must not win the connection back.
        listener->connection->Receive(ann.Greeting());
        EXPECT_TRUE(listener->isClosed && listener->frames.isEmpty()) << frame;
    }
    const auto silent = Connect();
    const auto admitted = Listen(ann);
    Pass(5 * kSecond);
    EXPECT_TRUE(silent->isClosed);
    EXPECT_FALSE(admitted->isClosed);
    // The listener still holds its connection when the server is destroyed, and a frame that
    // arrives then must do no harm.
    host.reset();
    admitted->connection->Receive("a connection may outlive its server");
}

TEST_F(ServerBadInput, AFaultInMidScriptIsNoSuccessAndLeavesNothingHalfDone) {
    const QJsonObject win = ann.DealSingle();
    Pass(100 * kSecond);
    ServerProbe probe = Probe(ann);
    // In SQLite, raise(FAIL) stops the statement but neither undoes earlier changes nor ends the
    // transaction, so the rollback is left to the server.
    probe.db.Run("CREATE TRIGGER broken BEFORE UPDATE OF piggy ON players BEGIN SELECT raise(FAIL, 'disk full'); END");
    EXPECT_EQ(PostJson(door, "/v1/scripts/events/SCORE", win, ann.sessionToken).status, 500);
    probe.db.Run("DROP TRIGGER broken");
    // The same win is accepted now and counts as one game, so the failed attempt neither used up
    // the deal nor left a game in the statistics.
    ann.Do("SCORE", win);
    EXPECT_THAT(ann.Do("GET_STATS"), Holds("{'stats':{'playerStats':{'1':{'games':1}}}}"));
}

TEST_F(ServerBadInput, BadSettingsAndNewerDatabasesStopTheStart) {
    // Each pair holds a setting and the name that the error must contain, with its full path when
    // it is nested.
    const std::pair<const char*, const char*> cases[] = {
        {"{'startingCoin':1}", "startingCoin"},
        {"{'dealsPerAdOffer':0}", "dealsPerAdOffer"},
        {"{'coins':{'MAGNET':'3'}}", "coins.MAGNET"},
        {"{'botScoreMin':2000}", "botScoreMin"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Restart(Json(bad.first)); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    // An operator's file may still name a setting that is no longer used.
    Restart(Json("{'localWinGapSeconds':20}"));
    Probe(ann).db.SetSchemaVersion(999);
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("newer version")));
}

} // namespace
} // namespace test
