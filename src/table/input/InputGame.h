#pragma once

#include "engine/Object.h"

/// The switch that the game's steps throw to keep the player's hands off the table.
class InputGame : public engine::Object {
    Q_OBJECT

public:
    static inline bool ENABLE_INPUT_GAME = false;

    static void EnableInput() { ENABLE_INPUT_GAME = true; }
    void DeferredEnableInput(float seconds) {
        Invoke("EnableInput", seconds, [] { EnableInput(); });
    }
};
