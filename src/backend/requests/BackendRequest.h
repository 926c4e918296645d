// The envelope of a request: its body, and the rules that route the reply to the sender's callbacks.
#pragma once

#include "backend/data/BackendObject.h"
#include "engine/Callback.h"

namespace BackendComponents {

/// What a sender hears when no usable reply comes: no connection, an HTTP error, a time-out, unreadable text.
enum class NoReply {
    Silent,  ///< nothing
    AsError, ///< an error reply whose only code is kNoReplyCode
};

inline constexpr auto kNoReplyCode = "NO_REPLY";

class BackendRequest : public BackendObject {
public:
    using Callback = engine::Callback<const BackendDataPtr&>;

    explicit BackendRequest(const QString& type) : BackendObject(type) {}
    explicit BackendRequest(Dictionary body) : BackendObject(std::move(body)) {}

    [[nodiscard]] BackendRequest DeepCopy() const { return *this; }

    /// "events/" and the event key for a log event, else "ootb/" and the type.
    [[nodiscard]] QString ScriptName() const;

    /// Calls back with the whole reply.
    void Send(const Callback& callback, NoReply noReply = NoReply::Silent) const;
    /// Calls `success` with what the script returned, `error` with a whole reply that has an error or a bad status.
    void Send(const Callback& success, const Callback& error, NoReply noReply = NoReply::Silent) const;

    /// Kept until the server answers it, and sent again after an outage (DurableQueue).
    bool Durable = false;
    /// Only travels with the request: the backend client's own time-out applies.
    int MaxResponseTimeInMillis = 0;
};

} // namespace BackendComponents
