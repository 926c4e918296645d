// The base of every typed request: it owns the envelope and turns each reply into the request's response class.
#pragma once

#include "backend/requests/BackendRequest.h"

namespace BackendComponents {

/// TRequest is the deriving class, and names its type in `kType`.
template <class TRequest, class TResponse>
class BackendTypedRequest {
public:
    static TResponse BuildResponse(const BackendDataPtr& reply) { return TResponse(reply); }

    [[nodiscard]] const BackendRequest& Envelope() const { return request; }
    [[nodiscard]] const Dictionary& JSONData() const { return request.BaseData(); }
    [[nodiscard]] QString JSONString() const { return request.JSON(); }
    [[nodiscard]] QString ToString() const { return JSONString(); }

    /// Adds a member to the body; each name can be added once.
    TRequest& Add(const QString& name, const QVariant& value) {
        request.Add(name, value);
        return Self();
    }
    TRequest& SetScriptData(const BackendRequestData& data) {
        request.AddObject("scriptData", std::make_shared<BackendRequestData>(data));
        return Self();
    }
    TRequest& SetDurable(bool durable) {
        request.Durable = durable;
        return Self();
    }
    TRequest& SetMaxResponseTimeInMillis(int milliseconds) {
        request.MaxResponseTimeInMillis = milliseconds;
        return Self();
    }

    // A handler is a member of `owner` or a callable, takes the response or nothing, and is dropped with its owner.
    // `timeoutMillis` counts only when no maximum response time has been set.

    /// For a request whose reply nobody reads.
    void Send() { request.Send({}); }

    /// Calls back when the server answers, and never when it does not.
    void Send(auto* owner, auto handler, int timeoutMillis = 0) { Prepared(timeoutMillis).Send(Typed(owner, handler)); }
    /// A script's refusal still goes to `success`, as a response with errors.
    void Send(auto* owner, auto success, auto error, int timeoutMillis = 0) {
        Prepared(timeoutMillis).Send(Typed(owner, success), Typed(owner, error));
    }

    /// For a sender that waits: calls back exactly once, with an error response when no usable reply comes.
    void SendOrFail(auto* owner, auto handler, int timeoutMillis = 0) {
        Prepared(timeoutMillis).Send(Typed(owner, handler), NoReply::AsError);
    }
    void SendOrFail(auto* owner, auto success, auto error, int timeoutMillis = 0) {
        Prepared(timeoutMillis).Send(Typed(owner, success), Typed(owner, error), NoReply::AsError);
    }

private:
    TRequest& Self() { return static_cast<TRequest&>(*this); }

    const BackendRequest& Prepared(int timeoutMillis) {
        if (request.MaxResponseTimeInMillis == 0)
            request.MaxResponseTimeInMillis = timeoutMillis;
        return request;
    }

    static BackendRequest::Callback Typed(auto* owner, auto handler) {
        const engine::Callback<const TResponse&> typed(owner, handler);
        return {owner, [typed](const BackendDataPtr& reply) { typed(BuildResponse(reply)); }};
    }

    BackendRequest request{QString(TRequest::kType)};
};

} // namespace BackendComponents
