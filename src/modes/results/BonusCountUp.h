// Counts a game's time bonus down to nothing, and its points up by as much.
#pragma once

#include "engine/Behaviour.h"

#include <functional>

class Sound;
struct DataPopUpEndGame;

struct BonusCountUp {
    static constexpr int MAX_STEP_ANIM_POINTS = 20;
    static constexpr double stepTimeAnimPoints = 0.1;
    /// Time for the player to read the two figures before they move.
    static constexpr double kDelay = 2;

    /// Shows the figures at once. Without a bonus there is nothing to count, and onEnd follows at once too.
    void StartAnimPoints(engine::Behaviour& owner, Sound& sound, const DataPopUpEndGame& result) const;

    std::function<void(int points, int bonus)> show;
    std::function<void()> onEnd;
};
