// The backend client that everything shares, and the connection's tuning values with their defaults.
#pragma once

namespace platform {
class BackendClient;
}

namespace BackendComponents {

struct BackendDefaults {
    // In milliseconds, apart from the count of requests.
    static constexpr int RetryBase = 2000;
    static constexpr int RetryMax = 60000;
    static constexpr int RequestTimeout = 15000;
    static constexpr int DurableConcurrentRequests = 1;
    static constexpr int DurableDrainInterval = 100;
    static constexpr int HandshakeOffset = 2000;

    /// The one client, which the platform's services make before any scene loads.
    static platform::BackendClient& clientSetup();
    static platform::BackendClient& client() { return clientSetup(); }
};

/// A tuning value that is 0 until it is set. Setting it below `Least` stores its default.
template <int Default, int Least = 1>
class TuningValue {
public:
    void Set(int wanted) { value = wanted < Least ? Default : wanted; }
    [[nodiscard]] int Get() const { return value; }

private:
    int value = 0;
};

} // namespace BackendComponents

using BackendComponents::BackendDefaults;
