// The weekly leaderboards.
#pragma once

#include "foundation/menus/Menu.h"

class LeaderboardsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
