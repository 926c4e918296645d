// The player's statistics.
#pragma once

#include "foundation/menus/Menu.h"

class StatsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
