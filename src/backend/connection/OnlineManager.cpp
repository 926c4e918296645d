/*
 * Runs one timer that gets the backend to replay its durable requests, and records focus changes.
 * AfterDurableSend arms the timer; when it fires offline it arms itself again, otherwise it starts
 * a replay if anything waits.
 */
#include "backend/connection/OnlineManager.h"

#include "backend/CS.h"
#include "backend/connection/BackendInstance.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "foundation/CGlobals.h"

void OnlineManager::Awake() {
    if (engine::BecomeInstance(instance, this))
        engine::Runtime::Current().OnFocusChanged.Add(this, &OnlineManager::OnApplicationFocus);
}

void OnlineManager::AfterDurableSend(double delay) {
    if (instance)
        instance->DeferredQueueDurableEvent(delay);
}

void OnlineManager::DeferredQueueDurableEvent(double delay) {
    // One poll at a time, the earliest asked for: each would send the queue's next request again.
    const double due = engine::Time() + delay;
    // With a poll due at 12, a call at time 10 with delay 5 changes nothing, while delay 1 moves
    // the poll to 11.
    if (IsInvoking(kPoll) && pollDue <= due)
        return;
    CancelInvoke(kPoll);
    pollDue = due;
    Invoke(kPoll, delay, &OnlineManager::QueueDurableEvent);
}

void OnlineManager::QueueDurableEvent() {
    constexpr double kPollSeconds = 7;
    if (!CS::BACKEND)
        return;
    if (!CS::Online())
        return DeferredQueueDurableEvent(kPollSeconds);
    if (CS::DurableQueueCount() >= 1)
        CS::BACKEND->ReplayDurableQueue();
}

void OnlineManager::OnApplicationFocus(bool hasFocus) {
    CGlobals::FOCUS = hasFocus;
    OnChanegApplicationFocus(hasFocus);
}
