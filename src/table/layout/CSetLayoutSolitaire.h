// Builds the Klondike table.
#pragma once

#include "table/layout/CSetLayout.h"

struct CSetLayoutSolitaire : CSetLayout {
    static inline const QString COMBINATION_FOR_CHEATING;

    void ChangeLayoutHand() {}
    void UpdateOptionsTextsTable() {}
    void SetMarkColor(bool) {}
};
