#pragma once

#include "engine/ui/Handles.h"
#include "foundation/Util.h"

/// A small title over the coins that something pays.
class BarReward : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
public:
    void UpdateTopText(const QString& text) { topText.SetText(text); }
    void UpdateTextCoins(int coins) { coinsText.SetText(Util::ConvertCoinsIntToString(coins)); }

    ui::Text topText{this, "topText"};
    ui::Text coinsText{this, "coinsText"};
};
