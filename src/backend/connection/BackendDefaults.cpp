#include "backend/connection/BackendDefaults.h"

#include "platform/Services.h"

platform::BackendClient& BackendDefaults::client() {
    return platform::Services::Current().backend;
}
