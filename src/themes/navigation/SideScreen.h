// The base of the screens that the side menu opens. They keep the top bar's back button and hide its menu button.
#pragma once

#include "foundation/menus/Menu.h"

class SideScreen : public Menu {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void OnEnable() override;

    /// For a screen that the home screen opens as well: in the main menu it keeps the menu button.
    virtual bool IsOnHomeScreen() const { return false; }

    ui::Text title{this, "labelTitle"};
};
