// The operations of OnlineServices that concern other players.
#include "backend/services/OnlineServices.h"
#include "backend/services/PlayerReplies.h"
#include "backend/services/ServiceRequest.h"

namespace {

using Services = OnlineServices;
using ListType = OnlineServices::PLAYER_LIST_TYPE;

// ErrorIn looks for these codes as substrings of the reply's error JSON and takes the first row
// that occurs, so the order of the rows is their priority: a reply that holds both ALREADY_FRIEND
// and USER_IS_BLOCKED reports ERROR_FRIEND_REQUEST_PENDING.
constexpr KnownError kFriendRequestErrors[] = {{"ALREADY_FRIEND", Services::ERROR_FRIEND_REQUEST_PENDING},
                                               {"OTHER_USER_BLOCKED", Services::ERROR_USER_BLOCKED},
                                               {"USER_IS_BLOCKED", Services::ERROR_USER_IS_BLOCKED}};
constexpr KnownError kConfirmErrors[] = {{"ADD_FRIEND_ERROR", Services::ERROR_CONFIRM_FRIEND_REQUEST}};

// Sends an action whose success event carries no data. While offline it raises OnError before it
// returns, so listeners must be attached before the call.
void SendAction(CswLogEventRequest request, engine::Event<>& onSuccess, std::span<const KnownError> knownErrors = {}) {
    if (!CS::Online())
        return Services::OnError(Services::ERROR_CONNECT);
    // The callback holds a reference to the event and a span over the table, not copies, so both
    // must still exist when the reply arrives. The tables above live as long as the program; one
    // local to a calling method would dangle.
    request.SendOrFail(Services::instance.Get(), [&onSuccess, knownErrors](const LogEventResponse& response) {
        // Without a table, or with a code that is not in it, a refusal is reported as
        // ERROR_CONNECT, the same as being offline.
        if (response.HasErrors())
            Services::OnError(ErrorIn(response, knownErrors, Services::ERROR_CONNECT));
        else
            onSuccess();
    });
}

CswLogEventRequest FriendEvent(const QString& key, const QString& friendId) {
    return TimedEvent(key).SetEventAttribute("friendId", friendId);
}

CswLogEventRequest PlayerListEvent(int limit) {
    return TimedEvent(Services::SHORTCODE_GET_PLAYER_LIST).SetEventAttribute("limit", limit);
}

// `type` is not sent to the server. It waits in the callback and comes back with the page, so that
// listeners know which request the page answers.
void SendPlayerList(CswLogEventRequest request, ListType type) {
    if (!CS::Online())
        return Services::OnError(Services::ERROR_CONNECT);
    request.SendOrFail(Services::instance.Get(), [type](const LogEventResponse& response) {
        const CswData scriptData = ScriptDataOf(response);
        // The parser turns a missing list into an empty one, so without this test such a reply
        // would pass for a search that found nobody.
        if (response.HasErrors() || !scriptData.GetDataList("playerList"))
            return Services::OnError(Services::ERROR_CONNECT);
        const bool onlyFriends = scriptData.BooleanOr("friends", false);
        const DataResponsePlayerList page{ParseResponseGetPlayeList(scriptData, onlyFriends),
                                          scriptData.IntOr("totalFriends", 0), onlyFriends};
        // The server widens a first search to all players when no friend matches.
        const bool widened = type == ListType::FIRST_SEARCH_FRIENDS && !onlyFriends;
        // A FIRST_SEARCH_FRIENDS request answered with `friends` false, or without that member, is
        // reported as FIRST_SEARCH_NO_FRIENDS. LOAD_OTHER_NO_FRIENDS answered in the same way
        // keeps its type.
        Services::OnSuccessGetPlayerList(page, widened ? ListType::FIRST_SEARCH_NO_FRIENDS : type);
    });
}

} // namespace

void OnlineServices::EventFriendRequest(const QString& friendId) {
    SendAction(FriendEvent(SHORTCODE_FRIEND_REQUEST, friendId), OnSuccessFriendRequest, kFriendRequestErrors);
}

void OnlineServices::EventConfirmFirendRequest(const QString& friendId) {
    SendAction(FriendEvent(SHORTCODE_CONFIRM_FRIEND_REQUEST, friendId), OnSuccessConfirmFriendRequest, kConfirmErrors);
}

void OnlineServices::DeclineFriendRequest(const QString& friendId) {
    SendAction(FriendEvent(SHORTCODE_DECLINE_FRIEND_REQUEST, friendId), OnSuccessDeclineFriendRequest);
}

