// The new player's gift.
#pragma once

#include "foundation/menus/PopUp.h"

class PopUpWelcome : public PopUp {
    Q_OBJECT
    QML_ELEMENT
};
