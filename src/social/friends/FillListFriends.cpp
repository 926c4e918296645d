/*
 * Turns friend and request records into rows and reads the last record back, which tells the menu
 * where the next page starts. The button for more goes in after the records of a page.
 */
#include "social/friends/FillListFriends.h"

#include "social/friends/LoadOtherPlayerButton.h"
#include "social/friends/RowFriendRequest.h"
#include "social/friends/RowFriendUser.h"

namespace {

constexpr auto kEndLayout = "LoadOtherPlayerButtonLayout";

} // namespace

void FillListFriendsUser::AddElement(const DataFriendUser& data) const {
    Add<RowFriendUser>("RowFriendUserLayout", data.displayName)->Initialize(data);
}

void FillListFriendsUser::AddEndElement(OnlineServices::PLAYER_LIST_TYPE type) const {
    Add<LoadOtherPlayerButton>(kEndLayout)->Initialize(type);
}

// Looked up by row type, since the button for more may stand below the last player. With no such
// row the empty record leaves the next request without a starting point.
DataFriendUser FillListFriendsUser::LastPlayer() const {
    const auto* row = Last<RowFriendUser>();
    return row ? row->Data() : DataFriendUser();
}

void FillListRequestFriends::AddElement(const DataRequestFriends& data) const {
    Add<RowFriendRequest>("RowFriendRequestLayout", data.displayName)->Initialize(data);
}

void FillListRequestFriends::AddEndElement() const {
    Add<LoadOtherPlayerButton>(kEndLayout)->Initialize();
}

DataRequestFriends FillListRequestFriends::LastRequest() const {
    const auto* row = Last<RowFriendRequest>();
    return row ? row->Data() : DataRequestFriends();
}
