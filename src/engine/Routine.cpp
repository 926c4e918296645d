/*
 * Drives coroutines that may await each other. An outer routine owns the inner one, and Step goes
 * down to the innermost before it resumes anything further out. The end of a timed wait is handed
 * down to an awaited routine and back up.
 */
#include "engine/Routine.h"

#include "engine/Clock.h"

namespace engine {
namespace {

/// Shorter than any frame, so that even a wait of no length ends in the next frame and not in this one.
constexpr double kShortestWait = 1e-5;

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

double Routine::ResumesAt() const {
    if (IsDone())
        return 0;
    const promise_type& state = handle.promise();
    return state.inner.IsDone() ? state.resumeAt : state.inner.ResumesAt();
}

void Routine::Step() {
    if (IsDone())
        return;
    promise_type& state = handle.promise();
    state.inner.Step();
    if (!state.inner.IsDone() || !Clock::Current().HasReached(state.resumeAt))
        return;
    state.TakeOverFromInner();
    handle.resume();
    if (state.failure)
        std::rethrow_exception(state.failure);
}

double Routine::promise_type::OwnTime() const {
    // Say a wait was due at 1.00 and a frame of 0.03 comes out at 1.02. It is late by less than a
    // frame, so the next half second counts from 1.00 and ends at 1.50.
    const double late = Time() - resumeAt;
    return isTimed && late < DeltaTime() ? std::min(resumeAt, Time()) : Time();
}

Routine::promise_type::Wait Routine::promise_type::await_transform(NextFrame) {
    resumeAt = Time() + kShortestWait;
    isTimed = false;
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Seconds seconds) {
    resumeAt = OwnTime() + std::max(seconds.count, kShortestWait);
    isTimed = seconds.count > 0;
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Routine routine) {
    inner = std::move(routine);
    if (inner.handle) {
        promise_type& started = inner.handle.promise();
        started.resumeAt = OwnTime();
        started.isTimed = isTimed && started.resumeAt < Time();
    }
    // Runs the awaited routine up to its first wait now. If it ends without one, the awaiting
    // routine goes on without suspending.
    inner.Step();
    Wait wait;
    wait.isOver = inner.IsDone();
    if (wait.isOver)
        TakeOverFromInner();
    return wait;
}

/// The routine goes on where the one that it awaited ended.
void Routine::promise_type::TakeOverFromInner() {
    if (!inner.handle)
        return;
    const promise_type& ended = inner.handle.promise();
    // Copied first, because resetting `inner` destroys the promise that `ended` refers to.
    resumeAt = ended.resumeAt;
    isTimed = ended.isTimed;
    inner = Routine();
}

} // namespace engine
