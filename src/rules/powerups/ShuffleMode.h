#pragma once

#include "engine/Object.h"

/// The shuffle: deals the stock, the waste and the face-down cards anew.
class ShuffleMode : public engine::Object {
    Q_OBJECT

public:
    static inline bool shuffleModeActivated = false;
    /// 1 once a shuffle was used in this game.
    static inline int SHUFFLE_ACTIVATED_IN_GAME = 0;

    void ButtonShuffle() {}
};
