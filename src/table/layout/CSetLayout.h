// Lays the table out.
#pragma once

#include <QString>

#include <array>

struct CSetLayout {
    static constexpr std::array SPEEDS{0.75f, 0.6f, 0.45f};
    static inline float GLOBAL_ANIMATION_SPEED = SPEEDS[1];
};
