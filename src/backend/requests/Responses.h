// The typed replies: named readers for the members of each request's response.
#pragma once

#include "backend/data/BackendEnumerable.h"
#include "backend/requests/BackendTypedResponse.h"

namespace BackendComponents {

// Adds no readers, so what an event returns is reached through the base, for example with
// ScriptData(). Being a class and not an alias, it stays a distinct type for overloads and
// callbacks.
class LogEventResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;
};

// The readers go through Record(), which stands in an empty record for an absent response. They
// can therefore be called after a failure, but what they return then says nothing about the
// account; test HasErrors first.
class AccountDetailsResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    [[nodiscard]] QString DisplayName() const { return Record().GetString("displayName"); }
    [[nodiscard]] QString UserId() const { return Record().GetString("userId"); }
    /// The coins.
    [[nodiscard]] std::optional<qint64> Currency1() const { return Record().GetInt("currency1"); }
    /// The piggy bank.
    [[nodiscard]] std::optional<qint64> Currency2() const { return Record().GetInt("currency2"); }
};

class AuthenticationResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    // Has three states: true, false and no value. A bare `if (NewPlayer())` tests only whether a
    // value is present, and would also pass for a stored false.
    [[nodiscard]] std::optional<bool> NewPlayer() const { return Record().GetBoolean("newPlayer"); }
};

class BuyVirtualGoodResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    // An item normally has no "data" wrapper, so the base constructor takes the item itself as the
    // record. The base's error test applies too: an item with an "error" member, or a "status"
    // other than 200, reports HasErrors.
    class _Boughtitem : public BackendTypedResponse {
    public:
        using BackendTypedResponse::BackendTypedResponse;
        [[nodiscard]] QString ShortCode() const { return Record().GetString("shortCode"); }
    };

    // No converter is passed, since _Boughtitem can be constructed directly from a BackendDataPtr.
    [[nodiscard]] BackendEnumerable<_Boughtitem> BoughtItems() const {
        return BackendEnumerable<_Boughtitem>(Record().GetObjectList("boughtItems"));
    }
    [[nodiscard]] std::optional<qint64> CurrencyConsumed() const { return Record().GetLong("currencyConsumed"); }
};

class ListVirtualGoodsResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    // Built like _Boughtitem: each good is its own record, and HasErrors speaks of that good, not
    // of the whole list.
    class _VirtualGood : public BackendTypedResponse {
    public:
        using BackendTypedResponse::BackendTypedResponse;
        [[nodiscard]] QString ShortCode() const { return Record().GetString("shortCode"); }
        [[nodiscard]] QString Type() const { return Record().GetString("type"); }
        // Returned as one string; any splitting into single tags is up to the caller.
        [[nodiscard]] QString Tags() const { return Record().GetString("tags"); }
        [[nodiscard]] std::optional<qint64> Currency1Cost() const { return Record().GetLong("currency1Cost"); }
        [[nodiscard]] std::optional<qint64> MaxQuantity() const { return Record().GetLong("maxQuantity"); }
        // As with NewPlayer, compare the value and not just its presence, or a good marked false
        // would be taken as disabled.
        [[nodiscard]] std::optional<bool> Disabled() const { return Record().GetBoolean("disabled"); }
    };

    [[nodiscard]] BackendEnumerable<_VirtualGood> VirtualGoods() const {
        return BackendEnumerable<_VirtualGood>(Record().GetObjectList("virtualGoods"));
    }
};

// Several challenge replies are aliases of this class, so a reader added here appears in all of
// them, and overloads on two of the aliases would clash as the same type.
class ChallengeResponse : public BackendTypedResponse {
public:
    using BackendTypedResponse::BackendTypedResponse;

    [[nodiscard]] QString ChallengeInstanceId() const { return Record().GetString("challengeInstanceId"); }
};

using AcceptChallengeResponse = ChallengeResponse;
using DeclineChallengeResponse = ChallengeResponse;

// These have no members of their own.
using ChangeUserDetailsResponse = BackendTypedResponse;
using LogChallengeEventResponse = BackendTypedResponse;
using MatchmakingResponse = BackendTypedResponse;
using PushRegistrationResponse = BackendTypedResponse;
using SocialStatusResponse = BackendTypedResponse;

} // namespace BackendComponents
