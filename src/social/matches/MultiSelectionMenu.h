// The lobby of matches against other players.
#pragma once

#include "foundation/menus/Menu.h"

class MultiSelectionMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline bool HAS_NEW_GAME_COMPLETED_MULTI = false;
};
