/*
 * Signs in with a device's credentials and runs scripts by posting JSON through a ServerDoor,
 * which can be any function that answers a request. Scripts go through Call, which insists on
 * status 200 but passes a refusal on; Do demands a result, and Refusal reads the error codes. For
 * a game, a static function builds the score, and the method that plays it first hands the score's
 * TIME_MATCH to `play` and only then sends it.
 */
#include "support/ServerPlayer.h"

#include "server/areas/Results.h"

#include <QJsonDocument>

#include <stdexcept>

namespace test {
namespace {

QJsonObject DataOf(const ServerAnswer& answer, const QByteArray& what) {
    if (answer.status != 200)
        throw std::runtime_error(what.toStdString() + " answered " + std::to_string(answer.status));
    return answer.body["data"].toObject();
}

// The codes are the keys of "error": {"error": {"A": "A"}} gives "A". Without that member the
// object is empty, and so is the text.
QString RefusalIn(const QJsonObject& response) {
    return response["error"].toObject().keys().join(',');
}

} // namespace

ServerAnswer PostJson(const ServerDoor& door, const QByteArray& path, const QJsonObject& body,
                      const QByteArray& sessionToken) {
    const server::Response response =
        door({.path = path, .sessionToken = sessionToken, .body = QJsonDocument(body).toJson(QJsonDocument::Compact)});
    return {response.status, QJsonDocument::fromJson(response.body).object()};
}

ServerPlayer::ServerPlayer(ServerDoor door, const QString& device, const QJsonObject& scriptData)
    : door(std::move(door)) {
    // The token is derived from the device's name, so constructing a second player with the same
    // name presents the same credentials again.
    const QJsonObject request{{"kind", "universal"},
                              {"id", device},
                              {"token", "token of " + device},
                              {"forceCreate", true},
                              {"extra", QJsonObject{{"scriptData", scriptData}}}};
    // Has to be this->door, since the parameter of the same name has been moved from.
    signIn = DataOf(PostJson(this->door, "/v1/authenticate", request), "the sign-in");
    id = signIn["userId"].toString();
    sessionToken = signIn["sessionToken"].toString().toUtf8();
}

QJsonObject ServerPlayer::Call(const QByteArray& script, const QJsonObject& members) const {
    // "SCORE" becomes /v1/scripts/events/SCORE, and "ootb/AcceptChallengeRequest" becomes
    // /v1/scripts/ootb/AcceptChallengeRequest.
    const QByteArray path = (script.contains('/') ? "/v1/scripts/" : "/v1/scripts/events/") + script;
    return DataOf(PostJson(door, path, members, sessionToken), script)["response"].toObject();
}

QJsonObject ServerPlayer::Do(const QByteArray& script, const QJsonObject& members) const {
    const QJsonObject response = Call(script, members);
    // Success is judged by the presence of scriptData, so a reply that has neither scriptData nor
    // an error throws as well, with no code in the message.
    if (!response["scriptData"].isObject())
        throw std::runtime_error(script.toStdString() + " was refused: " + RefusalIn(response).toStdString());
    return response["scriptData"].toObject();
}

QString ServerPlayer::Refusal(const QByteArray& script, const QJsonObject& members) const {
    return RefusalIn(Call(script, members));
}

QJsonObject ServerPlayer::Account() const {
    QJsonObject account = Call("ootb/AccountDetailsRequest", {{"scriptData", QJsonObject{{"getMessages", true}}}});
    const QJsonObject details = account.take("scriptData").toObject();
    // Where both levels have a member of the same name, the one from scriptData wins.
    for (const QString& key : details.keys())
        account[key] = details[key];
    return account;
}

void ServerPlayer::Rename(const QString& name) const {
    Do("ootb/ChangeUserDetailsRequest", {{"displayName", name}});
}

QJsonObject ServerPlayer::DealSingle(int points, const QString& drawMode) const {
    return WinningScore(Do("SEND_SEQUENCE_TO_CLIENT", {{"level", 1}, {"OPTION_CARDS", drawMode}}), points, drawMode);
}

int ServerPlayer::WinSeconds(int points) {
    constexpr int kLongest = 100;
    int seconds = kLongest;
    // Counts down from 100 and stops at the first duration whose highest possible score reaches
    // `points`, which is therefore the longest one. It ends at 1 second even if the points are
    // still out of reach there.
    while (seconds > 1 && server::results::MostPoints(seconds, true) < points)
        --seconds;
    return seconds;
}

QJsonObject ServerPlayer::WinningScore(const QJsonObject& deal, int points, const QString& drawMode) {
    return {{"TYPE_GAME", "SINGLE"},
            {"SEQUENCE_FROM_SERVER", 1},
            {"LEVEL", deal["level"]},
            {"ID_SEQ", QString::number(deal["id"].toInt())},
            {"OPTION_CARDS", drawMode},
            {"POINTS", points},
            {"TIME_MATCH", WinSeconds(points)},
            {"COMPLETE", "true"}};
}

void ServerPlayer::WinSingle(int points, const QString& drawMode) const {
    // The deal is requested before the time passes, so that the seconds the score claims lie
    // between the server's deal and the result.
    const QJsonObject win = DealSingle(points, drawMode);
    play(win["TIME_MATCH"].toInt());
    Do("SCORE", win);
}

void ServerPlayer::Befriend(const ServerPlayer& other) const {
    Do("FRIEND_REQUEST", {{"friendId", other.id}});
    other.Do("CONFIRM_FRIEND_REQUEST", {{"friendId", id}});
}

QString ServerPlayer::Challenge(const QString& opponentId) const {
    return Do("CREATE_CHALLENGE_EVENT_1VS1", {{"idOpponent", opponentId}})["challengeInstanceId"].toString();
}

void ServerPlayer::Accept(const QString& challengeId) const {
    Do("ootb/AcceptChallengeRequest", {{"challengeInstanceId", challengeId}});
}

QJsonObject ServerPlayer::ChallengeScore(const QString& challengeId, int points) {
    return {{"eventKey", "CHALLENGE_SCORE"},
            {"challengeInstanceId", challengeId},
            {"POINTS", points},
            {"TIME_MATCH", WinSeconds(points)},
            {"COMPLETE", "true"}};
}

void ServerPlayer::PostScore(const QString& challengeId, int points) const {
    const QJsonObject score = ChallengeScore(challengeId, points);
    play(score["TIME_MATCH"].toInt());
    Do("ootb/LogChallengeEventRequest", score);
}

QJsonArray ServerPlayer::Challenges(const QString& state) const {
    return Do("GET_CHALLENGES_LIST", {{"state", state}, {"limit", 25}, {"skip", 0}})["challengeInstances"].toArray();
}

QByteArray ServerPlayer::Greeting() const {
    return R"({"sessionToken":")" + sessionToken + "\"}";
}

} // namespace test
