// Base of the engine's one-at-a-time services. Whoever constructs one owns it; everyone else asks for Current().
#pragma once

#include "engine/Ref.h"

namespace engine {

template <class Service>
class CurrentService {
public:
    static bool Exists() { return current != nullptr; }

    static Service& Current() {
        if (!current)
            ThrowMissing(typeid(Service));
        return static_cast<Service&>(*current);
    }

    CurrentService(const CurrentService&) = delete;
    CurrentService& operator=(const CurrentService&) = delete;

protected:
    CurrentService() { current = this; }

    ~CurrentService() {
        if (current == this)
            current = nullptr;
    }

private:
    static inline CurrentService* current = nullptr;
};

} // namespace engine
