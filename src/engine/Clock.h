// The one game clock. Frames, timed calls, routines, tweens and QML animations all take their time from it.
#pragma once

#include "engine/Current.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace engine {

inline constexpr double kFrameSeconds = 1.0 / 60;
inline constexpr float kFixedDeltaTime = 0.02F;

class Clock : public CurrentService<Clock> {
public:
    /// With a `startDate` the calendar moves with game time; without one it is the system's.
    explicit Clock(std::optional<QDateTime> startDate);
    ~Clock();

    void Advance(double seconds);
    void AdvanceAnimations();

    /// Game seconds per real second; at 0 frames still run, but game time stands still.
    void SetTimeScale(double scale) { timeScale = scale; }
    double TimeScale() const { return timeScale; }

    /// Moves an injected calendar without running the frames in between.
    void SkipCalendar(qint64 seconds);

    double Elapsed() const { return elapsed; }
    double LastStep() const { return lastStep; }
    QDateTime UtcNow() const;

    /// Whether game time has come to `moment`, allowing for the rounding in sums of frames.
    bool HasReached(double moment) const;

private:
    class Animations;

    std::optional<QDateTime> startDate;
    double elapsed = 0;
    double lastStep = 0;
    double timeScale = 1;
    std::unique_ptr<Animations> animations;
};

/// Seconds of game time since the start.
double Time();

/// Seconds that the running frame covers.
float DeltaTime();

QDateTime UtcNow();
QDateTime LocalNow();

} // namespace engine
