#pragma once

#include "engine/Object.h"

/// Notices when the player has run out of useful moves, and offers the shuffle once in a game.
class HandleCheckEndedMatch : public engine::Object {
    Q_OBJECT

public:
    static inline bool DISABLE = false;
    static inline int emptyPlaceholder = 0;

    void CheckEmptyPlaceholder() {}
    void CheckCanMoveSomeCardToSeed() {}
};
