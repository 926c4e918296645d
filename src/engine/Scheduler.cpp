#include "engine/Scheduler.h"

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

template <class Step>
void Scheduler::ForEachEnabled(Step step) {
    // By index, because a step may add behaviours.
    for (std::size_t index = 0; index < behaviours.size(); ++index)
        if (Behaviour* behaviour = behaviours[index]; behaviour && behaviour->isEnabled)
            Guarded([&] { step(*behaviour); });
}

void Scheduler::Add(Behaviour& behaviour) {
    behaviours.push_back(&behaviour);
}

void Scheduler::Forget(Behaviour& behaviour) {
    std::ranges::replace(behaviours, &behaviour, nullptr);
    std::erase_if(doomed, [&](const Doomed& each) { return each.behaviour == &behaviour; });
    calls.CancelAll(behaviour);
}

std::vector<Behaviour*> Scheduler::Active() const {
    std::vector<Behaviour*> active;
    std::ranges::copy_if(behaviours, std::back_inserter(active),
                         [](Behaviour* each) { return each && !each->hasLeftScene && each->IsActiveInHierarchy(); });
    return active;
}

void Scheduler::StartNewcomers() {
    ForEachEnabled([](Behaviour& behaviour) {
        if (!std::exchange(behaviour.hasStarted, true))
            behaviour.Start();
    });
}

void Scheduler::RunUpdates() {
    while (Clock::Current().HasReached(static_cast<double>(fixedSteps + 1) * kFixedDeltaTime)) {
        ++fixedSteps;
        ForEachEnabled([](Behaviour& behaviour) {
            if (behaviour.hasStarted)
                behaviour.FixedUpdate();
        });
    }
    ForEachEnabled([](Behaviour& behaviour) {
        if (behaviour.hasStarted)
            behaviour.Update();
    });
    calls.FireDue();
    ForEachEnabled([](Behaviour& behaviour) { behaviour.StepRoutines(); });
}

void Scheduler::DestroyLater(Behaviour& behaviour, double delay) {
    behaviour.isDoomed = behaviour.isDoomed || delay <= 0;
    doomed.push_back({&behaviour, Time() + delay});
}

void Scheduler::DestroyDue() {
    const auto isDue = [](const Doomed& each) { return Clock::Current().HasReached(each.due); };
    // All take their leave before any is deleted, so that OnDestroy can still reach its neighbours.
    for (std::size_t index = 0; index < doomed.size(); ++index)
        if (isDue(doomed[index]))
            doomed[index].behaviour->LeaveScene();
    for (auto next = std::ranges::find_if(doomed, isDue); next != doomed.end();
         next = std::ranges::find_if(doomed, isDue))
        delete next->behaviour;
    std::erase(behaviours, nullptr);
}

} // namespace engine
