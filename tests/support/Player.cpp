/*
 * Speaks the server's protocol over the game's own transport, so that a test can act for an
 * account beside the game. Scripts are wrapped by Try and sent by Post, which holds the test up
 * until the reply is there; Call turns a refusal into an exception, and Data unpacks what Call
 * returned. The public constructor has to sign in before anything else, because the session it
 * receives goes into each later request and into the greeting of the real-time channel.
 */
#include "support/Player.h"

#include "engine/Clock.h"
#include "foundation/Lang.h"
#include "platform/RandomHex.h"
#include "support/Game.h"

#include <QJsonDocument>
#include <QTest>

namespace test {
namespace {

constexpr int kPatienceMillis = 20'000;

// qWaitFor keeps the event loop running, which lets a reply's callback fire while the test stands
// still here. Running out of patience throws, so nobody reads a reply that never came.
void Await(const QString& what, const std::function<bool()>& condition) {
    if (!QTest::qWaitFor(condition, kPatienceMillis))
        throw std::runtime_error("no answer from the server to " + what.toStdString());
}

} // namespace

Player::Player(Game& game, const QString& name, const QString& language) : Player(game.Backend().Server(), {}) {
    constexpr int kSecretBytes = 16;
    const QJsonObject signIn =
        Post("/v1/authenticate", {{"kind", "universal"},
                                  {"id", platform::RandomHex(kSecretBytes)},
                                  {"token", platform::RandomHex(kSecretBytes)},
                                  {"forceCreate", true},
                                  {"extra", QJsonObject{{"scriptData", QJsonObject{{"lang", language}}}}}});
    id = signIn["userId"].toString();
    session = signIn["sessionToken"].toString().toLatin1();
    if (!name.isEmpty())
        Call("ChangeUserDetailsRequest", {{"displayName", name}});
    Connect();
}

void Player::SpendPlaying(int seconds) {
    engine::Clock::Current().SkipCalendar(seconds);
}

Player Player::Self(Game& game) {
    Player self(game.Backend().Server(), game.Backend().Session());
    const QJsonObject sameLanguage{{"lang", Lang::LanguagePrefix}};
    self.id = self.Call("AccountDetailsRequest", {{"scriptData", sameLanguage}})["userId"].toString();
    return self;
}

QJsonObject Player::Call(const QString& name, const QJsonObject& members) const {
    const QJsonObject response = Try(name, members);
    if (response.contains("error"))
        throw std::runtime_error(name.toStdString() +
                                 " was refused: " + QJsonDocument(response).toJson().toStdString());
    return response;
}

QJsonObject Player::Try(const QString& name, QJsonObject members) const {
    // The match is case-sensitive: "AccountDetailsRequest" is posted to
    // /v1/scripts/ootb/AccountDetailsRequest, while "FRIEND_REQUEST" is an event, posted to
    // /v1/scripts/events/FRIEND_REQUEST with its name as the eventKey.
    const bool isTyped = name.endsWith(u"Request") || name.startsWith(u"PLAYER_");
    members["scriptName"] = isTyped ? name : "LogEventRequest";
    if (!isTyped)
        members["eventKey"] = name;
    return Post((isTyped ? "/v1/scripts/ootb/" : "/v1/scripts/events/") + name.toUtf8(), members)["response"]
        .toObject();
}

QJsonObject Player::Data(const QString& name, const QJsonObject& members) const {
    return Call(name, members)["scriptData"].toObject();
}

QJsonObject Player::Post(const QByteArray& path, const QJsonObject& body) const {
    std::optional<platform::Transport::Reply> reply;
    const auto line =
        server->Post({path, session, QJsonDocument(body).toJson()}, [&](const auto& got) { reply = got; });
    Await(path, [&] { return reply.has_value(); });
    const QJsonValue data = QJsonDocument::fromJson(reply->body)["data"];
    if (!data.isObject())
        throw std::runtime_error(path.toStdString() + " failed with status " + std::to_string(reply->status));
    return data.toObject();
}

void Player::Connect() {
    // Captures the list's heap address instead of `this`: a Player may be moved while its channel
    // is open, and the unique_ptr keeps the list where it is.
    const auto collect = [into = frames.get()](const QByteArray& frame) {
        into->append(QJsonDocument::fromJson(frame).object());
    };
    channel =
        server->OpenChannel(QJsonDocument(QJsonObject{{"sessionToken", QString(session)}}).toJson(), {collect, [] {}});
    Await("the real-time greeting", [this] { return !frames->isEmpty(); });
    frames->removeFirst();
}

} // namespace test
