// Shows the player's coins and piggy bank.
#pragma once

#include "engine/ui/Element.h"

class CoinsBar : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetTextCoinsAndPiggy(int, int) {}
};
