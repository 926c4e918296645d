#pragma once

#include "engine/world/Transform.h"

class SpotLightBarVegas;

namespace world {
class Text;
}

/// The coin bar as it looks one way up: a plate, its two lines of lamps, a coin and the counter.
class BarVegasFace : public world::Transform {
    Q_OBJECT

public:
    static constexpr int half_numLight = 26;

    explicit BarVegasFace(bool isPortrait) : isPortrait(isPortrait) {}

    /// Lights the first `count` lamps. Only the face on screen animates.
    void LightLamps(int count);
    /// Makes the coin jump.
    void ReceiveCoin();

    /// In pairs, one of each line.
    QList<SpotLightBarVegas*> listSpot;
    world::Text* text = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetCoinScale(float scale);

    bool isPortrait;
    world::Transform* coin = nullptr;
};
