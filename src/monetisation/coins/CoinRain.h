// The short animation with which coins change hands: ten coins set off one after the other, each moves the number when
// it lands, and a cash register ends it. This holds the timing and the sounds; the owner says what the steps do.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <functional>

class Sound;

struct CoinRain {
    static constexpr int MAX_STEP_ANIM_COIN = 10;
    /// Seconds from a coin's launch to its landing.
    static constexpr double kFlightTime = 0.5;

    /// Runs on the timed calls of `owner`: also while it is hidden, but not once it is destroyed.
    void Start(engine::Behaviour& owner) const;

    /// Null means the main camera's.
    engine::Ref<Sound> sound{};
    float coinSoundDelay = 0.1F;
    bool coinSoundLoops = true;
    float cashSoundDelay = 0.4F;
    double stepTimeAnimCoin = 0.1;
    /// Seconds from onAllLaunched to onEnd.
    double endDelay = 0.5;

    std::function<void()> onLaunch = [] {};
    std::function<void()> onLanding = [] {};
    /// One step after the last launch.
    std::function<void()> onAllLaunched = [] {};
    std::function<void()> onEnd = [] {};
};
