// Lays the table out.
#pragma once

#include "engine/Object.h"

struct CSetLayout : engine::Object {
    enum class ORIENTATION { LANDSCAPE, PORTRAIT };

    static constexpr std::array SPEEDS{0.75f, 0.6f, 0.45f};
    static inline float GLOBAL_ANIMATION_SPEED = SPEEDS[1];
    static inline bool REFRESH_CARD_TEXTURE_FRONT = false;
    static inline bool REFRESH_CARD_TEXTURE_BACK = false;

    static ORIENTATION ScreenOrientation() { return {}; }
    void ChangeTableOrientation(ORIENTATION) {}
};
