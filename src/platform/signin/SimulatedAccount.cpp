/*
 * Turns a name and a passphrase into a repeatable account, and converts accounts to and from the
 * JSON text in which they are stored.
 */
#include "platform/signin/SimulatedAccount.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>

namespace platform {

SimulatedAccount SimulatedAccount::Derive(SignInProvider provider, const QString& name, const QString& passphrase) {
    constexpr int kRounds = 100'000;
    constexpr int kIdBytes = 10;
    constexpr int kTokenBytes = 32;

    // The same letter can be typed as one code point or as a letter with a combining accent.
    // Normalizing gives both the same bytes, and so the same account.
    const auto canonical = [](const QString& text) { return text.normalized(QString::NormalizationForm_C).toUtf8(); };
    // The provider is part of the salt, so the same name and passphrase give different accounts at
    // the two providers. The names " Red  FOX" and "red fox" give the same salt. Changing the
    // salt, the rounds or the lengths would change every derived account.
    const QByteArray salt = (provider == SignInProvider::Social ? "rendello/social/" : "rendello/apple/") +
                            canonical(name.simplified().toCaseFolded());
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, canonical(passphrase), salt,
                                                              kRounds, kIdBytes + kTokenBytes);
    // The 42 bytes are split without overlap: the first 10 become an id of 20 hex digits, the last
    // 32 a token of 64.
    return {key.first(kIdBytes).toHex(), key.last(kTokenBytes).toHex(), name.simplified()};
}

std::optional<SimulatedAccount> SimulatedAccount::FromText(const QString& text) {
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    // Empty text and broken JSON end here too, because their id is undefined and so not a string.
    // Other missing fields become empty or 0.
    if (!json["id"].isString())
        return std::nullopt;
    return SimulatedAccount{json["id"].toString(), json["token"].toString(), json["name"].toString(),
                            json["signedInAt"].toInteger()};
}

QString SimulatedAccount::ToText() const {
    const QJsonObject json{{"id", id}, {"token", token}, {"name", name}, {"signedInAt", signedInAt}};
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

} // namespace platform
