/*
 * Turns the wheel by a fixed angle each step and gives the cabins the opposite rotation, which
 * cancels it.
 */
#include "table/backgrounds/fairground/AnimRuota.h"

#include <cmath>

void AnimRuota::FixedUpdate() {
    rectRuota.SetRotation(std::fmod(rectRuota.Rotation() + angularSpeed, 360));
    for (QQuickItem* cabin : rectCabine.Item()->childItems())
        cabin->setRotation(-rectRuota.Item()->rotation());
}
