// The bar at the top of every screen.
#pragma once

#include "foundation/menus/Menu.h"

class TopMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    void ShowMenuButton(bool) {}
    void ShowBackButton(bool state) { backButton.SetActive(state); }

    ui::Button backButton{this, "backButton"};
};
