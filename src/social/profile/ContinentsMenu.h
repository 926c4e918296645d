// The choice of a continent.
#pragma once

#include "foundation/menus/Menu.h"

class ContinentsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
