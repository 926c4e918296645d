/*
 * Keeps the behaviours in a list of slots, each with bits for the kinds of work it may need, and
 * runs the frame's steps from that list. A behaviour remembers the index of its slot, which
 * SetStep and Forget use to find it. Forget only blanks entries, since a loop may be running;
 * DestroyDue later closes the gaps and renumbers what moved.
 */
#include "engine/Scheduler.h"

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

template <class Run>
void Scheduler::ForEachStarted(Step step, Run run) {
    // By index, because a step may add behaviours.
    for (std::size_t index = 0; index < behaviours.size(); ++index) {
        if (!(behaviours[index].steps & step))
            continue;
        if (Behaviour* behaviour = behaviours[index].behaviour;
            behaviour && behaviour->isEnabled && behaviour->hasStarted)
            Guarded([&] { run(*behaviour); });
    }
}

void Scheduler::Add(Behaviour& behaviour) {
    behaviour.slot = behaviours.size();
    behaviours.push_back({&behaviour});
    // A new slot has both update bits set but not the one for routines, which has to be set here
    // if some were started before the behaviour was added.
    SetStep(behaviour, kRoutines, !behaviour.routines.empty());
    newcomers.push_back(&behaviour);
}

// The slot is used only if it still holds this very behaviour. Slots and newcomers are blanked to
// keep indexes valid, whereas `doomed` really shrinks.
void Scheduler::Forget(Behaviour& behaviour) {
    if (behaviour.slot < behaviours.size() && behaviours[behaviour.slot].behaviour == &behaviour)
        behaviours[behaviour.slot].behaviour = nullptr;
    std::ranges::replace(newcomers, &behaviour, nullptr);
    std::erase_if(doomed, [&](const Doomed& each) { return each.behaviour == &behaviour; });
    calls.CancelAll(behaviour);
}

std::vector<Behaviour*> Scheduler::Active() const {
    std::vector<Behaviour*> active;
    for (const Slot& slot : behaviours)
        if (Behaviour* each = slot.behaviour; each && !each->hasLeftScene && each->IsActiveInHierarchy())
            active.push_back(each);
    return active;
}

void Scheduler::SetStep(const Behaviour& behaviour, Step step, bool isTaken) {
    std::uint8_t& steps = behaviours[behaviour.slot].steps;
    steps = isTaken ? steps | step : steps & ~step;
}

void Scheduler::StartNewcomers() {
    // By index, because a Start may add behaviours. One that is disabled waits for its first enabled frame.
    for (std::size_t index = 0; index < newcomers.size(); ++index)
        if (Behaviour* behaviour = newcomers[index]; behaviour && behaviour->isEnabled) {
            // Blanked and marked as started before Start runs, so that a nested pass over the
            // newcomers cannot start it a second time.
            newcomers[index] = nullptr;
            behaviour->hasStarted = true;
            Guarded([&] { behaviour->Start(); });
        }
    std::erase(newcomers, nullptr);
}

void Scheduler::RunUpdates() {
    // Each fixed step is due at its number times kFixedDeltaTime, so rounding errors do not add
    // up. A frame that spans three of these moments runs three steps, and a short one may run
    // none.
    while (Clock::Current().HasReached(static_cast<double>(fixedSteps + 1) * kFixedDeltaTime)) {
        ++fixedSteps;
        ForEachStarted(kFixedUpdate, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
    }
    ForEachStarted(kUpdate, [](Behaviour& behaviour) { behaviour.Update(); });
    calls.FireDue();
    for (std::size_t index = 0; index < behaviours.size(); ++index) {
        Slot& slot = behaviours[index];
        if (!(slot.steps & kRoutines) || !slot.behaviour)
            continue;
        if (slot.behaviour->isEnabled)
            slot.behaviour->StepRoutines();
        // A routine that added behaviours may have moved the list.
        if (Behaviour* behaviour = behaviours[index].behaviour; behaviour && behaviour->routines.empty())
            behaviours[index].steps &= ~kRoutines;
    }
}

std::optional<double> Scheduler::NextDue() const {
    std::optional<double> due = calls.NextDue();
    // Keeps the earliest moment: with nothing yet, 5 gives 5, and a following 3 gives 3. Routines
    // of disabled behaviours are left out, because RunUpdates does not step them.
    const auto fold = [&due](double moment) { due = std::min(due.value_or(moment), moment); };
    for (const Slot& slot : behaviours)
        if (slot.behaviour && slot.behaviour->isEnabled && (slot.steps & kRoutines))
            for (const auto& routine : slot.behaviour->routines)
                fold(routine->ResumesAt());
    for (const Doomed& each : doomed)
        fold(each.due);
    return due;
}

void Scheduler::DestroyLater(Behaviour& behaviour, double delay) {
    // Only a destruction without delay marks the behaviour at once, and a later call with a delay
    // does not take the mark back.
    behaviour.isDoomed = behaviour.isDoomed || delay <= 0;
    doomed.push_back({&behaviour, Time() + delay});
}

void Scheduler::DestroyDue() {
    const auto isDue = [](const Doomed& each) { return Clock::Current().HasReached(each.due); };
    // All take their leave before any is deleted, so that OnDestroy can still reach its neighbours.
    for (std::size_t index = 0; index < doomed.size(); ++index)
        if (isDue(doomed[index]))
            doomed[index].behaviour->LeaveScene();
    // Searches from the start after every delete, because Forget erases from `doomed` and makes
    // iterators invalid.
    for (auto next = std::ranges::find_if(doomed, isDue); next != doomed.end();
         next = std::ranges::find_if(doomed, isDue))
        delete next->behaviour;
    const auto isGone = [](const Slot& slot) { return !slot.behaviour; };
    const auto firstGone = std::ranges::find_if(behaviours, isGone);
    if (firstGone == behaviours.end())
        return;
    // Slots before the first gap keep their index. If slot 2 of 0 to 4 is gone, the old 3 and 4
    // become 2 and 3.
    const auto moved = static_cast<std::size_t>(firstGone - behaviours.begin());
    std::erase_if(behaviours, isGone);
    for (std::size_t index = moved; index < behaviours.size(); ++index)
        behaviours[index].behaviour->slot = index;
}

} // namespace engine
