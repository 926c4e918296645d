/*
 * Turns an identity, made of a kind, an id and a token, into a session for a player, and lets a
 * signed-in player add or remove identities. Requests pass through ReadIdentity, then a lookup of
 * the owner by hash, and the first rule that fails throws a Denial. The identities and sessions
 * tables receive hashes of ids and tokens, so a lookup hashes what the client sent and compares.
 * Sessions lapse after an idle period, which ResumeSession enforces and extends, while
 * DropLapsedSessions deletes the rows left behind.
 */
#include "server/areas/SignIn.h"

#include "server/areas/Friends.h"
#include "server/areas/Inbox.h"
#include "server/areas/Players.h"
#include "server/areas/Texts.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <array>

namespace server::signin {
namespace {

constexpr Denial kInvalid{1, "The identity is not valid."};
constexpr Denial kUnknownIdentity{2, "No account has this identity."};
constexpr Denial kWrongToken{3, "The token does not match this identity."};
constexpr Denial kOthersIdentity{4, "This identity belongs to another account."};
constexpr Denial kLastIdentity{5, "An account's last identity cannot be removed."};

constexpr char kDevice[] = "universal";
constexpr char kSocial[] = "social";
constexpr char kApple[] = "apple";
// A social avatar's name is this prefix and the identity's id. Detach builds such names and
// OwnsSocialAvatar takes them apart, so both depend on the same form.
constexpr char kSocialAvatarPrefix[] = "fb_";

void DenyUnless(bool condition, const Denial& denial) {
    if (!condition)
        throw denial;
}

// What is hashed here is long and random, never a password, so there is nothing for a slow hash to protect.
QByteArray Hash(const QByteArray& secret) {
    return QCryptographicHash::hash(secret, QCryptographicHash::Sha256);
}

struct Identity {
    QString kind;
    QString id;
    QString token;

