// The shuffle power-up.
#pragma once

#include <QString>

#include <array>

struct ShuffleMode {
    static inline int SHUFFLE_ACTIVATED_IN_GAME = 0;
};
