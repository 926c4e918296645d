// One entry of the requests list: a friend request to accept or deny, or the news that the player's own was accepted.
#pragma once

#include "foundation/records/DataRequestFriends.h"
#include "social/lists/PlayerRow.h"

class RowFriendRequest : public PlayerRow {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize(const DataRequestFriends& data);
    const DataRequestFriends& Data() const { return dataRow; }

    Q_INVOKABLE void PressBtAccept();
    Q_INVOKABLE void PressBtDenied();

private:
    void AwaitAnswer(engine::Event<>& onSuccess, const QString& toastKey);

    DataRequestFriends dataRow;

    ui::Text textMessage{this, "textMessage"};
    ui::Widget answers{this, "answers"};
};
