#pragma once

#include "foundation/menus/PopUp.h"

/// The dialog after a won single game.
class PopUpEndGameSingle : public PopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void AfterOnUserVideoReward() {}

    ui::Button btGetCoins{this, "btGetCoins"};
    ui::Button btMultiCoins{this, "btMultiCoins"};
};
