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
    /// A `period` of 0 means once. While a call's `hasWork` says it has nothing to do, it still fires on its beat in
    /// the frames that come, but no window at rest waits for it.
    void Add(const Behaviour& owner, const QString& name, double delay, double period, std::function<void()> step,
             std::function<bool()> hasWork = {});
    void Cancel(const Behaviour& owner, const QString& name);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, const QString& name) const;
    /// When the earliest call that has work is due, if any has.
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
        std::function<bool()> hasWork;
    };

    std::multimap<double, Call> calls;
    quint64 round = 0;
};

} // namespace engine
