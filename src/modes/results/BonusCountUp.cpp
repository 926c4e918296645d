/*
 * Schedules the whole count in advance as delayed calls on the owner, one for each step and a last
 * one that sets the exact result, stops the sound and calls onEnd.
 */
#include "modes/results/BonusCountUp.h"

#include "engine/Resources.h"
#include "foundation/Sound.h"
#include "foundation/records/DataPopUpEndGame.h"

namespace {

constexpr float kVolume = 0.15F;

} // namespace

void BonusCountUp::StartAnimPoints(engine::Behaviour& owner, Sound& sound, const DataPopUpEndGame& result) const {
    show(result.scoreCards, result.scoreTime);
    if (result.scoreTime < 1)
        return onEnd();

    sound.PlayWithDelay(kDelay, engine::LoadClip("Sounds/win-bonus"), true, kVolume, false);
    // Whole division drops the rest: a bonus of 130 moves by 6, so twenty steps count 120 and
    // leave 10, which the last call clears.
    const int stepPoints = result.scoreTime / MAX_STEP_ANIM_POINTS;
    for (int step = 0; step < MAX_STEP_ANIM_POINTS; ++step) {
        const int counted = (step + 1) * stepPoints;
        owner.Invoke("UpdatePoints", kDelay + step * stepTimeAnimPoints,
                     std::bind_front(show, result.scoreCards + counted, result.scoreTime - counted));
    }
    // Works on a copy of this object, because callers start the count from a temporary that is
    // gone by then.
    owner.Invoke("UpdatePoints", kDelay + MAX_STEP_ANIM_POINTS * stepTimeAnimPoints,
                 [*this, sound = engine::Ref(&sound), score = result.score] {
                     sound->Stop();
                     show(score, 0);
                     onEnd();
                 });
}
