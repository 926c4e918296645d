/*
 * Serves the friends screens: changing a friendship or a block, listing and searching players,
 * notifications and the invitation. Requests that name another player share the OnPlayer template,
 * which differs only in the action and in the member holding the id. Replies other than the
 * invitation carry totalFriends, so the client can refresh its count without asking again.
 */
#include "server/areas/Friends.h"
#include "server/areas/Players.h"
#include "server/areas/Texts.h"
#include "server/scripts/Scripts.h"

namespace server {
namespace {

// Named arrays because a string literal cannot be a template argument, whereas an array with
// static storage can.
constexpr char kFriendId[] = "friendId";
constexpr char kUserId[] = "userId";

/// Applies `action` to the player whom the request's `member` names.
template <auto action, const char* member>
Reply OnPlayer(Context& context, PlayerId player, const Input& input) {
    // The action comes before the count, so the reply already reflects it: removing one of 12
    // friends answers 11.
    action(context, player, players::NamedOther(context, player, input.Text(member)));
    return {{{"totalFriends", friends::Count(context, player)}}};
}

// Without searchString this pages through the friends, continuing from lastInteractionDate. With
// it, friends are searched first and everyone else only if needed. The friends flag in the reply
// tells the client which kind of list it got, and so which member to send for the next page.
Reply ListPlayers(Context& context, PlayerId player, const Input& input) {
    const int limit = PageSize(context, input);
    const auto page = [&](const QJsonArray& entries, bool onlyFriends) -> Reply {
        return {{{"playerList", entries}, {"friends", onlyFriends}, {"totalFriends", friends::Count(context, player)}}};
    };
    if (!input.Has("searchString"))
        return page(friends::List(context, player, input.OptionalText("lastInteractionDate"), limit), true);

    const QString text = input.Text("searchString");
    // A missing searchAll counts as 0. If no friend matches, control falls through to the search
    // of everyone; with searchAll at 1 the friends are not tried first.
    if (!input.Has("searchAll") || input.Number("searchAll", 0, 1) == 0) {
        if (const QJsonArray matches = friends::SearchFriends(context, player, text, limit); !matches.isEmpty())
            return page(matches, true);
    }
    return page(friends::SearchEveryone(context, player, text, input.OptionalText("lastDisplayName"), limit), false);
}

Reply ListNotifications(Context& context, PlayerId player, const Input& input) {
    return {{{"notifList",
              friends::Notifications(context, player, input.OptionalText("created"), PageSize(context, input))},
             {"totalFriends", friends::Count(context, player)}}};
}

// The text follows the language known for the player, as this request's own input is not read.
Reply InviteLink(Context& context, PlayerId player, const Input&) {
    return {{{"shortLink", friends::InviteLink(context, player)},
             {"inviteText", texts::kInvitation.In(players::LanguageOf(context, player))}}};
}

} // namespace

ScriptTable FriendScripts() {
    return {
        {"events/FRIEND_REQUEST", OnPlayer<friends::Ask, kFriendId>},
        {"events/CONFIRM_FRIEND_REQUEST", OnPlayer<friends::Confirm, kFriendId>},
        {"events/DECLINE_FRIEND_REQUEST", OnPlayer<friends::Decline, kFriendId>},
        {"events/REMOVE_FRIEND", OnPlayer<friends::Remove, kFriendId>},
        {"events/BLOCK_USER", OnPlayer<friends::Block, kUserId>},
        {"events/UNBLOCK_USER", OnPlayer<friends::Unblock, kUserId>},
        {"events/GET_PLAYER_LIST", ListPlayers},
        {"events/GET_NOTIF_LIST", ListNotifications},
        {"events/GET_INVITE_LINK", InviteLink},
    };
}

} // namespace server
