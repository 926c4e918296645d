/*
 * Queues what a finger does and hands it out one report per call of NextFrame. Once the queue is
 * empty, a finger still down yields Stationary and a lifted one yields nothing.
 */
#include "engine/world/Touch.h"

namespace world {

void TouchTracker::Press(QPointF position) {
    // Closes a touch that is still open with Canceled before the next Began.
    Cancel();
    finger = position;
    pending.push_back({TouchPhase::Began, position});
}

void TouchTracker::Move(QPointF position) {
    if (!finger)
        return;
    finger = position;
    Report({TouchPhase::Moved, position});
}

void TouchTracker::Release(QPointF position) {
    if (std::exchange(finger, std::nullopt))
        Report({TouchPhase::Ended, position});
}

void TouchTracker::Cancel() {
    if (const auto position = std::exchange(finger, std::nullopt))
        pending.push_back({TouchPhase::Canceled, *position});
}

/// A move that no frame has seen yet is out of date.
void TouchTracker::Report(const Touch& touch) {
    // Began is never replaced: Began, Moved, Ended inside one frame leaves Began, Ended.
    if (!pending.empty() && pending.back().phase == TouchPhase::Moved)
        pending.pop_back();
    pending.push_back(touch);
}

std::optional<Touch> TouchTracker::NextFrame() {
    if (pending.empty())
        return finger ? std::optional(Touch{TouchPhase::Stationary, *finger}) : std::nullopt;
    const Touch touch = pending.front();
    pending.pop_front();
    return touch;
}

} // namespace world
