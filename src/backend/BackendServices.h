// Puts the online services in place.
#pragma once

/// Creates each of them, to last for the process. Call it once, before the first scene loads.
void StartBackendServices();
