// The choice of a Vegas stake.
#pragma once

#include "foundation/menus/Menu.h"

class VegasOptionsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline int currentLevel = 1;
};
