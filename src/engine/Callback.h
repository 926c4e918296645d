// A handler tied to an owner: once the owner is gone, calling it does nothing. Replies are delivered through these.
#pragma once

#include "engine/Log.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>

namespace engine {

template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `handler` is a member of `owner` or any callable. It takes all the arguments, or none.
    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) : owner(owner) {
        if constexpr (!std::is_member_function_pointer_v<Handler>)
            function = Adapt(std::move(handler));
        else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>)
            function = [owner, handler](Args... args) { (owner->*handler)(args...); };
        else
            function = [owner, handler](Args...) { (owner->*handler)(); };
    }

    explicit operator bool() const { return !owner.isNull(); }
    const QObject* OwnerObject() const { return owner; }

    void operator()(Args... args) const {
        if (owner)
            Guarded([&] { function(args...); });
    }

private:
    template <class Handler>
    static std::function<void(Args...)> Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            return handler;
        else
            return [handler = std::move(handler)](Args...) mutable { handler(); };
    }

    QPointer<const QObject> owner;
    std::function<void(Args...)> function;
};

/// The owner for handlers that belong to no object and last as long as the process.
const QObject* ProcessOwner();

} // namespace engine
