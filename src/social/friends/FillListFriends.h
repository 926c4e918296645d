// The two lists of the friends menu. The row that asks for the next page, when there is one, is the last.
#pragma once

#include "backend/services/OnlineServices.h"
#include "social/lists/RowList.h"

class FillListFriendsUser : public RowList {
public:
    using RowList::RowList;

    void AddElement(const DataFriendUser& data) const;
    void AddEndElement(OnlineServices::PLAYER_LIST_TYPE type) const;
    /// Where the next page starts; an empty record when no player is listed.
    DataFriendUser LastPlayer() const;
};

class FillListRequestFriends : public RowList {
public:
    using RowList::RowList;

    void AddElement(const DataRequestFriends& data) const;
    void AddEndElement() const;
    DataRequestFriends LastRequest() const;
};
