#include "platform/Agenda.h"

#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace platform {

Agenda::Agenda() {
    engine::Runtime::Current().OnFrameStart.Add(this, &Agenda::RunDue);
}

void Agenda::Add(engine::Callback<> task, double delay) {
    tasks.emplace(engine::Time() + delay, std::move(task));
}

void Agenda::RunDue() {
    // Taken out first, so that what these tasks add waits for the next frame.
    std::vector<engine::Callback<>> due;
    while (!tasks.empty() && engine::Clock::Current().HasReached(tasks.begin()->first))
        due.push_back(std::move(tasks.extract(tasks.begin()).mapped()));
    for (const auto& task : due)
        task();
}

} // namespace platform
