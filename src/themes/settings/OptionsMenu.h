// The options.
#pragma once

#include "foundation/menus/Menu.h"

class OptionsMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
