// The table's action bar.
#pragma once

#include "foundation/menus/Menu.h"

class BottomMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
