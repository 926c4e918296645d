#pragma once

#include "server/Context.h"

/// Identities, the accounts they open, and sessions. Ids and tokens are only ever stored as hashes.
namespace server::signin {

/// Thrown to refuse a sign-in, an attach or a detach.
struct Denial {
    int reasonCode;
    const char* message;
};

struct Session {
    PlayerId player;
    QByteArray token;
    QByteArray tokenHash;
};

/// Each of these takes the call's body and returns the answer's data.
QJsonObject Authenticate(Context& context, const QJsonObject& body);
QJsonObject Attach(Context& context, const Session& session, const QJsonObject& body);
QJsonObject Detach(Context& context, const Session& session, const QJsonObject& body);

/// The living session with this token, which counts as used now.
std::optional<Session> ResumeSession(Context& context, const QByteArray& token);
void DropLapsedSessions(Context& context);

/// Whether `avatar` names the picture of one of the player's social identities.
bool OwnsSocialAvatar(Context& context, PlayerId player, const QString& avatar);

} // namespace server::signin
