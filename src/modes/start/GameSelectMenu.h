// The choice of a game mode.
#pragma once

#include "foundation/menus/Menu.h"

class GameSelectMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline bool HAS_MULTI_NOTIF = false;
};
