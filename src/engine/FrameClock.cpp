#include "engine/FrameClock.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QScreen>

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

/// Each step's interval and the moment it was taken, for the benchmark that sets them beside the pictures the
/// display shows.
Q_LOGGING_CATEGORY(frameLog, "rendello.frames", QtWarningMsg)

/// The steps' lines wait here until the frames rest or a few seconds of them have gathered, and then go straight to the
/// file: the message handler, or a write for every step, would cost the frames that the benchmark measures.
class StepLog {
public:
    /// A line such as "rendello.frames: step 16667 us at 5012345678 us", the moment on the system's monotonic clock.
    void Add(double seconds) {
        if (!frameLog().isDebugEnabled())
            return;
        const auto moment =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
        lines += "rendello.frames: step ";
        Append(std::llround(seconds * 1e6));
        lines += " us at ";
        Append(moment.count());
        lines += " us\n";
        if (lines.size() > kLongestWait)
            Flush();
    }

    void Flush() {
        if (!lines.empty())
            std::fwrite(lines.data(), 1, lines.size(), stderr);
        lines.clear();
    }

private:
    static constexpr std::size_t kLongestWait = 16 * 1024;

    void Append(long long number) {
        std::array<char, 24> digits{};
        lines.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
    }

    std::string lines;
};

StepLog& StepLines() {
    static StepLog log;
    return log;
}

/// After a stall the game loses time instead of making one huge step.
constexpr double kLongestFrameSeconds = 0.25;
constexpr double kUsualRefreshRate = 60;

double RefreshPeriod(const QQuickWindow& window) {
    const double rate = window.screen() ? window.screen()->refreshRate() : 0;
    // Some displays, virtual ones above all, report nothing sensible.
    return 1 / (rate >= 20 && rate <= 500 ? rate : kUsualRefreshRate);
}

bool WakesTheFrames(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowStateChange:
        return true;
    default:
        return event.isInputEvent();
    }
}

} // namespace

void FramePace::Ran(double start, bool isLively) {
    stillFrames = isLively ? 0 : stillFrames + 1;
    // A frame on time keeps the beat, so that the rounding of the timer evens out; a late one or one woken from rest
    // starts it anew.
    nextAt = (start - nextAt > period / 2 ? start : nextAt) + period;
}

double FramePace::Wait(double now, std::optional<double> untilDue) const {
    const double onBeat = std::max(nextAt - now, 0.0);
    if (!IsResting())
        return onBeat;
    return std::max(onBeat, std::min(untilDue.value_or(kLongestRest), kLongestRest));
}

FrameClock::FrameClock(QQuickWindow& window, Steps steps)
    : window(window), steps(std::move(steps)), pace(RefreshPeriod(window)) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout(this, &FrameClock::RunFrame);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { hasShown = true; });
}

FrameClock::~FrameClock() = default;

void FrameClock::Start() {
    sinceStart.start();
    lastStep = Now();
    window.installEventFilter(this);
    timer.start(0);
}

void FrameClock::Stop() {
    timer.stop();
    window.removeEventFilter(this);
}

bool FrameClock::eventFilter(QObject*, QEvent* event) {
    if (isDelivering)
        return false;
    const bool isRequest = event->type() == QEvent::UpdateRequest;
    const bool isMove = event->type() == QEvent::MouseMove;
    isRequested = isRequested || isRequest;
    // A mouse that reports more often than the screen shows pictures would cost a delivery through the items for each
    // report: only the last before a frame counts, and it is delivered just before that frame's step. Anything else
    // that the player does comes after the move that preceded it.
    if (isMove)
        heldMove.reset(static_cast<QMouseEvent*>(event)->clone());
    // Handed on within a press, a hover move costs the press its release: the button would stay down. The press
    // brings its own place anyway.
    else if (event->type() == QEvent::MouseButtonPress && heldMove && heldMove->buttons() == Qt::NoButton)
        heldMove.reset();
    else if (event->isInputEvent())
        DeliverHeldMove();
    if (event->isInputEvent() && !isMove && Now() - lastStep > pace.Period())
        CatchUp();
    // Something changed the window between frames, or the player did something: while the frames run, the next one
    // draws it; at rest, one comes at once.
    if ((isRequest || WakesTheFrames(*event)) && pace.IsResting()) {
        pace.Wake();
        Schedule();
    }
    return isRequest || isMove;
}

void FrameClock::DeliverHeldMove() {
    if (!heldMove)
        return;
    const std::unique_ptr<QMouseEvent> move = std::move(heldMove);
    isDelivering = true;
    QCoreApplication::sendEvent(&window, move.get());
    isDelivering = false;
}

/// Between frames, and above all at rest, the game's clock stands at the last frame. What the player starts is timed
/// from the moment of the input, so the clock first covers the time since; otherwise the next frame's step over the
/// whole rest would cut off the beginning of every motion, delay and guard that the input started.
double FrameClock::CatchUp() {
    const double start = Now();
    const double seconds = std::min(start - lastStep, kLongestFrameSeconds);
    lastStep = start;
    StepLines().Add(seconds);
    steps.step(seconds);
    return start;
}

void FrameClock::RunFrame() {
    DeliverHeldMove();
    const double start = CatchUp();
    Draw();
    pace.Ran(start, hasShown || steps.holdsFrames());
    if (pace.IsResting())
        StepLines().Flush();
    Schedule();
}

/// The picture of the step just run, drawn now rather than after the platform's wait for its next update.
void FrameClock::Draw() {
    hasShown = false;
    if (!window.isExposed())
        return;
    const QQuickWindowPrivate& scene = *QQuickWindowPrivate::get(&window);
    // A frame that changed nothing draws nothing; what changed outside the frames has asked for an update meanwhile.
    if (!std::exchange(isRequested, false) && !scene.dirtyItemList && scene.itemsToPolish.isEmpty())
        return;
    isDelivering = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    isDelivering = false;
}

void FrameClock::Schedule() {
    // Only a rest waits for what is due; a running frame comes on the beat anyway.
    const double wait = pace.Wait(Now(), pace.IsResting() ? steps.untilDue() : std::nullopt);
    timer.start(static_cast<int>(std::ceil(wait * 1000)));
}

} // namespace engine
