#pragma once

#include "engine/world/Transform.h"

#include <functional>
#include <optional>

/// One end of a tween: a world position, a world rotation and a local scale.
struct TweenTransformParams {
    QVector3D position;
    QQuaternion rotation;
    QVector3D localScale{1, 1, 1};

    static TweenTransformParams ToTweenParams(const world::Transform& transform);
    void ApplyTo(world::Transform& transform) const;
};

namespace world {

/// Moves the transform whose child it is from one pose to another, on the game clock, and ends exactly on the target.
class Tween final : public engine::Object {
    Q_OBJECT

public:
    using Callback = std::function<void()>;

    /// Puts the transform at `from` at once. A move that is still running is dropped, with its callback.
    void Play(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
              Callback onFinished = {});
    bool IsPlaying() const { return move.has_value(); }
    /// Jumps to the end of the running move and calls its callback.
    void Finish();
    /// Leaves the transform where it is and drops the callback.
    void Stop() { move.reset(); }

protected:
    void Update() override;

private:
    struct Move {
        TweenTransformParams from;
        TweenTransformParams to;
        /// Negative during the delay.
        float elapsed;
        float duration;
        Callback onFinished;
    };

    void Apply(const TweenTransformParams& pose);

    std::optional<Move> move;
};

} // namespace world
