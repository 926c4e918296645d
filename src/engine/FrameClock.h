// Runs the frames of a real window: while anything moves, one step for each picture the window shows, at the screen's
// refresh and with that picture's real interval; once the steps show nothing new, the frames rest until input, a change
// to the window, or the next thing that is due.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QMouseEvent;
class QQuickWindow;

namespace engine {

/// When the next frame comes, from what the frames before it did. All times are real seconds.
class FramePace {
public:
    /// A still frame may be a pause in a motion; only this many in a row let the frames rest.
    static constexpr int kStillFramesBeforeRest = 2;
    /// At rest a frame still comes this often, for what looks for its work in every frame.
    static constexpr double kLongestRest = 0.25;

    explicit FramePace(double period) : period(period) {}

    /// A frame began at `start`; it was `isLively` if it showed a new picture or asked for the next frame.
    void Ran(double start, bool isLively);
    /// Input or a change to the window: the frames run again, from the next free place on their beat.
    void Wake() { stillFrames = 0; }
    bool IsResting() const { return stillFrames >= kStillFramesBeforeRest; }

    /// Seconds from `now` to the next frame; `untilDue` is how long until the next timed thing, if anything waits.
    double Wait(double now, std::optional<double> untilDue) const;

    double Period() const { return period; }

private:
    double period;
    double nextAt = 0;
    int stillFrames = 0;
};

class FrameClock : public QObject {
public:
    struct Steps {
        /// Runs one frame that covers the given seconds.
        std::function<void(double)> step;
        /// Real seconds until the next timed thing, if anything waits.
        std::function<std::optional<double>()> untilDue;
        /// Whether the last step asked for the next frame although it showed nothing new.
        std::function<bool()> holdsFrames;
    };

    FrameClock(QQuickWindow& window, Steps steps);
    ~FrameClock() override;

    void Start();
    void Stop();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DeliverHeldMove();
    /// Steps the game to now; returns when that was.
    double CatchUp();
    void RunFrame();
    void Draw();
    void Schedule();
    double Now() const { return static_cast<double>(sinceStart.nsecsElapsed()) / 1e9; }

    QQuickWindow& window;
    Steps steps;
    FramePace pace;
    QTimer timer;
    QElapsedTimer sinceStart;
    double lastStep = 0;
    /// While the frame's picture or a held move goes to the window, past this filter.
    bool isDelivering = false;
    /// The window asked for an update that the next frame has to draw.
    bool isRequested = false;
    bool hasShown = false;
    std::unique_ptr<QMouseEvent> heldMove;
};

} // namespace engine
