// The inbox.
#pragma once

#include "foundation/menus/Menu.h"

class MessagesMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
};
