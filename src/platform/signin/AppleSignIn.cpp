/*
 * Plays the sign-in provider with one account kept in protected storage. LogIn gets the account
 * from SignInSheet and writes it; QuickLogin and GetCredentialState read it back once the storage
 * is ready, and Revoke removes it. The test switches override these answers.
 */
#include "platform/signin/AppleSignIn.h"

#include "platform/Agenda.h"
#include "platform/ProtectedStorage.h"
#include "platform/signin/SignInSheet.h"

namespace platform {
namespace {

constexpr auto kAccountKey = "AppleAccount";

AppleSignIn::Error SimulatedFailure() {
    return {"Failed", "Simulated failure"};
}

std::variant<AppleSignIn::Credential, AppleSignIn::Error> CredentialOr(const std::optional<SimulatedAccount>& account,
                                                                       const AppleSignIn::Error& error) {
    if (!account)
        return error;
    return AppleSignIn::Credential{account->id, account->name, account->token};
}

} // namespace

void AppleSignIn::GetCredentialState(const QString& userId, const OnResult<CredentialState>& onResult) {
    const auto answer = [=, this] {
        // Read when the storage is ready, not when the request was made. LogIn checks the same
        // switch at the call.
        if (failRequests)
            return onResult(SimulatedFailure());
        const auto account = Account();
        const bool known = account && account->id == userId;
        // A simulated state wins over the stored account. Without one, asking for "b2" while "a1"
        // is remembered gives NotFound; Revoked and Transferred come from the simulation alone.
        onResult(simulatedState.value_or(known ? CredentialState::Authorized : CredentialState::NotFound));
    };
    storage.WhenReady({this, answer});
}

void AppleSignIn::QuickLogin(const OnResult<Credential>& onResult) {
    const auto answer = [=, this] {
        onResult(failRequests ? SimulatedFailure() : CredentialOr(Account(), {"Unknown", "No account is remembered"}));
    };
    storage.WhenReady({this, answer});
}

void AppleSignIn::LogIn(const OnResult<Credential>& onResult) {
    if (failRequests)
        return AnswerLater(onResult, SimulatedFailure());

    const auto finish = [=, this](const std::optional<SimulatedAccount>& account) {
        // Written before the answer is queued, so a QuickLogin made from that answer finds the
        // account. A cancel leaves an earlier account in place.
        if (account)
            storage.Write(kAccountKey, account->ToText());
        AnswerLater(onResult, CredentialOr(account, {"Canceled", "The player cancelled"}));
    };
    SignInSheet::Ask(SignInProvider::Apple, {this, finish});
}

void AppleSignIn::Revoke() {
    // Removed first, so that listeners to Revoked no longer find the account.
    storage.Remove(kAccountKey);
    Later(this, [this] { Revoked(); });
}

std::optional<SimulatedAccount> AppleSignIn::Account() const {
    return SimulatedAccount::FromText(storage.Read(kAccountKey));
}

} // namespace platform
