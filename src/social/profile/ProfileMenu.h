// The player's profile.
#pragma once

#include "foundation/CUser.h"
#include "foundation/menus/Menu.h"

class ProfileMenu : public Menu {
    Q_OBJECT
    QML_ELEMENT
public:
    void HideLoginButtons() {}

    QString newSelectedAvatar = CUser::AVATAR_NAME;
    ui::Image imgAvatar{this, "imgAvatar"};
};
