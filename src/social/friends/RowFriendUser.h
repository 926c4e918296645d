// One player in the friends list or among the results of a search. Its button challenges a friend, and asks anyone else
// to become one.
#pragma once

#include "foundation/records/DataFriendUser.h"
#include "social/lists/PlayerRow.h"

class RowFriendUser : public PlayerRow {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize(const DataFriendUser& data);
    const DataFriendUser& Data() const { return dataRow; }

    Q_INVOKABLE void PressButton();

private:
    void Challenge();
    void AddFriends();
    void OnSuccessAddFriendRequest();

    DataFriendUser dataRow;

    ui::Widget GO_Online{this, "onlineMark"};
    ui::Button button{this, "button"};
};
