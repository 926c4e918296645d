// The typed requests. Each fixes the type that names its script on the server, and the class of its response.
#pragma once

#include "backend/requests/BackendTypedRequest.h"
#include "backend/requests/Responses.h"

namespace BackendComponents {

// Passing itself to the base makes the inherited setters return LogEventRequest&, so calls can be
// chained. This is the one type that ScriptName sends to "events/" plus the event key, so
// "eventKey" must be added before sending.
struct LogEventRequest : BackendTypedRequest<LogEventRequest, LogEventResponse> {
    static constexpr auto kType = "LogEventRequest";

    // Hides the base's method, which is not virtual. Chained calls still reach this one, because
    // the base setters return the deriving type.
    LogEventRequest& SetScriptData(const BackendRequestData& data);
};

// ScriptName compares the whole type, so this goes to "ootb/LogChallengeEventRequest" and not to
// an "events/" script.
struct LogChallengeEventRequest : BackendTypedRequest<LogChallengeEventRequest, LogChallengeEventResponse> {
    static constexpr auto kType = "LogChallengeEventRequest";
};

struct ChangeUserDetailsRequest : BackendTypedRequest<ChangeUserDetailsRequest, ChangeUserDetailsResponse> {
    static constexpr auto kType = "ChangeUserDetailsRequest";
};

struct AccountDetailsRequest : BackendTypedRequest<AccountDetailsRequest, AccountDetailsResponse> {
    static constexpr auto kType = "AccountDetailsRequest";
};

struct PushRegistrationRequest : BackendTypedRequest<PushRegistrationRequest, PushRegistrationResponse> {
    static constexpr auto kType = "PushRegistrationRequest";
};

struct BuyVirtualGoodsRequest : BackendTypedRequest<BuyVirtualGoodsRequest, BuyVirtualGoodResponse> {
    static constexpr auto kType = "BuyVirtualGoodsRequest";
};

struct ListVirtualGoodsRequest : BackendTypedRequest<ListVirtualGoodsRequest, ListVirtualGoodsResponse> {
    static constexpr auto kType = "ListVirtualGoodsRequest";
};

// Its response and that of DeclineChallengeRequest are aliases of one class, so a single handler
// can take both.
struct AcceptChallengeRequest : BackendTypedRequest<AcceptChallengeRequest, AcceptChallengeResponse> {
    static constexpr auto kType = "AcceptChallengeRequest";
};

struct DeclineChallengeRequest : BackendTypedRequest<DeclineChallengeRequest, DeclineChallengeResponse> {
    static constexpr auto kType = "DeclineChallengeRequest";
};

// Shares AuthenticationResponse with FacebookConnectRequest, so the code that handles a sign-in
// need not know which identity was used.
struct DeviceAuthenticationRequest : BackendTypedRequest<DeviceAuthenticationRequest, AuthenticationResponse> {
    static constexpr auto kType = "DeviceAuthenticationRequest";
};

struct FacebookConnectRequest : BackendTypedRequest<FacebookConnectRequest, AuthenticationResponse> {
    static constexpr auto kType = "FacebookConnectRequest";
};

struct SocialStatusRequest : BackendTypedRequest<SocialStatusRequest, SocialStatusResponse> {
    static constexpr auto kType = "SocialStatusRequest";
};

// The response has no readers of its own; a caller has only what the base offers.
struct MatchmakingRequest : BackendTypedRequest<MatchmakingRequest, MatchmakingResponse> {
    static constexpr auto kType = "MatchmakingRequest";

    // Both setters go through Add, which accepts each name once, so neither may be called twice on
    // the same request.
    MatchmakingRequest& SetMatchShortCode(const QString& code) { return Add("matchShortCode", code); }
    MatchmakingRequest& SetSkill(qint64 skill) { return Add("skill", skill); }
};

} // namespace BackendComponents
