// A procedure that resumes over several frames:
//
//     engine::Routine Blink(int times) {
//         for (int i = 0; i < times; ++i)
//             co_await engine::Seconds{0.5};
//         co_await FadeOut(); // another routine
//     }
//
// It does nothing until a behaviour starts it or another routine awaits it. Take parameters by value.
#pragma once

// Before <coroutine>, which moc cannot read as the first standard header.
#include <QtGlobal>

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct NextFrame {};

struct Seconds {
    double count;
};

class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const { return !handle || handle.done(); }
    /// The game time at which the present wait, or that of the routine awaited, ends.
    double ResumesAt() const;

    /// Runs on to the next wait, if the present one is over. Throws what the routine threw.
    void Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

class Routine::promise_type {
public:
    struct Wait : std::suspend_always {
        bool isOver = false;
        bool await_ready() const noexcept { return isOver; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(Seconds seconds);
    Wait await_transform(Routine routine);

private:
    friend Routine;

    /// When this routine's own time stands: at the end of the timed wait that it has just come out of, if that ended
    /// within this frame, else now. So waits in a row, nested ones too, keep their pace whatever the frames' length.
    double OwnTime() const;
    void TakeOverFromInner();

    double resumeAt = 0;
    /// The present or last wait was one of seconds, rather than for the next frame.
    bool isTimed = false;
    Routine inner;
    std::exception_ptr failure;
};

} // namespace engine
