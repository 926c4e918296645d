#pragma once

#include "engine/world/Transform.h"

/// One lamp of the Vegas coin bar.
class SpotLightBarVegas : public world::Transform {
    Q_OBJECT

public:
    void On();
    /// Lights up with a flash, unless it is lit.
    void OnAnim();
    void Off();
    /// Dies down.
    void OffAnim() { isLit = false; }
    void Scale(float value);
    bool IsLit() const { return isLit; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetGlow(float scale);

    world::Transform* GO_Off = nullptr;
    world::Transform* GO_On = nullptr;
    bool isLit = false;
    /// The scale of the lit picture, on its way to what `isLit` asks for.
    float glow = 0;
};