void OnlineServices::RemoveFriendRequest(const QString& friendId) {
    SendAction(FriendEvent(SHORTCODE_REMOVE_FRIEND, friendId), OnSuccessRemoveFriend);
}

void OnlineServices::BlockUserRequest(const QString& friendId) {
    // The two block events name the player by `userId` instead of `friendId`, so FriendEvent
    // cannot build them.
    SendAction(TimedEvent(SHORTCODE_BLOCK_USER).SetEventAttribute("userId", friendId), OnSuccessBlockUser);
}

void OnlineServices::UnBlockUserRequest(const QString& friendId) {
    SendAction(TimedEvent(SHORTCODE_UNBLOCK_USER).SetEventAttribute("userId", friendId), OnSuccessUnBlockUser);
}

void OnlineServices::GetFriendsFirst(int limit) {
    SendPlayerList(PlayerListEvent(limit), ListType::LOAD_FRIENDS);
}

void OnlineServices::GetOtherFriends(int limit, const QString& lastInteractions) {
    SendPlayerList(PlayerListEvent(limit).SetEventAttribute("lastInteractionDate", lastInteractions),
                   ListType::LOAD_OTHER_FRIENDS);
}

void OnlineServices::GetSearchFirst(int limit, const QString& strSearch) {
    SendPlayerList(PlayerListEvent(limit).SetEventAttribute("searchString", strSearch), ListType::FIRST_SEARCH_FRIENDS);
}

void OnlineServices::GetSearchFromAllUsers(int limit, const QString& strSearch, const QString& name) {
    SendPlayerList(PlayerListEvent(limit)
                       .SetEventAttribute("searchString", strSearch)
                       .SetEventAttribute("searchAll", 1)
                       .SetEventAttribute("lastDisplayName", name),
                   ListType::LOAD_OTHER_NO_FRIENDS);
}

// `created` is captured by copy, since the caller's string may be gone when the reply arrives, and
// is handed back so that listeners can tell which request the list answers.
void OnlineServices::EventGetNotifList(int limit, const QString& created) {
    TimedEvent(SHORTCODE_GET_NOTIF_LIST)
        .SetEventAttribute("limit", limit)
        .SetEventAttribute("created", created)
        .SendOrFail(this, [created](const LogEventResponse& response) {
            if (response.HasErrors())
                return OnError(ERROR_CONNECT);
            const DataResponseRequestList page = ParseResponseGetNotifList(ScriptDataOf(response));
            OnSuccessGetNotifList(page.list, created, page.totalFriends);
        });
}

// The error tells how far the request got: ERROR_CONNECT when offline, ERROR_INTERNAL_SERVER when
// the reply has errors, ERROR_INTERNAL when it holds no statistics.
void OnlineServices::RecoveryOtherPlayersStats(const QString& idOtherPlayer) {
    if (!CS::Online())
        return OnError(ERROR_CONNECT);
    TimedEvent(SHORTCODE_GET_OPPONENT_STATS)
        .SetEventAttribute("oppPlayerId", idOtherPlayer)
        .SendOrFail(this, [idOtherPlayer](const LogEventResponse& response) {
            if (response.HasErrors())
                return OnError(ERROR_INTERNAL_SERVER);
            const CswData stats = ScriptDataOf(response).GetCswData("opponentStats");
            // ParseOpponentStats would fill a whole record with defaults from empty data, and an
            // even win rate would then look like a real result.
            if (!stats.HasData())
                return OnError(ERROR_INTERNAL);
            OnSuccessOtherPlayerStats(ParseOpponentStats(idOtherPlayer, stats));
        });
}

void OnlineServices::Get_Invite_Link() {
    if (!CS::Online())
        return OnError(ERROR_CONNECT);
    TimedEvent(SHORTCODE_GET_INVITE_LINK).SendOrFail(this, [](const LogEventResponse& response) {
        const CswData scriptData = ScriptDataOf(response);
        const QString deepLink = scriptData.StringOr("shortLink", {});
        // A missing link reads as an empty string and counts as a failure, whereas a missing
        // invitation text is only replaced by the default one.
        if (response.HasErrors() || deepLink.isEmpty())
            OnError(ERROR_INTERNAL);
        else
            OnSuccessGetInviteLink(deepLink, scriptData.StringOr("inviteText", "Download it!"));
    });
}
