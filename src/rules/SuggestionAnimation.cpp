#include "rules/SuggestionAnimation.h"

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "table/layout/DrawDepth.h"

namespace {

/// Half a blink, as a part of the phase.
constexpr float Length = 0.5f;
/// The phase gained in a frame.
constexpr float Speed = 0.02f;
constexpr double Duration = 2.5;

} // namespace

void SuggestionAnimation::Awake() {
    SetSprite(engine::LoadSprite("Table/hint_frame"));
    SetDepth(DrawDepth::kStockHint);
    SetOpacity(0);
    Invoke("DestroySuggestion", Duration, [this] { Destroy(); });
    engine::Screen::Current().OnTurned.Add(this, [this] { Destroy(); });
}

void SuggestionAnimation::Update() {
    SetOpacity(1 - std::abs(t - Length) / Length);
    t = std::fmod(t + Speed, 2 * Length);
}
