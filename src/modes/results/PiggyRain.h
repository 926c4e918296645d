// How every reward is paid: a coin rain during which the piggy bank climbs to its new value, which is then saved.
#pragma once

#include "monetisation/coins/CoinRain.h"

class QQuickItem;

namespace ui {
class Widget;
}

struct PiggyRain {
    void Start(engine::Behaviour& owner) const;

    /// The coins climb by this much, in ten equal steps.
    int gain = 0;
    /// The last step brings the credit to this many times the gain.
    int multiplier = 1;
    /// Writes the piggy bank's value wherever the dialog shows it.
    std::function<void(int coins)> showPiggy = [](int) {};
    /// The timing and the sounds. Its onLanding and onEnd run after the piggy bank has moved.
    CoinRain coins{};
};

/// Sends one coin across `container`, from the middle of a widget into the piggy bank of a Purse.
void ThrowCoin(QQuickItem& container, const ui::Widget& from, const ui::Widget& purse);
