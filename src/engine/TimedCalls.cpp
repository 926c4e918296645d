/*
 * Keeps delayed and repeating calls in a multimap sorted by due time, and fires those whose time
 * has come. Each call carries the number of the round it was added in, which lets FireDue tell
 * older calls from those its own steps add.
 */
#include "engine/TimedCalls.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

void TimedCalls::Add(const Behaviour& owner, const QString& name, double delay, double period,
                     std::function<void()> step, std::function<bool()> hasWork) {
    calls.emplace(Time() + std::max(delay, 0.0),
                  Call{&owner, name, period, std::move(step), round, std::move(hasWork)});
}

void TimedCalls::Cancel(const Behaviour& owner, const QString& name) {
    // Add does not replace a call of the same name, so several may go here.
    std::erase_if(calls, [&](const auto& entry) { return entry.second.owner == &owner && entry.second.name == name; });
}

void TimedCalls::CancelAll(const Behaviour& owner) {
    std::erase_if(calls, [&](const auto& entry) { return entry.second.owner == &owner; });
}

bool TimedCalls::IsPending(const Behaviour& owner, const QString& name) const {
    return std::ranges::any_of(
        calls, [&](const auto& entry) { return entry.second.owner == &owner && entry.second.name == name; });
}

std::optional<double> TimedCalls::NextDue() const {
    const auto next = std::ranges::find_if(calls, [](const auto& entry) {
        const Call& call = entry.second;
        return !call.hasWork || call.hasWork();
    });
    return next == calls.end() ? std::nullopt : std::optional(next->first);
}

void TimedCalls::FireDue() {
    ++round;
    const auto isFromEarlierRound = [this](const auto& entry) { return entry.second.round < round; };
    while (true) {
        const auto next = std::ranges::find_if(calls, isFromEarlierRound);
        if (next == calls.end() || !Clock::Current().HasReached(next->first))
            return;
        // Taken out before it runs, since the step may add or cancel calls. A repetition keeps its
        // old round and can fire again in this loop: due at 5 with period 1, at time 7.5 it fires
        // for 5, 6 and 7, and 8 stays queued.
        const auto due = calls.extract(next);
        // The repetition is queued first, so that the call can cancel it.
        if (due.mapped().period > 0)
            calls.emplace(due.key() + due.mapped().period, due.mapped());
        Guarded(due.mapped().step);
    }
}

} // namespace engine
