// Friends, blocking, player lists, coins, mails and invitations. An operation that has a success event ends in exactly
// one event, also when the server cannot be reached: that one, or OnError unless another is named. While the player is
// offline it does so before it returns. OnError is shared, so subscribe just before a call and stop at its outcome.
#pragma once

#include "backend/Fwd.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "foundation/records/DataFriendUser.h"
#include "foundation/records/DataOtherPlayer.h"
#include "foundation/records/DataRequestFriends.h"

class OnlineServices : public engine::Object {
public:
    static inline engine::Ref<OnlineServices> instance;

    static inline engine::Event<const QString&> OnError;
    static constexpr auto ERROR_CONNECT = "errorConnect";
    static constexpr auto ERROR_INTERNAL = "INTERNAL ERROR";
    static constexpr auto ERROR_INTERNAL_SERVER = "INTERNAL SERVER ERROR";
    static constexpr auto ERROR_FRIEND_REQUEST_PENDING = "errorFriendRequestPending";
    static constexpr auto ERROR_CONFIRM_FRIEND_REQUEST = "errorAddFriend";
    static constexpr auto ERROR_USER_BLOCKED = "errorUserBlocked";
    static constexpr auto ERROR_USER_IS_BLOCKED = "errorUserIsBlocked";
    static constexpr auto ERROR_INSUFFICIENT_FUNDS = "INSUFFICIENT_FUNDS";

    static constexpr auto SHORTCODE_ADD_COINS = "ADD_COINS";
    static constexpr auto SHORTCODE_FRIEND_REQUEST = "FRIEND_REQUEST";
    static constexpr auto SHORTCODE_CONFIRM_FRIEND_REQUEST = "CONFIRM_FRIEND_REQUEST";
    static constexpr auto SHORTCODE_DECLINE_FRIEND_REQUEST = "DECLINE_FRIEND_REQUEST";
    static constexpr auto SHORTCODE_GET_NOTIF_LIST = "GET_NOTIF_LIST";
    static constexpr auto SHORTCODE_GET_OPPONENT_STATS = "GET_OPPONENT_STATS";
    static constexpr auto SHORTCODE_GET_PLAYER_LIST = "GET_PLAYER_LIST";
    static constexpr auto SHORTCODE_REMOVE_FRIEND = "REMOVE_FRIEND";
    static constexpr auto SHORTCODE_BLOCK_USER = "BLOCK_USER";
    static constexpr auto SHORTCODE_UNBLOCK_USER = "UNBLOCK_USER";
    static constexpr auto SHORTCODE_GET_INVITE_LINK = "GET_INVITE_LINK";
    static constexpr auto SHORTCODE_CLIENT_LOG = "CLIENT_LOG";
    static constexpr auto SHORTCODE_USE_COINS = "USE_COINS";
    static constexpr auto SHORTCODE_AD_PROMPT = "AD_PROMPT";
    static constexpr auto SHORTCODE_PROFILE_MIGRATION = "PROFILE_MIGRATION";

    // Friends and blocking.
    void EventFriendRequest(const QString& friendId);
    void EventConfirmFirendRequest(const QString& friendId);
    void DeclineFriendRequest(const QString& friendId);
    void RemoveFriendRequest(const QString& friendId);
    void BlockUserRequest(const QString& friendId);
    void UnBlockUserRequest(const QString& friendId);
    static inline engine::Event<> OnSuccessFriendRequest;
    static inline engine::Event<> OnSuccessConfirmFriendRequest;
    static inline engine::Event<> OnSuccessDeclineFriendRequest;
    static inline engine::Event<> OnSuccessRemoveFriend;
    static inline engine::Event<> OnSuccessBlockUser;
    static inline engine::Event<> OnSuccessUnBlockUser;

    /// Which page of which list a reply is.
    enum class PLAYER_LIST_TYPE {
        LOAD_FRIENDS,
        LOAD_OTHER_FRIENDS,
        FIRST_SEARCH_FRIENDS,
        FIRST_SEARCH_NO_FRIENDS,
        LOAD_OTHER_NO_FRIENDS,
    };
    void GetFriendsFirst(int limit);
    void GetOtherFriends(int limit, const QString& lastInteractions);
    void GetSearchFirst(int limit, const QString& strSearch);
    /// `name` is the last name shown, or empty from the start.
    void GetSearchFromAllUsers(int limit, const QString& strSearch, const QString& name);
    static inline engine::Event<const DataResponsePlayerList&, PLAYER_LIST_TYPE> OnSuccessGetPlayerList;

    /// `created` is that of the last notification shown, or empty for the first page.
    void EventGetNotifList(int limit, const QString& created);
    /// (the page, the `created` that was asked for, the number of friends)
    static inline engine::Event<const QList<DataRequestFriends>&, const QString&, int> OnSuccessGetNotifList;

    void RecoveryOtherPlayersStats(const QString& idOtherPlayer);
    static inline engine::Event<const DataOtherPlayer&> OnSuccessOtherPlayerStats;

    void Get_Invite_Link();
    /// (the link, the text to put before it)
    static inline engine::Event<const QString&, const QString&> OnSuccessGetInviteLink;

    void EventUseCoins(int quantity, const QString& reason);
    /// Carries the coins that are left, for the subscriber to store.
    static inline engine::Event<int> OnSuccessGetCoins;

    /// An empty address stands for the game's own.
    void SendMailContact(const QString& mail, const QString& message);
    static inline engine::Event<> OnSuccessSendMailSupport;
    static inline engine::Event<> OnFailSendMailSupport;

    void SendReportChat(const QString& message);
    static inline engine::Event<> OnSuccessSendChatReport;
    static inline engine::Event<> OnFailSendChatReport;

    // These report nothing.
    void EventAddCoins(int coins);
    void SendMailRating(int value, const QString& feedback);
    void SaveRatingOnServer(int value);
    void Event_Get_Prompt(const QString& typeGame, bool isKlondike_1, int optIn);
    /// The same, and hears the server's answer, or a response whose only error is the no-reply code when it is left
    /// to the queue.
    void Event_Get_Prompt(const QString& typeGame, bool isKlondike_1, int optIn,
                          const engine::Callback<const LogEventResponse&>& onReply);
    void Event_Profile_Migration(int migration);
    void SendLogToServer(const QString& datetime, const QString& message);

private:
    void Awake() override;
    /// The bar shows the server's figures as soon as the queue has delivered what it held back.
    void OnCoinMovesAnswered();
};
