#pragma once

#include "engine/world/SpriteRenderer.h"

/// The frame that blinks around the stock when turning it is the only hint. It goes after a while, or when the screen
/// turns.
class SuggestionAnimation : public world::SpriteRenderer {
    Q_OBJECT

protected:
    void Awake() override;
    void Update() override;

private:
    /// The phase of the blink, from 0 to 1.
    float t = 0;
};
