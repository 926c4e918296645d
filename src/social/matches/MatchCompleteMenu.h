// The list of finished matches.
#pragma once

#include "foundation/menus/Menu.h"

class MatchCompleteMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline bool REFRESH_LIST = false;
};
