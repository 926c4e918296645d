// What every living thing in a scene shares: the life-cycle steps, timed calls and routines. Derive from
// engine::Object for something without looks, or from ui::Element for a piece of interface.
#pragma once

#include "engine/Routine.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour {
public:
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    virtual QObject& AsObject() = 0;

    virtual void SetActive(bool active) = 0;
    virtual bool IsActiveSelf() const = 0;

    /// Active itself, under parents that all are.
    virtual bool IsActiveInHierarchy() const = 0;

    /// Destroys this and everything below it at the end of the frame, or of the frame `delay` seconds from now.
    void Destroy(double delay = 0);
    bool IsBeingDestroyed() const { return isDoomed; }

    /// Calls `step`, a member or a callable, `delay` seconds from now: also while hidden, but not once destroyed.
    template <class Step>
    void Invoke(const QString& name, double delay, Step step) {
        Schedule(name, delay, 0, Bind(std::move(step)));
    }

    template <class Step>
    void InvokeRepeating(const QString& name, double delay, double period, Step step) {
        Schedule(name, delay, period, Bind(std::move(step)));
    }

    /// A repeating check that mostly finds nothing to do. While `hasWork`, a member or a callable, says so, the check
    /// does not wake a window at rest: its beats come in the next frame that comes anyway (all the missed ones, as a
    /// repeating call catches up), where it does nothing, as it would have on time. Only for a check whose work comes
    /// from a frame or from input, which keep the frames running; work given otherwise waits for the next frame, a
    /// quarter of a second at most.
    template <class Step, class Check>
    void InvokeRepeating(const QString& name, double delay, double period, Step step, Check hasWork) {
        Schedule(name, delay, period, Bind(std::move(step)), BindCheck(std::move(hasWork)));
    }

    void CancelInvoke(const QString& name);
    void CancelInvoke();
    bool IsInvoking(const QString& name) const;

    /// Runs `routine` up to its first wait. It ends early when this behaviour is disabled or destroyed.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// The nearest behaviours below this one.
    virtual std::vector<Behaviour*> ChildBehaviours();

    /// Brings this and everything below it to life. Called by whatever instantiates it.
    void EnterScene();

    /// Runs the steps that a change of activity calls for, here and below, parents first.
    void SyncActivation();

protected:
    Behaviour() = default;

    /// Once, at the first activation; for something made active, before its creator gets it back.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, so the creator can hand over data after Awake.
    virtual void Start() {}
    // Update, and FixedUpdate fifty times a second whatever the frame rate, are private below: an override may be
    // protected or public but cannot call these, which leave the behaviour out of the frames.
    virtual void OnDisable() {}
    /// Only for a behaviour that has woken.
    virtual void OnDestroy() {}

    /// Leaves Update out of the frames until it is wanted again; for an Update that has nothing to do until then.
    void SetUpdating(bool updating);

private:
    friend class Scheduler;

    /// Left out of the frames from the first call on for a class that has none of its own.
    virtual void Update();
    virtual void FixedUpdate();

    template <class Step>
    std::function<void()> Bind(Step step) {
        return step;
    }

    template <class Result, class Self>
    std::function<void()> Bind(Result (Self::*step)()) {
        return [self = static_cast<Self*>(this), step] { (self->*step)(); };
    }

    template <class Result, class Self>
    std::function<void()> Bind(Result (Self::*step)() const) {
        return [self = static_cast<Self*>(this), step] { (self->*step)(); };
    }

    template <class Check>
    std::function<bool()> BindCheck(Check hasWork) {
        return hasWork;
    }

    template <class Self>
    std::function<bool()> BindCheck(bool (Self::*hasWork)() const) {
        return [self = static_cast<const Self*>(this), hasWork] { return (self->*hasWork)(); };
    }

    void Schedule(const QString& name, double delay, double period, std::function<void()> step,
                  std::function<bool()> hasWork = {});
    void Register();
    void Enable();
    void Disable();
    void LeaveScene();
    void StepRoutines();
    void StepRoutine(const std::shared_ptr<Routine>& routine);

    std::vector<std::shared_ptr<Routine>> routines;
    /// Where the scheduler keeps it.
    std::size_t slot = 0;
    bool isInScene = false;
    bool isAwake = false;
    bool isEnabled = false;
    bool hasStarted = false;
    bool isDoomed = false;
    bool hasLeftScene = false;
};

/// Every enabled behaviour, oldest first.
std::vector<Behaviour*> ActiveBehaviours();

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Behaviour* behaviour : ActiveBehaviours())
        if (T* match = dynamic_cast<T*>(behaviour))
            found.push_back(match);
    return found;
}

/// The oldest active T, or the one with that object name; null when there is none.
template <class T>
T* Find(const QString& name = {}) {
    for (T* candidate : FindAll<T>())
        if (name.isEmpty() || candidate->objectName() == name)
            return candidate;
    return nullptr;
}

} // namespace engine
