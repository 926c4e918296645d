#pragma once

#include "engine/world/Transform.h"

/// The coin bar of a Vegas table: lamps for the cards on the foundations, and the coins won.
class BarVegas : public world::Transform {
    Q_OBJECT

public:
    void Initialize(bool /*isPortrait*/) {}
    void UpdateSpotLights(int /*numCards*/, int /*totCoins*/) {}
};
