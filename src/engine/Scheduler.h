// Runs the behaviours' steps in their order within a frame, and destroys behaviours at its end.
#pragma once

#include "engine/Current.h"
#include "engine/TimedCalls.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Scheduler : public CurrentService<Scheduler> {
public:
    void Add(Behaviour& behaviour);
    void Forget(Behaviour& behaviour);
    std::vector<Behaviour*> Active() const;
    TimedCalls& Calls() { return calls; }

    void StartNewcomers();

    /// Fixed steps, updates, timed calls, then routines.
    void RunUpdates();

    /// The game time at which the earliest timed call or wait of a routine ends, if any waits.
    std::optional<double> NextDue() const;

    void DestroyLater(Behaviour& behaviour, double delay);
    void DestroyDue();

private:
    struct Doomed {
        Behaviour* behaviour;
        double due;
    };

    friend class Behaviour;

    /// What a behaviour may have to do in a frame. A frame looks into a behaviour only for what it has, so that a table
    /// of hundreds of quiet ones costs little more than a glance down this list.
    enum Step : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kRoutines = 4 };
    struct Slot {
        Behaviour* behaviour;
        std::uint8_t steps = kUpdate | kFixedUpdate;
    };

    template <class Run>
    void ForEachStarted(Step step, Run run);
    void SetStep(const Behaviour& behaviour, Step step, bool isTaken);

    /// A behaviour that goes leaves a null, so that running loops keep their places.
    std::vector<Slot> behaviours;
    /// Those not started yet, oldest first.
    std::vector<Behaviour*> newcomers;
    std::vector<Doomed> doomed;
    TimedCalls calls;
    qint64 fixedSteps = 0;
};

} // namespace engine
