// Spaces out event requests that are in no hurry, so that they do not crowd the ones the player waits for.
#pragma once

#include "backend/requests/Requests.h"
#include "engine/Object.h"

#include <queue>

namespace BackendComponents {

class BackendController : public engine::Object {
public:
    /// Drops the request, with a warning, unless the player is signed in.
    void SendRequestToQueue(const LogEventRequest& request,
                            const engine::Callback<const LogEventResponse&>& onResponse);

private:
    struct Call {
        LogEventRequest request;
        engine::Callback<const LogEventResponse&> onResponse;
    };

    void Start() override;
    void Update() override;

    static constexpr double delayForTimeUncriticalCalls = 0.15;
    std::queue<Call> callQueue;
    double nextCallTime = 0;
};

} // namespace BackendComponents
