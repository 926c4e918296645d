// What the two sign-in providers tell of a player.
#pragma once

#include "backend/data/Dictionary.h"

/// "id", "first_name", "last_name", "email" and "token_for_business", as far as they are known.
using SocialProfile = QHash<QString, QString>;

/// "id", "email", "name", "token" and "authcode". It holds credentials, so it is never logged.
using AppleProfile = BackendComponents::Dictionary;
