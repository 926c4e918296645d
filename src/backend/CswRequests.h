// The builders with which the game fills and sends its requests. Including this is all a sender needs:
//
//     CswLogEventRequest().SetEventKey("GET_STATS").SendOrFail(this, [this](const LogEventResponse& response) {
//         if (response.HasErrors())
//             return ShowError();
//         Show(ScriptDataOf(response));
//     });
#pragma once

#include "backend/CS.h"
#include "backend/CswData.h"
#include "backend/requests/Requests.h"

namespace CloudServerWrapper {

/// What every builder shares. Wrapper is the deriving class; BackendTypedRequest describes the ways to send.
template <class Wrapper, class Request>
class CswRequest {
public:
    // Refers to the builder's own request, so a change made through it goes out with the rest.
    [[nodiscard]] Request& Get() { return request; }
    // Replaces the whole request, so what earlier setters put in the old one is lost. Call it
    // before the other setters.
    void Set(Request replacement) { request = std::move(replacement); }

    Wrapper& SetScriptData(const CswRequestData& data) { return Chain(request.SetScriptData(data.Get())); }
    // The backend keeps a durable request in its queue under a fresh id and sends it again until
    // the server answers or definitely refuses it. If the queue cannot take it, it runs once like
    // any other.
    Wrapper& SetDurable(bool durable) { return Chain(request.SetDurable(durable)); }
    Wrapper& SetMaxResponseTimeInMillis(int milliseconds) {
        return Chain(request.SetMaxResponseTimeInMillis(milliseconds));
    }

    /// Takes nothing when nobody reads the reply, else an owner and its handlers. Silent when no reply comes.
    void Send(auto... ownerAndHandlers) { request.Send(ownerAndHandlers...); }
    /// For a sender that waits: calls back exactly once, with an error response when no usable reply comes.
    void SendOrFail(auto* owner, auto... handlers) { request.SendOrFail(owner, handlers...); }

protected:
    // The value travels as a QVariant, so its C++ type at this call decides the type that is
    // handed on. Setters convert beforehand where that matters, as the int form of
    // SetEventAttribute does.
    Wrapper& Add(const QString& name, const QVariant& value) { return Chain(request.Add(name, value)); }

private:
    // The request's setters return the request, which is ignored here: its change is already made
    // when the argument is evaluated. Returning the deriving type keeps that type's own setters
    // available further down the chain. The cast is valid only if Wrapper is the class that
    // derives from this base; naming a sibling there would be undefined behaviour. On a temporary
    // builder the reference lasts until the end of the full expression, so send within it.
    Wrapper& Chain(Request&) { return static_cast<Wrapper&>(*this); }

