/*
 * Fills the bar by frame time, in about two seconds at the normal speed of 0.5, then shows 100%,
 * schedules its removal and raises OnFull.
 */
#include "foundation/startup/BarLoading.h"

#include "engine/Clock.h"

#include <cmath>

namespace {

constexpr double kDestroyDelay = 0.2;

} // namespace

void BarLoading::Update() {
    // Frames may still come during the delay before removal; this keeps OnFull from being raised
    // again.
    if (t >= 1)
        return;
    Show(t);
    t += speedAnim * engine::DeltaTime();
    if (t < 1)
        return;
    Show(1);
    Destroy(kDestroyDelay);
    OnFull();
}

void BarLoading::Show(float fill) {
    imgBar.SetValue(fill);
    textPerc.SetText(QString::number(std::lrint(fill * 100)) + '%');
}
