/*
 * Looks the client up in the current platform services at each call.
 */
#include "backend/connection/BackendDefaults.h"

#include "platform/Services.h"

platform::BackendClient& BackendDefaults::clientSetup() {
    return platform::Services::Current().backend;
}
