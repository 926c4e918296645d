// The dialog that sells coins.
#pragma once

#include "foundation/menus/PopUp.h"
#include "monetisation/coins/PrecState.h"

class PopUpCoinsMenu : public PopUp {
    Q_OBJECT
    QML_ELEMENT
public:
    using PREC_STATE = PrecState;

    void PrecStateOnClose() {}
};
