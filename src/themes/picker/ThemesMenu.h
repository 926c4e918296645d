// The choice of themes.
#pragma once

#include "foundation/menus/Menu.h"

class ThemesMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    void OpenPopUpSaveChange() {}
};
