// A screen of the side menu.
#pragma once

#include "foundation/menus/Menu.h"

class InfoMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
