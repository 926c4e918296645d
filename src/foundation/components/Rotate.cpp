/*
 * Adds to a kept yaw each frame and rebuilds the rotation from it; a turn takes 3.6 seconds.
 */
#include "foundation/components/Rotate.h"

#include "engine/Clock.h"

namespace {

constexpr float kDegreesPerSecond = 100;

} // namespace

void Rotate::Start() {
    angle = Rotation().toEulerAngles();
}

void Rotate::Update() {
    angle.setY(angle.y() + kDegreesPerSecond * engine::DeltaTime());
    SetRotation(QQuaternion::fromEulerAngles(angle));
}
