#pragma once

#include <QPointF>

#include <deque>
#include <optional>

namespace world {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase;
    /// In viewport coordinates.
    QPointF position;
};

/// Turns the events of one finger, which come at any time, into one report a frame. A press and a release inside one
/// frame are reported in two; a finger that rests is reported in every frame.
class TouchTracker {
public:
    void Press(QPointF position);
    void Move(QPointF position);
    void Release(QPointF position);
    void Cancel();

    std::optional<Touch> NextFrame();

private:
    void Report(const Touch& touch);

    std::deque<Touch> pending;
    /// Where the finger is, while it is down.
    std::optional<QPointF> finger;
};

} // namespace world