    Request request;
};

/// A request made of an event key and flat attributes.
template <class Wrapper, class Request>
struct CswEventRequest : CswRequest<Wrapper, Request> {
    // The base depends on template parameters, so Add is found only through this->. The key sits
    // beside the attributes, at the same level, so an attribute should not be named "eventKey"
    // too.
    Wrapper& SetEventKey(const QString& key) { return this->Add("eventKey", key); }
    Wrapper& SetEventAttribute(const QString& key, qint64 value) { return this->Add(key, value); }
    // Widens to qint64, so that 5 is stored alike whether it came as an int or a qint64. A bool is
    // promoted to int and also lands here: true is stored as 1.
    Wrapper& SetEventAttribute(const QString& key, int value) { return this->Add(key, qint64{value}); }
    Wrapper& SetEventAttribute(const QString& key, const QString& value) { return this->Add(key, value); }
};

/// The answer to a received challenge.
template <class Wrapper, class Request>
struct CswChallengeAnswer : CswRequest<Wrapper, Request> {
    // Accepting and declining name the challenge by the same member; which of the two is meant
    // lies in the request type alone.
    Wrapper& SetChallengeInstanceId(const QString& id) { return this->Add("challengeInstanceId", id); }
};

// Passes itself as Wrapper, so SetEventKey returns this type and the next call can be any setter
// or a send.
struct CswLogEventRequest : CswEventRequest<CswLogEventRequest, BackendComponents::LogEventRequest> {};

struct CswLogChallengeEventRequest
    : CswEventRequest<CswLogChallengeEventRequest, BackendComponents::LogChallengeEventRequest> {};

struct CswAcceptChallengeRequest
    : CswChallengeAnswer<CswAcceptChallengeRequest, BackendComponents::AcceptChallengeRequest> {};

struct CswDeclineChallengeRequest
    : CswChallengeAnswer<CswDeclineChallengeRequest, BackendComponents::DeclineChallengeRequest> {};

struct CswAccountDetailsRequest : CswRequest<CswAccountDetailsRequest, BackendComponents::AccountDetailsRequest> {};

struct CswDeviceAuthenticationRequest
    : CswRequest<CswDeviceAuthenticationRequest, BackendComponents::DeviceAuthenticationRequest> {};

struct CswChangeUserDetailsRequest
    : CswRequest<CswChangeUserDetailsRequest, BackendComponents::ChangeUserDetailsRequest> {
    // The base is a concrete type here, so Add needs no this->.
    CswChangeUserDetailsRequest& SetDisplayName(const QString& name) { return Add("displayName", name); }
};

struct CswPushRegistrationRequest : CswRequest<CswPushRegistrationRequest, BackendComponents::PushRegistrationRequest> {
    CswPushRegistrationRequest& SetPushId(const QString& id) { return Add("pushId", id); }
    CswPushRegistrationRequest& SetDeviceOS(const QString& system) { return Add("deviceOS", system); }
};

struct CswBuyVirtualGoodsRequest : CswRequest<CswBuyVirtualGoodsRequest, BackendComponents::BuyVirtualGoodsRequest> {
    CswBuyVirtualGoodsRequest& SetShortCode(const QString& code) { return Add("shortCode", code); }
    CswBuyVirtualGoodsRequest& SetCurrencyType(qint64 type) { return Add("currencyType", type); }
    // The parameter type widens a plain 3 to qint64 before it is wrapped, as for the currency
    // type.
    CswBuyVirtualGoodsRequest& SetQuantity(qint64 quantity) { return Add("quantity", quantity); }
};

struct CswListVirtualGoodsRequest : CswRequest<CswListVirtualGoodsRequest, BackendComponents::ListVirtualGoodsRequest> {
    // Stored as a bool, unlike a bool given as an event attribute, which becomes a number.
    CswListVirtualGoodsRequest& SetIncludeDisabled(bool include) { return Add("includeDisabled", include); }
    // The tags go under one member as a list; an empty list is passed on too.
    CswListVirtualGoodsRequest& SetTags(const QStringList& tags) { return Add("tags", tags); }
};

struct CswFacebookConnectRequest : CswRequest<CswFacebookConnectRequest, BackendComponents::FacebookConnectRequest> {
    CswFacebookConnectRequest& SetAccessToken(const QString& token) { return Add("accessToken", token); }
    // This flag and the two below are independent. One whose setter is not called is not added by
    // this builder, which is not the same as adding false.
    CswFacebookConnectRequest& SetDoNotLinkToCurrentPlayer(bool on) { return Add("doNotLinkToCurrentPlayer", on); }
    CswFacebookConnectRequest& SetSwitchIfPossible(bool on) { return Add("switchIfPossible", on); }
    CswFacebookConnectRequest& SetSyncDisplayName(bool on) { return Add("syncDisplayName", on); }
};

} // namespace CloudServerWrapper

using BackendComponents::BuyVirtualGoodResponse;
using BackendComponents::ChangeUserDetailsResponse;
using BackendComponents::ListVirtualGoodsResponse;
using BackendComponents::LogChallengeEventResponse;
using CloudServerWrapper::CswAcceptChallengeRequest;
using CloudServerWrapper::CswAccountDetailsRequest;
using CloudServerWrapper::CswBuyVirtualGoodsRequest;
using CloudServerWrapper::CswChangeUserDetailsRequest;
using CloudServerWrapper::CswDeclineChallengeRequest;
using CloudServerWrapper::CswListVirtualGoodsRequest;
using CloudServerWrapper::CswLogChallengeEventRequest;
using CloudServerWrapper::CswLogEventRequest;
using CloudServerWrapper::CswPushRegistrationRequest;
