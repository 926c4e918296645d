// Readers for the replies of the request layer's other calls: challenge chat, stored messages, sessions and
// administration. The game sends none of these, and its server does not answer them.
#pragma once

#include "backend/requests/Responses.h"

namespace BackendComponents {

using ChatOnChallengeResponse = ChallengeResponse;
using WithdrawChallengeResponse = ChallengeResponse;
using OnlineErrorResponse = BackendTypedResponse;

class GetMessageResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    // Returns the raw record, so the caller reads its members by name.
    [[nodiscard]] BackendDataPtr Message() const { return Record().GetObject("message"); }
    // Read from the unwrapped response, not from the envelope. Once unwrapped, a status here does
    // not affect HasErrors, because the constructor checks the inner record only for "error".
    [[nodiscard]] QString Status() const { return Record().GetString("status"); }
};

class ListMessageSummaryResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    // Yields plain BackendData values instead of typed items, so a converter is passed. It
    // dereferences each pointer and returns a copy, which requires that no entry of the list is
    // null.
    [[nodiscard]] BackendEnumerable<BackendData> MessageList() const {
        return BackendEnumerable<BackendData>(Record().GetObjectList("messageList"),
                                              [](const BackendDataPtr& message) { return *message; });
    }
};

class BatchAdminResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    // The batch comes as one record; wrapping its parts in response classes is left to the caller.
    [[nodiscard]] BackendDataPtr Responses() const { return Record().GetObject("responses"); }
};

class EndSessionResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    // The optional lets a caller tell a duration of zero from no value.
    [[nodiscard]] std::optional<qint64> SessionDuration() const { return Record().GetLong("sessionDuration"); }
};

class ScheduleBulkJobAdminResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    // Test the optional before use, since zero is a possible count.
    [[nodiscard]] std::optional<qint64> EstimatedCount() const { return Record().GetLong("estimatedCount"); }
    [[nodiscard]] QString JobId() const { return Record().GetString("jobId"); }
};

} // namespace BackendComponents
