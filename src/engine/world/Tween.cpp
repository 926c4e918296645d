/*
 * Runs one move at a time: Play stores it and shows its start, Update advances it by the clock's
 * delta and applies a blended pose, and Finish applies the target and calls back. The optional
 * move is the whole state; when it is empty, the next Update switches updating off.
 */
#include "engine/world/Tween.h"

#include "engine/Clock.h"
#include "engine/Runtime.h"

#include <QEasingCurve>

TweenTransformParams TweenTransformParams::ToTweenParams(const world::Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void TweenTransformParams::ApplyTo(world::Transform& transform) const {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(localScale);
}

namespace world {
namespace {

/// A turn keeps a steadier pace than the glide, or a card would be round before the eye has seen it turn.
TweenTransformParams Between(const TweenTransformParams& from, const TweenTransformParams& to, float progress) {
    static const QEasingCurve glideCurve(QEasingCurve::OutCubic);
    static const QEasingCurve turnCurve(QEasingCurve::OutSine);
    const auto glide = float(glideCurve.valueForProgress(progress));
    const auto turn = float(turnCurve.valueForProgress(progress));
    // Equal rotations skip the interpolation, so a pure glide doesn't pick up rounding in its
    // rotation.
    return {from.position + (to.position - from.position) * glide,
            from.rotation == to.rotation ? to.rotation : QQuaternion::slerp(from.rotation, to.rotation, turn),
            from.localScale + (to.localScale - from.localScale) * glide};
}

} // namespace

void Tween::Play(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                 Callback onFinished) {
    // Time starts below zero: with delay 0.5 and duration 1, the pose holds until elapsed passes 0
    // and the move ends at 1.
    move = Move{from, to, -delay, duration, std::move(onFinished)};
    SetUpdating(true);
    Apply(from);
}

void Tween::Finish() {
    if (!move)
        return;
    // The move is taken out before the callback runs, so the callback sees IsPlaying as false and
    // can start another move with Play.
    const Move finished = *std::exchange(move, std::nullopt);
    Apply(finished.to);
    if (finished.onFinished)
        finished.onFinished();
}

void Tween::Update() {
    if (!move)
        return SetUpdating(false);
    move->elapsed += engine::DeltaTime();
    // Testing for the end first also means that a duration of 0 is never divided by.
    if (move->elapsed >= move->duration)
        Finish();
    else if (move->elapsed > 0)
        Apply(Between(move->from, move->to, move->elapsed / move->duration));
    else
        engine::HoldFrames();
}

void Tween::Apply(const TweenTransformParams& pose) {
    // Under a parent that is no Transform nothing moves, yet the time still runs and the callback
    // still comes.
    if (auto* transform = qobject_cast<Transform*>(parent()))
        pose.ApplyTo(*transform);
}

} // namespace world
