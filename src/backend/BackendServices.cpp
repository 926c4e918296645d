/*
 * Asks the engine for the connection managers first, then the request services, the message
 * handler and the sign-in handlers, each under its own name. Nothing here remembers an earlier
 * call, so a second one would ask for the whole set again.
 */
#include "backend/BackendServices.h"

#include "backend/connection/OnlineManager.h"
#include "backend/connection/RealTimeManager.h"
#include "backend/login/HandleAppleSignIn.h"
#include "backend/login/HandleFacebook.h"
#include "backend/services/HandleMessages.h"
#include "backend/services/OnlineServices.h"
#include "backend/services/OnlineServicesMulti.h"

void StartBackendServices() {
    engine::Create<RealTimeManager>("RealTimeManager");
    engine::Create<OnlineManager>("Online");
    engine::Create<OnlineServices>("OnlineServices");
    engine::Create<OnlineServicesMulti>("OnlineServicesMulti");
    engine::Create<HandleMessages>("HandleMessages");
    engine::Create<HandleFacebook>("HandleFacebook");
    engine::Create<HandleAppleSignIn>("HandleAppleSignIn");
}
