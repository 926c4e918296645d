/*
 * Draws a lamp as a lit picture over an unlit one. The methods set isLit and sometimes the glow,
 * and Update lets the glow sink to its resting value.
 */
#include "table/vegas/SpotLightBarVegas.h"

#include "engine/Clock.h"
#include "table/backgrounds/Scenery.h"
#include "table/layout/DrawDepth.h"

namespace {

constexpr float kLitGlow = 1.2f;
constexpr float kFlashGlow = 3;
constexpr float kGlowPerSecond = 4;

} // namespace

void SpotLightBarVegas::Awake() {
    GO_Off = CreateScenery(this, "Vegas/lampOff", 1, DrawDepth::kMarks);
    GO_On = CreateScenery(this, "Vegas/lampOn", 1, DrawDepth::kTexts);
    Off();
}

void SpotLightBarVegas::On() {
    isLit = true;
    SetGlow(kLitGlow);
}

void SpotLightBarVegas::OnAnim() {
    // A lamp that is already lit does not flash again when the count grows.
    if (!std::exchange(isLit, true))
        SetGlow(kFlashGlow);
}

void SpotLightBarVegas::Off() {
    isLit = false;
    SetGlow(0);
}

void SpotLightBarVegas::Scale(float value) {
    SetLocalScale({value, value, LocalScale().z()});
}

void SpotLightBarVegas::Update() {
    // Only ever lowers the glow: a flash settles from 3 to 1.2 in 0.45 seconds, and a lit lamp
    // dies down in 0.3.
    if (const float rest = isLit ? kLitGlow : 0; glow > rest)
        SetGlow(std::max(rest, glow - kGlowPerSecond * engine::DeltaTime()));
}

void SpotLightBarVegas::SetGlow(float scale) {
    glow = scale;
    GO_On->SetLocalScale({glow, glow, 1});
    GO_On->SetActive(glow > 0);
    GO_Off->SetActive(!isLit);
}
