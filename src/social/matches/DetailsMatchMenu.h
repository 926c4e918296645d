// One finished match.
#pragma once

#include "foundation/menus/Menu.h"

class DetailsMatchMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
