/*
 * Answers from the shared BACKEND pointer, which may still be null: the checks then give false,
 * the count 0, and a reset does nothing.
 */
#include "backend/CS.h"

#include "backend/connection/BackendInstance.h"

namespace CloudServerWrapper {

BackendInstance* CS::Instance() {
    return BACKEND;
}

bool CS::Available() {
    return BACKEND && BACKEND->Available();
}

bool CS::Authenticated() {
    return BACKEND && BACKEND->Authenticated();
}

int CS::DurableQueueCount() {
    return BACKEND ? BACKEND->DurableQueueCount() : 0;
}

void CS::Reset() {
    if (BACKEND)
        BACKEND->Stop();
}

} // namespace CloudServerWrapper
