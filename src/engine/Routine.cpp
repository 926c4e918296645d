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
    handle.resume();
    if (state.failure)
        std::rethrow_exception(state.failure);
}

Routine::promise_type::Wait Routine::promise_type::await_transform(NextFrame) {
    return await_transform(Seconds{0});
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Seconds seconds) {
    resumeAt = Time() + std::max(seconds.count, kShortestWait);
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Routine routine) {
    inner = std::move(routine);
    inner.Step();
    Wait wait;
    wait.isOver = inner.IsDone();
    return wait;
}

} // namespace engine
