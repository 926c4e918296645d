// Sign in with Apple. This stand-in is unsupported unless the settings turn it on; it signs in through a local sheet
// and remembers the account until that is revoked. Every answer comes on a later frame.
#pragma once

#include "engine/Event.h"
#include "platform/signin/SimulatedAccount.h"

#include <variant>

namespace platform {

class ProtectedStorage;

class AppleSignIn : public QObject {
public:
    struct Credential {
        QString userId;
        QString fullName;
        QString identityToken;
        std::optional<QString> email{};
        QString authorizationCode{};
    };

    struct Error {
        QString code;
        QString text;
    };

    enum class CredentialState { Authorized, Revoked, NotFound, Transferred };

    template <class T>
    using OnResult = engine::Callback<const std::variant<T, Error>&>;

    AppleSignIn(bool supported, ProtectedStorage& storage) : supported(supported), storage(storage) {}

    [[nodiscard]] bool IsSupported() const { return supported; }

    void GetCredentialState(const QString& userId, const OnResult<CredentialState>& onResult);
    /// Signs in to the remembered account without asking the player.
    void QuickLogin(const OnResult<Credential>& onResult);
    /// Asks the player. A login that starts while the sheet is up takes the sheet over.
    void LogIn(const OnResult<Credential>& onResult);

    /// What the player does in the account's own settings: forgets the account and raises Revoked.
    void Revoke();
    engine::Event<> Revoked;

    // For tests.
    bool failRequests = false;
    std::optional<CredentialState> simulatedState;

private:
    [[nodiscard]] std::optional<SimulatedAccount> Account() const;

    bool supported;
    ProtectedStorage& storage;
};

} // namespace platform
