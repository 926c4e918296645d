/*
 * Answers both requests on a later frame; the token is made at the first request and kept for the
 * rest of the run.
 */
#include "platform/Push.h"

#include "platform/Agenda.h"
#include "platform/RandomHex.h"

namespace platform {

void Push::CheckDependencies(const engine::Callback<int>& onStatus) const {
    AnswerLater(onStatus, simulatedStatus);
}

void Push::RequestToken(const engine::Callback<const QString&>& onToken) {
    constexpr int kTokenBytes = 32;
    if (token.isEmpty())
        token = RandomHex(kTokenBytes);
    AnswerLater(onToken, token);
}

} // namespace platform