    // The kind is part of the hash, so that "social:42" and "apple:42" are different identities.
    // Changing this text would make stored identities impossible to find.
    QByteArray IdHash() const { return Hash((kind + ':' + id).toUtf8()); }
    // Mixing in the id's hash gives the same token a different hash under each identity. That hash
    // has a fixed length of 32 bytes, so the place where the token begins is never ambiguous.
    QByteArray TokenHash() const { return Hash(IdHash() + token.toUtf8()); }
};

// Missing or non-string members read as empty strings, so a body without a kind or an id is denied
// here. An empty token passes, because Detach needs none; Authenticate and Attach check for it
// themselves.
Identity ReadIdentity(const QJsonObject& body) {
    static const QRegularExpression lettersAndDigits(R"(\A[A-Za-z0-9]+\z)");
    const Identity identity{body["kind"].toString(), body["id"].toString(), body["token"].toString()};
    DenyUnless(identity.kind == kDevice || identity.kind == kSocial || identity.kind == kApple, kInvalid);
    DenyUnless(!identity.id.isEmpty() && identity.id != "NA", kInvalid);
    DenyUnless(identity.kind != kSocial || lettersAndDigits.match(identity.id).hasMatch(), kInvalid);
    return identity;
}

std::optional<PlayerId> OwnerOf(Context& context, const Identity& identity) {
    return context.db.Value<std::optional<PlayerId>>("SELECT player FROM identities WHERE id_hash = ?",
                                                     identity.IdHash());
}

// Call it only once OwnerOf has found an owner, since an unknown identity would also be reported
// as a wrong token.
void CheckToken(Context& context, const Identity& identity) {
    DenyUnless(context.db.Exists("SELECT 1 FROM identities WHERE id_hash = ? AND token_hash = ?", identity.IdHash(),
                                 identity.TokenHash()),
               kWrongToken);
}

void Link(Context& context, const Identity& identity, PlayerId player) {
    context.db.Run("INSERT INTO identities VALUES (?, ?, ?)", identity.IdHash(), identity.TokenHash(), player);
}

Session OpenSession(Context& context, PlayerId player) {
    std::array<quint32, 8> bits;
    QRandomGenerator::system()->generate(bits.begin(), bits.end());
    // Eight 32-bit numbers make 256 bits, or 64 hex digits. The hash is taken of the hex text, not
    // of the raw bytes, because that text is what ResumeSession gets back and hashes.
    const QByteArray token = QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex();
    const Session session{player, token, Hash(token)};
    context.db.Run("INSERT INTO sessions VALUES (?, ?, ?)", session.tokenHash, player, context.now);
    return session;
}

QJsonObject SignedIn(Context& context, const Session& session, bool newPlayer = false, bool invited = false) {
    QJsonObject scriptData{{"coinsWelcome_1", context.settings.welcomeCoins1},
                           {"coinsWelcome_2", context.settings.welcomeCoins2},
                           {"coinsWelcome_3", context.settings.welcomeCoins3}};
    if (invited)
        scriptData["invitationReward"] = true;
    return {{"userId", players::ProfileOf(context, session.player).uuid},
            {"newPlayer", newPlayer},
            {"sessionToken", QString::fromLatin1(session.token)},
            {"scriptData", scriptData}};
}

/// The device on which an account is opened, which the client names beside every identity, and which a device's
/// own identity names too. Empty when nothing names it.
QByteArray DeviceHash(const Identity& identity, const QJsonValue& extra) {
    // Where `extra` is absent or not an object, this reads as empty and only a device identity can
    // still name the device.
    QString device = extra["deviceId"].toString();
    if (device.isEmpty() && identity.kind == kDevice)
        device = identity.id;
    // An empty result, not the hash of an empty name, keeps accounts without a known device from
    // all appearing to share one.
    return device.isEmpty() ? QByteArray() : Hash(("device:" + device).toUtf8());
}

QJsonObject SignUp(Context& context, const Identity& identity, const QJsonValue& extra) {
    const QJsonValue scriptData = extra["scriptData"];
    // Only a device says which language its player really uses.
    const QString language = texts::KnownLanguage(identity.kind == kDevice ? scriptData["lang"].toString() : "");
    // The player is made first because the identity, the welcome message and the invitation all
    // need its id. The country is derived from the language: "de" gives "DE", while "en" gives
    // "EU".
    const PlayerId player = players::Create(context, language, language == "en" ? "EU" : language.toUpper());
    Link(context, identity, player);
    inbox::Send(context, player, inbox::kWelcome);
    const bool invited = friends::HonourInvite(context, scriptData["deepLink"].toString(), DeviceHash(identity, extra));
    return SignedIn(context, OpenSession(context, player), true, invited);
}

} // namespace

QJsonObject Authenticate(Context& context, const QJsonObject& body) {
    const Identity identity = ReadIdentity(body);
    DenyUnless(!identity.token.isEmpty(), kInvalid);
    // For a known identity `forceCreate` is not looked at, so a wrong token is denied and never
    // leads to a second account.
    if (const auto owner = OwnerOf(context, identity)) {
        CheckToken(context, identity);
        return SignedIn(context, OpenSession(context, *owner));
    }
    DenyUnless(body["forceCreate"].toBool(), kUnknownIdentity);
    return SignUp(context, identity, body["extra"]);
}

QJsonObject Attach(Context& context, const Session& session, const QJsonObject& body) {
    const Identity identity = ReadIdentity(body);
    DenyUnless(identity.kind != kDevice && !identity.token.isEmpty(), kInvalid);
    if (const auto owner = OwnerOf(context, identity)) {
        // Ownership is checked before the token, so another account's identity gets the same
        // denial whichever token came with it. Attaching one's own identity again with its token
        // succeeds and changes nothing.
        DenyUnless(owner == session.player, kOthersIdentity);
        CheckToken(context, identity);
    } else {
        Link(context, identity, session.player);
    }
    return SignedIn(context, session);
}

QJsonObject Detach(Context& context, const Session& session, const QJsonObject& body) {
    const Identity identity = ReadIdentity(body);
    const auto owner = OwnerOf(context, identity);
    DenyUnless(owner.has_value(), kUnknownIdentity);
    DenyUnless(owner == session.player, kOthersIdentity);
    context.db.Run("DELETE FROM identities WHERE id_hash = ?", identity.IdHash());
    // Checked after the delete, so that only the remaining identities count. A denial at this
    // point relies on the caller's transaction to undo the delete.
    DenyUnless(context.db.Exists("SELECT 1 FROM identities WHERE player = ?", session.player), kLastIdentity);
    if (identity.kind == kSocial) {
        // The avatar is replaced only if it is the one of the removed identity; a base avatar or
        // that of another social identity stays.
        context.db.Run("UPDATE players SET avatar = 'placeholder' WHERE id = ? AND avatar = ?", session.player,
                       QString(kSocialAvatarPrefix + identity.id));
    }
    return SignedIn(context, session);
}

std::optional<Session> ResumeSession(Context& context, const QByteArray& token) {
    const QByteArray tokenHash = Hash(token);
    const auto found =
        context.db.Find<PlayerId, Millis>("SELECT player, used_at FROM sessions WHERE token_hash = ? AND used_at > ?",
                                          tokenHash, context.now - context.settings.sessionIdle);
    if (!found)
        return std::nullopt;
    // Noting every single use would turn each reading call into a write.
    constexpr int kNotesPerIdlePeriod = 1000;
    const auto [player, usedAt] = *found;
    // With an idle period of 1000 hours, a use is noted only when the last note is over an hour
    // old. A session may therefore lapse up to a thousandth of the period early, counted from its
    // true last use.
    if (context.now - usedAt > context.settings.sessionIdle / kNotesPerIdlePeriod)
        context.db.Run("UPDATE sessions SET used_at = ? WHERE token_hash = ?", context.now, tokenHash);
    return Session{player, token, tokenHash};
}

void DropLapsedSessions(Context& context) {
    // The exact opposite of the condition in ResumeSession, so that a session which can still be
    // resumed is not deleted.
    context.db.Run("DELETE FROM sessions WHERE used_at <= ?", context.now - context.settings.sessionIdle);
}

bool OwnsSocialAvatar(Context& context, PlayerId player, const QString& avatar) {
    // "fb_42" is looked up as the social identity "42". The token can stay empty because the
    // lookup uses only the kind and id, and an identity without an owner compares unequal to any
    // player.
    return avatar.startsWith(kSocialAvatarPrefix) &&
           OwnerOf(context, {kSocial, avatar.mid(qstrlen(kSocialAvatarPrefix)), {}}) == player;
}

} // namespace server::signin
