// A screen of the side menu.
#pragma once

#include "foundation/menus/Menu.h"

class HelpMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
