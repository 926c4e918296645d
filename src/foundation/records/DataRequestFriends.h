// A friend request to the player, or the news that one of the player's own was accepted.
#pragma once

#include <QList>
#include <QString>

struct DataRequestFriends {
    // Values of notifCode.
    static constexpr const char* FRIEND_REQUEST = "FRIEND_REQUEST";
    static constexpr const char* FRIEND_REQUEST_CONFIRMED = "FRIEND_REQUEST_CONFIRMED";

    QString idUser;
    QString displayName;
    QString idCountry;
    QString nameAvatar;
    QString created; ///< Also the cursor from which the next page starts.
    QString notifCode;
};

/// One page of friend notifications.
struct DataResponseRequestList {
    QList<DataRequestFriends> list;
    int totalFriends = 0;
};
