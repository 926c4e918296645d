// The queue behind Behaviour::Invoke: named calls that fire in due order.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace engine {

class Behaviour;

class TimedCalls {
public:
    /// A `period` of 0 means once. A call with `isWanted` says by it whether it has anything to do: while it has not,
    /// it still fires on its beat in the frames that come, but is not due as far as a window at rest is concerned.
    void Add(const Behaviour& owner, const QString& name, double delay, double period, std::function<void()> step,
             std::function<bool()> isWanted = {});
    void Cancel(const Behaviour& owner, const QString& name);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, const QString& name) const;
    /// When the earliest call that is wanted is due, if any is pending.
    std::optional<double> NextDue() const;

    /// Fires what is due. Repeating calls catch up; calls added meanwhile wait for the next round.
    void FireDue();

private:
    struct Call {
        const Behaviour* owner;
        QString name;
        double period;
        std::function<void()> step;
        quint64 round;
        std::function<bool()> isWanted;
    };

    std::multimap<double, Call> calls;
    quint64 round = 0;
};

} // namespace engine
