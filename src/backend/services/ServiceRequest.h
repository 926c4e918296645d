// What the operations of the online services share: making their requests and naming their errors.
#pragma once

#include "backend/CswRequests.h"
#include "foundation/Constants.h"

#include <span>

/// An event request with the usual maximum response time.
inline CswLogEventRequest TimedEvent(const QString& key) {
    return CswLogEventRequest().SetEventKey(key).SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST);
}

/// A code in the server's refusal, and the error that the screens know it by.
struct KnownError {
    const char* code;
    const char* error;
};

/// The error of the first code that occurs anywhere in the response's errors, else the fallback.
inline QString ErrorIn(const BackendTypedResponse& response, std::span<const KnownError> known, const char* fallback) {
    const QString errors = ErrorsOf(response).JSON();
    const auto match = std::ranges::find_if(known, [&](const KnownError& each) { return errors.contains(each.code); });
    return match == known.end() ? fallback : match->error;
}
