/*
 * Empties the stored link first, then lets the platform's links fill it.
 */
#include "backend/services/DeepLinkManager.h"

#include "platform/Services.h"

void DeepLinkManager::AddEventDynamicLink() {
    deeplinkURL = "";
    platform::Services::Current().links.Listen({engine::ProcessOwner(), &OnDynamicLink});
}
