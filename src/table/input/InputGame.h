// The table's input.
#pragma once

#include <QString>

#include <array>

struct InputGame {
    static inline bool ENABLE_INPUT_GAME = true;
};
