/*
 * Turns the game's requests into JSON posts on one CallQueue and keeps the session token that they
 * carry. The public calls go through Post, whose answer handler first updates the cannot-save
 * flag, then the session, and only then calls back. The token changes only in SetSession, which
 * also closes the real-time channel, as that belongs to the old session.
 */
#include "platform/backend/BackendClient.h"

#include "platform/Agenda.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

constexpr int kOk = 200;
constexpr int kUnauthorized = 401;
constexpr int kInsufficientStorage = 507;

QJsonObject ToJson(const Identity& identity) {
    // Indexed by the value of Identity::Kind, so the order must follow the enum: Kind::Apple is 2
    // and gives "apple".
    constexpr const char* kKindNames[] = {"universal", "social", "apple", "password"};
    return {{"kind", kKindNames[static_cast<int>(identity.kind)]}, {"id", identity.id}, {"token", identity.token}};
}

QByteArray ToText(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

BackendFailure ToFailure(const Transport::Reply& reply) {
    const QJsonDocument body = QJsonDocument::fromJson(reply.body);
    // A 401 means no session whatever its body says. A body that is not JSON, or is empty, gives
    // kNoVerdict and an empty message.
    const int reason = reply.status == kUnauthorized ? BackendFailure::kNoSession
                                                     : body["reasonCode"].toInt(BackendFailure::kNoVerdict);
    return {reply.status, reason, body["message"].toString()};
}

} // namespace

void BackendClient::Initialize() {
    Later(this, [this] { initialized = true; });
}

void BackendClient::ShutDown() {
    initialized = false;
    // Lets a sign-in that is still under way see that it has been overtaken.
    ++shutDowns;
    SetSession({});
    Initialize();
}

void BackendClient::Authenticate(const Identity& identity, bool forceCreate, const QString& extraJson,
                                 OnSuccess onSuccess, OnFailure onFailure) {
    QJsonObject body = ToJson(identity);
    body["forceCreate"] = forceCreate;
    body["extra"] = QJsonDocument::fromJson(extraJson.toUtf8()).object();

    // Here onFailure is copied, not moved, because Post takes it too: this copy serves a 200
    // without a usable token, the other a refusal.
    const auto signIn = [this, onSuccess = std::move(onSuccess), onFailure,
                         shutDownsBefore = shutDowns](const QString& json) {
        const QString token = QJsonDocument::fromJson(json.toUtf8())["data"]["sessionToken"].toString();
        // A sign-in that a sign-out has overtaken must not bring the session back.
        if (token.isEmpty() || shutDowns != shutDownsBefore) {
            if (onFailure)
                onFailure({kOk, BackendFailure::kNoVerdict, "The sign-in gave no usable session"});
            return;
        }
        // Set before onSuccess runs, so that calls made from the callback already carry the new
        // token.
        SetSession(token.toLatin1());
        if (onSuccess)
            onSuccess(json);
    };
    Post("/v1/authenticate", ToText(body), signIn, std::move(onFailure));
}

void BackendClient::Attach(const Identity& identity, OnSuccess onSuccess, OnFailure onFailure) {
    Post("/v1/identities/attach", ToText(ToJson(identity)), std::move(onSuccess), std::move(onFailure));
}

void BackendClient::Detach(const Identity& identity, OnSuccess onSuccess, OnFailure onFailure) {
    Post("/v1/identities/detach", ToText(ToJson(identity)), std::move(onSuccess), std::move(onFailure));
}

void BackendClient::RunScript(const QString& name, const QString& json, OnSuccess onSuccess, OnFailure onFailure) {
    Post("/v1/scripts/" + name.toUtf8(), json.toUtf8(), std::move(onSuccess), std::move(onFailure));
}

void BackendClient::Post(const QByteArray& path, const QByteArray& body, OnSuccess onSuccess, OnFailure onFailure) {
    auto answer = [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure),
                   usedToken = sessionToken](const Transport::Reply& reply) {
        const bool cannotSave = reply.status == kInsufficientStorage;
        // An unreachable server has said nothing, so the flag stays. The event marks only a turn:
        // from false, the replies 507, 507, 200 raise it twice, with true and then false.
        if (reply.status != Transport::kUnreachable && std::exchange(serverCannotSave, cannotSave) != cannotSave)
            CannotSaveChanged(cannotSave);
        // A late 401 for an older token must not end a session that has begun since.
        if (reply.status == kUnauthorized && usedToken == sessionToken)
            SetSession({});
        if (reply.status == kOk && onSuccess)
            onSuccess(reply.body);
        else if (reply.status != kOk && onFailure)
            onFailure(ToFailure(reply));
    };
    calls.Send({path, sessionToken, body}, std::move(answer));
}

void BackendClient::SetSession(const QByteArray& token) {
    if (std::exchange(sessionToken, token) != token)
        channel.Close();
}

} // namespace platform
