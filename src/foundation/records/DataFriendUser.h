// One player in the friends list or among the results of a search.
#pragma once

#include <QList>
#include <QString>

struct DataFriendUser {
    QString idUser;
    QString displayName;
    QString idCountry;
    QString nameAvatar;
    bool isFriend = false;
    bool isOnline = false;
    QString lastInteraction; ///< Also the cursor from which the next page of friends starts.
    bool hasInvited = false; ///< A friend request to this player is waiting for its answer.
    bool gameInProgress = false;
};

/// One page of players.
struct DataResponsePlayerList {
    QList<DataFriendUser> list;
    int totalFriends = 0;
    bool onlyFriends = false;
};
