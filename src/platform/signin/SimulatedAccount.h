// An account at one of the simulated sign-in providers. Nothing is registered anywhere: the id and the token follow
// from a name and a passphrase, so the same person gets the same account on every installation.
#pragma once

#include <QString>

#include <optional>

namespace platform {

enum class SignInProvider { Social, Apple };

struct SimulatedAccount {
    /// Deliberately slow. The letter case of the name does not matter.
    static SimulatedAccount Derive(SignInProvider provider, const QString& name, const QString& passphrase);

    /// Empty when the text is not one that ToText wrote.
    static std::optional<SimulatedAccount> FromText(const QString& text);
    [[nodiscard]] QString ToText() const;

    QString id; ///< Letters and digits only.
    QString token;
    QString name;
    qint64 signedInAt = 0; ///< Unix seconds.
};

} // namespace platform
