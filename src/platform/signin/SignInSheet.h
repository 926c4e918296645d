// The sheet on which the player signs in to a simulated provider with a name and a passphrase.
#pragma once

#include "engine/Callback.h"
#include "platform/sheets/Sheet.h"
#include "platform/signin/SimulatedAccount.h"

namespace platform {

class SignInSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool apple MEMBER isApple NOTIFY appleChanged)

public:
    /// Gets the account, or none when the player cancelled.
    using OnSignIn = engine::Callback<const std::optional<SimulatedAccount>&>;

    /// When the provider's sheet is already up it stays, with what has been typed, and answers the new caller instead.
    static void Ask(SignInProvider provider, OnSignIn onSignIn);

    Q_INVOKABLE bool Accepts(const QString& name, const QString& passphrase) const;
    Q_INVOKABLE void SignIn(const QString& name, const QString& passphrase);
    void Cancel() override { Finish(std::nullopt); }

signals:
    void appleChanged();

private:
    void Finish(const std::optional<SimulatedAccount>& account);

    bool isApple = false;
    OnSignIn onSignIn;
};

} // namespace platform
