// The side menu.
#pragma once

#include "foundation/menus/Menu.h"

class BurgerMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    void PressBtClose() { GoTo(lastMenu); }
};
