// The price and the gain of each of the three Vegas stakes, as the server's coin configuration has them.
#pragma once

#include "foundation/Constants.h"

struct VegasStake {
    /// `level` is 1, 2 or 3.
    static VegasStake Of(int level) {
        switch (level) {
        case 1:
            return {Constants::COINS_PRICE_VEGAS_1.toInt(), Constants::COINS_GAIN_VEGAS_1.toInt()};
        case 2:
            return {Constants::COINS_PRICE_VEGAS_2.toInt(), Constants::COINS_GAIN_VEGAS_2.toInt()};
        default:
            return {Constants::COINS_PRICE_VEGAS_3.toInt(), Constants::COINS_GAIN_VEGAS_3.toInt()};
        }
    }

    int price;
    /// For each card on a foundation.
    int gain;
};
