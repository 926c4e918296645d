// The store.
#pragma once

#include "foundation/menus/Menu.h"

class StoreMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
