/*
 * Takes a behaviour through its life: registered with the scheduler, woken, enabled, disabled and
 * finally out of the scene. Each transition flips a flag before it runs its step, so a step that
 * triggers the same transition again does not repeat it. Timed calls and destruction are handed to
 * the scheduler, while routines are kept here and advanced one step at a time.
 */
#include "engine/Behaviour.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {

Behaviour::~Behaviour() {
    if (Scheduler::Exists())
        Scheduler::Current().Forget(*this);
}

void Behaviour::Destroy(double delay) {
    Scheduler::Current().DestroyLater(*this, delay);
}

void Behaviour::Schedule(const QString& name, double delay, double period, std::function<void()> step,
                         std::function<bool()> hasWork) {
    Scheduler::Current().Calls().Add(*this, name, delay, period, std::move(step), std::move(hasWork));
}

void Behaviour::CancelInvoke(const QString& name) {
    Scheduler::Current().Calls().Cancel(*this, name);
}

void Behaviour::CancelInvoke() {
    Scheduler::Current().Calls().CancelAll(*this);
}

bool Behaviour::IsInvoking(const QString& name) const {
    return Scheduler::Current().Calls().IsPending(*this, name);
}

// Reached only by a class without its own Update, which this first call takes out of the frames.
void Behaviour::Update() {
    Scheduler::Current().SetStep(*this, Scheduler::kUpdate, false);
}

void Behaviour::FixedUpdate() {
    Scheduler::Current().SetStep(*this, Scheduler::kFixedUpdate, false);
}

void Behaviour::SetUpdating(bool updating) {
    if (isInScene)
        Scheduler::Current().SetStep(*this, Scheduler::kUpdate, updating);
}

void Behaviour::StartCoroutine(Routine routine) {
    const auto started = std::make_shared<Routine>(std::move(routine));
    // Listed before its first step, so that StopAllCoroutines called from within that step ends it
    // too.
    routines.push_back(started);
    if (isInScene)
        Scheduler::Current().SetStep(*this, Scheduler::kRoutines, true);
    StepRoutine(started);
}

void Behaviour::StopAllCoroutines() {
    routines.clear();
}

// A routine started meanwhile is not in the copy, as StartCoroutine has already given it its first
// step.
void Behaviour::StepRoutines() {
    // The copy keeps a routine's frame alive while it runs, even if it stops itself.
    for (const auto running = routines; const auto& routine : running)
        if (std::ranges::find(routines, routine) != routines.end())
            StepRoutine(routine);
}

void Behaviour::StepRoutine(const std::shared_ptr<Routine>& routine) {
    // Set only after Step returns, so a routine whose step is cut short under Guarded is dropped
    // like a finished one.
    bool goesOn = false;
    Guarded([&] {
        routine->Step();
        goesOn = !routine->IsDone();
    });
    if (!goesOn)
        std::erase(routines, routine);
}

std::vector<Behaviour*> Behaviour::ChildBehaviours() {
    std::vector<Behaviour*> found;
    for (QObject* child : AsObject().children())
        if (auto* object = qobject_cast<Object*>(child))
            found.push_back(object);
    return found;
}

void Behaviour::EnterScene() {
    // The whole subtree is registered before anything wakes, so an Awake finds the behaviours
    // below it already in the scene.
    Register();
    SyncActivation();
}

void Behaviour::Register() {
    // A repeated call adds only what is new, such as children attached since.
    if (!std::exchange(isInScene, true))
        Scheduler::Current().Add(*this);
    for (Behaviour* child : ChildBehaviours())
        child->Register();
}

void Behaviour::SyncActivation() {
    if (!isInScene || hasLeftScene)
        return;
    if (IsActiveInHierarchy())
        Enable();
    else
        Disable();
    // Children are looked up after the parent's own steps, so those that Awake or OnEnable created
    // are included.
    for (Behaviour* child : ChildBehaviours())
        child->SyncActivation();
}

void Behaviour::Enable() {
    if (!std::exchange(isAwake, true))
        Guarded([this] { Awake(); });
    // Awake may have hidden this behaviour again.
    if (IsActiveInHierarchy() && !std::exchange(isEnabled, true))
        Guarded([this] { OnEnable(); });
}

void Behaviour::Disable() {
    if (!std::exchange(isEnabled, false))
        return;
    StopAllCoroutines();
    Guarded([this] { OnDisable(); });
}

void Behaviour::LeaveScene() {
    if (std::exchange(hasLeftScene, true))
        return;
    // Set before the callbacks, so that OnDisable and OnDestroy can already see IsBeingDestroyed.
    // With hasLeftScene set as well, SyncActivation can no longer enable it.
    isDoomed = true;
    Disable();
    if (isAwake)
        Guarded([this] { OnDestroy(); });
    for (Behaviour* child : ChildBehaviours())
        child->LeaveScene();
}

std::vector<Behaviour*> ActiveBehaviours() {
    return Scheduler::Current().Active();
}

} // namespace engine
