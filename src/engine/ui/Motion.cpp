#include "engine/ui/Motion.h"

#include "engine/Clock.h"
#include "engine/Runtime.h"

#include <QEasingCurve>

#include <private/qquicktranslate_p.h>

#include <algorithm>
#include <cmath>

namespace ui {

Motion::Motion(QObject* parent) : QObject(parent) {}

void Motion::SetTarget(QQuickItem* item) {
    target = item;
    delete std::exchange(slide, nullptr);
    emit settingsChanged();
}

void Motion::Open() {
    isWithdrawing = false;
    Begin(State::Opening, state == State::Closed ? 0 : progress);
    OnOpenStart();
}

void Motion::Close() {
    isWithdrawing = false;
    Begin(State::Closing, progress);
    OnCloseStart();
}

void Motion::Withdraw() {
    isWithdrawing = true;
    Begin(State::Closing, progress);
    OnCloseStart();
}

void Motion::Begin(State moving, double start) {
    state = moving;
    startProgress = start;
    elapsed = 0;
    stepsTaken = 0;
    Show(start);
    engine::Runtime::Current().OnLateUpdate.Add(this, &Motion::Advance);
}

void Motion::Advance() {
    // What begins a motion is often built in the same frame, and the picture of that frame comes late. Counting the
    // time it took would show the motion already near its end in its first pictures; so these count as one frame each.
    constexpr int kStartingSteps = 2;
    const double step = engine::DeltaTime();
    elapsed += stepsTaken++ < kStartingSteps ? std::min(step, engine::kFrameSeconds) : step;
    if (state == State::Open) {
        if (elapsed >= autoCloseDelay.value_or(0))
            Close();
        else
            engine::HoldFrames();
    } else if (elapsed < duration) {
        // Standing still under what comes over it, it still waits for its end.
        if (isWithdrawing)
            return engine::HoldFrames();
        const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(elapsed / duration);
        Show(std::lerp(startProgress, state == State::Opening ? 1.0 : 0.0, eased));
    } else {
        Finish();
    }
}

void Motion::Finish() {
    const bool hasOpened = state == State::Opening;
    state = hasOpened ? State::Open : State::Closed;
    elapsed = 0;
    isWithdrawing = false;
    Show(hasOpened ? 1 : 0);
    if (!hasOpened || !autoCloseDelay)
        engine::Runtime::Current().OnLateUpdate.Remove(this);
    (hasOpened ? OnOpenEnd : OnCloseEnd)();
}

void Motion::Show(double value) {
    progress = value;
    if (target) {
        target->setOpacity(std::lerp(closedOpacity, 1.0, progress));
        if (closedScale != 1)
            target->setScale(std::lerp(closedScale, 1.0, progress));
        if (!slide && !closedOffset.isNull()) {
            slide = new QQuickTranslate(this);
            slide->appendToItem(target);
        }
    }
    if (slide) {
        slide->setX(closedOffset.x() * (1 - progress));
        slide->setY(closedOffset.y() * (1 - progress));
    }
    emit progressChanged();
}

} // namespace ui
