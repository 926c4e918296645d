// The continent without countries.
#pragma once

#include "foundation/menus/Menu.h"

class AntartideMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
