// How the services answer: never inside the call that asked, and always on the game clock.
#pragma once

#include "engine/Callback.h"
#include "engine/Current.h"

#include <map>

namespace platform {

class Agenda : public QObject, public engine::CurrentService<Agenda> {
public:
    Agenda();

    void Add(engine::Callback<> task, double delay);

private:
    void RunDue();

    std::multimap<double, engine::Callback<>> tasks;
};

/// Runs the task at the start of the next frame, or once `delay` seconds have passed, unless its owner is gone by then.
/// Tasks that are due together run in the order in which they were given.
template <class Owner, class Task>
void Later(Owner* owner, Task task, double delay = 0) {
    Agenda::Current().Add({owner, std::move(task)}, delay);
}

/// Hands the result to the callback at the start of the next frame.
template <class... Args>
void AnswerLater(const engine::Callback<Args...>& callback, std::decay_t<Args>... result) {
    Later(callback.OwnerObject(), [=] { callback(result...); });
}

} // namespace platform
