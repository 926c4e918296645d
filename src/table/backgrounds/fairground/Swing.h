// A value that eases up to one end of its course, turns, and eases down to the other: a balloon, a blinking light.
#pragma once

#include <algorithm>
#include <cmath>

struct Swing {
    double low;
    double high;
    /// The share of the remaining way that one step covers, and the longest step.
    double speed;
    double speedLimit;
    /// How near an end it turns.
    double tollerance;
    bool isRising = true;

    /// How far to move from `value` in this step.
    double Step(double value) {
        const double remaining = (isRising ? high : low) - value;
        if (std::abs(remaining) <= tollerance) {
            isRising = !isRising;
            return 0;
        }
        return isRising ? std::min(remaining * speed, speedLimit) : std::max(remaining * speed, -speedLimit);
    }
};
