/*
 * Holds event requests in order of arrival and sends at most one per update, once the player is
 * signed in, the backend is not working and the delay since the last send has passed.
 */
#include "backend/connection/BackendController.h"

#include "backend/connection/BackendInstance.h"
#include "engine/Clock.h"

namespace BackendComponents {
namespace {

bool IsSignedIn() {
    return BackendInstance::Instance()->Available() && BackendInstance::Instance()->Authenticated();
}

} // namespace

void BackendController::Start() {
    engine::LogInfo("Setting Up Backend Controller...");
    nextCallTime = engine::Time();
}

void BackendController::SendRequestToQueue(const LogEventRequest& request,
                                           const engine::Callback<const LogEventResponse&>& onResponse) {
    engine::LogInfo("BackendController: SendRequestToQueue: ");
    if (IsSignedIn())
        callQueue.push({request, onResponse});
    else
        engine::LogWarning("BackendController: SendRequestToQueue: Backend Not Ready...");
}

void BackendController::Update() {
    if (callQueue.empty() || engine::Time() <= nextCallTime || !IsSignedIn() ||
        BackendInstance::Instance()->IsWorking())
        return;
    // Counts from the actual send, so a long wait causes no burst: after one at 10.00, the next
    // goes later than 10.15.
    nextCallTime = engine::Time() + delayForTimeUncriticalCalls;
    // Popped only afterwards, since the call still refers to the entry.
    callQueue.front().request.Send(this, callQueue.front().onResponse);
    callQueue.pop();
}

} // namespace BackendComponents
