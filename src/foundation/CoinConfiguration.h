// The prices and rewards that the server sets.
#pragma once

#include "backend/Fwd.h"

/// Takes the server's coin configuration, the "listConf" of `reply`, into Constants. An unknown entry, or one without
/// its number, changes nothing.
void ApplyCoinConfiguration(const CswData& reply);
