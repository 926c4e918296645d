// The gate in front of every online action: whether the backend is there and the player signed in.
#pragma once

#include "backend/Fwd.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace CloudServerWrapper {

class CS {
public:
    CS() = delete;

    /// Null until the real-time channel manager starts.
    static inline engine::Ref<BackendInstance> BACKEND;
    /// Raised each time the backend becomes available.
    static inline engine::Event<bool> OnlineAvailable;

    static BackendInstance* Instance();
    static bool Available();
    static bool Authenticated();
    /// Both of the above: the test that a gated action makes before it sends.
    static bool Online() { return Available() && Authenticated(); }
    /// The durable requests that wait for the server's answer; 0 until the real-time channel manager starts.
    static int DurableQueueCount();

    /// Signs out by shutting the client down. It becomes available again by itself.
    static void Reset();
};

} // namespace CloudServerWrapper

using CloudServerWrapper::CS;
