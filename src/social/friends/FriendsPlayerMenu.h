// The player's friends and friend requests.
#pragma once

#include "foundation/menus/Menu.h"

class FriendsPlayerMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline bool HAS_NOTIFICATIONS = false;
};
