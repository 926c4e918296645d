// Runs the behaviours' steps in their order within a frame, and destroys behaviours at its end.
#pragma once

#include "engine/Current.h"
#include "engine/TimedCalls.h"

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

    void DestroyLater(Behaviour& behaviour, double delay);
    void DestroyDue();

private:
    struct Doomed {
        Behaviour* behaviour;
        double due;
    };

    template <class Step>
    void ForEachEnabled(Step step);

    /// A behaviour that goes leaves a null, so that running loops keep their places.
    std::vector<Behaviour*> behaviours;
    std::vector<Doomed> doomed;
    TimedCalls calls;
    qint64 fixedSteps = 0;
};

} // namespace engine
