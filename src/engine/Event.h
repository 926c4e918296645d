// A synchronous event. Handlers run in the order they were added, and may change or raise the event meanwhile: one
// removed during a raise is skipped, one added waits for the next. A subscription ends with its owner.
#pragma once

#include "engine/Callback.h"

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

/// Tells handlers apart: functions and members by their address, lambdas by the place they are written.
class HandlerKey {
public:
    template <class Handler>
    explicit HandlerKey(const Handler& handler) : type(typeid(Handler)) {
        if constexpr (!std::is_class_v<Handler>)
            address = QByteArray(reinterpret_cast<const char*>(&handler), sizeof handler);
    }

    bool operator==(const HandlerKey&) const = default;

private:
    std::type_index type;
    QByteArray address;
};

template <class... Args>
class Event {
public:
    /// Subscribes a member of `owner` or a callable. Adding the same handler of the same owner twice adds it once.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Subscribe({HandlerKey(handler), {owner, handler}, false});
    }

    /// As Add, for the next raise only.
    template <class Owner, class Handler>
    void AddOnce(Owner* owner, Handler handler) {
        Subscribe({HandlerKey(handler), {owner, handler}, true});
    }

    template <class Handler>
    void Remove(const QObject* owner, Handler handler) {
        std::erase_if(subscriptions, [&](const auto& each) { return each->Is(owner, HandlerKey(handler)); });
    }

    /// Ends every subscription of `owner`.
    void Remove(const QObject* owner) {
        std::erase_if(subscriptions, [&](const auto& each) { return each->callback.OwnerObject() == owner; });
    }

    void Clear() { subscriptions.clear(); }

    bool HasSubscribers() const {
        return std::ranges::any_of(subscriptions, [](const auto& each) { return bool(each->callback); });
    }

    void operator()(Args... args) {
        const std::vector<std::weak_ptr<Subscription>> snapshot(subscriptions.begin(), subscriptions.end());
        for (const auto& weak : snapshot) {
            const auto subscription = weak.lock();
            if (!subscription || std::ranges::find(subscriptions, subscription) == subscriptions.end())
                continue;
            if (subscription->once)
                std::erase(subscriptions, subscription);
            subscription->callback(args...);
        }
    }

private:
    struct Subscription {
        HandlerKey key;
        Callback<Args...> callback;
        bool once;

        bool Is(const QObject* owner, const HandlerKey& other) const {
            return callback.OwnerObject() == owner && key == other;
        }
    };

    void Subscribe(Subscription added) {
        std::erase_if(subscriptions, [](const auto& each) { return !each->callback; });
        const auto known = std::ranges::find_if(
            subscriptions, [&](const auto& each) { return each->Is(added.callback.OwnerObject(), added.key); });
        // A known handler keeps its place, but a lambda's newer captures replace the old ones.
        auto subscription = std::make_shared<Subscription>(std::move(added));
        if (known == subscriptions.end())
            subscriptions.push_back(std::move(subscription));
        else
            *known = std::move(subscription);
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

} // namespace engine
