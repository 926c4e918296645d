// Records whether the app has the focus, and runs the poll that follows a durable request: it waits until the backend
// is ready and then replays the durable requests that are still waiting for an answer (DurableQueue).
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"

class OnlineManager : public engine::Object {
public:
    static inline engine::Ref<OnlineManager> instance;
    static inline engine::Event<bool> OnChanegApplicationFocus;

    /// What the sender of a durable request calls after sending it.
    static void AfterDurableSend(double delay = 1);

    void DeferredQueueDurableEvent(double delay);
    void QueueDurableEvent();

private:
    static constexpr char kPoll[] = "QueueDurableEvent";

    void Awake() override;
    void OnApplicationFocus(bool hasFocus);

    double pollDue = 0;
};
