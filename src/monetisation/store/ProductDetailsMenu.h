// One section of the store.
#pragma once

#include "foundation/menus/Menu.h"

class ProductDetailsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
