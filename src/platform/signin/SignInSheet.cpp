/*
 * Asks for a name and a passphrase, derives an account from them and hands it to the latest
 * caller.
 */
#include "platform/signin/SignInSheet.h"

#include "engine/Clock.h"

namespace platform {

void SignInSheet::Ask(SignInProvider provider, OnSignIn onSignIn) {
    const bool wantsApple = provider == SignInProvider::Apple;
    auto* sheet = engine::Find<SignInSheet>();
    // A sheet of the other provider is not reused, since its account would be derived for the
    // wrong one.
    if (!sheet || sheet->isApple != wantsApple)
        sheet = ui::Instantiate<SignInSheet>("SignInSheetLayout", nullptr, {{"apple", wantsApple}});
    sheet->onSignIn = std::move(onSignIn);
}

bool SignInSheet::Accepts(const QString& name, const QString& passphrase) const {
    constexpr int kShortestPassphrase = 8;
    // Spaces alone are no name, but they do count in the passphrase: seven characters are refused,
    // eight pass.
    return !name.trimmed().isEmpty() && passphrase.size() >= kShortestPassphrase;
}

void SignInSheet::SignIn(const QString& name, const QString& passphrase) {
    if (!Accepts(name, passphrase))
        return;
    auto account = SimulatedAccount::Derive(isApple ? SignInProvider::Apple : SignInProvider::Social, name, passphrase);
    // Derive leaves the time at 0. SocialNetwork counts the token's expiry from it.
    account.signedInAt = engine::UtcNow().toSecsSinceEpoch();
    Finish(account);
}

void SignInSheet::Finish(const std::optional<SimulatedAccount>& account) {
    // The sheet is hidden before the callback runs. The callback runs at once, so callers that
    // promise a later answer must queue it themselves.
    Close();
    std::exchange(onSignIn, {})(account);
}

} // namespace platform
