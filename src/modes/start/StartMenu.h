// The home screen.
#pragma once

#include "foundation/menus/Menu.h"

class StartMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetMyFlag(const QString&) {}
    void SetLabelCountry(const QString&) {}
    void UpdateNoticationMessage(int) {}

    ui::Text textDisplayName{this, "textDisplayName"};
    ui::Image userImage{this, "userImage"};
};
