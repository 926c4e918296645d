// The dialog for a refused friend request or block.
#pragma once

#include "backend/services/OnlineServices.h"
#include "foundation/menus/Dialogs.h"

/// Explains a refusal that comes from one of the two having blocked the other. False for any other error.
inline bool ShowBlockedError(const QString& error) {
    const bool isBlocking = error == OnlineServices::ERROR_USER_BLOCKED;
    if (!isBlocking && error != OnlineServices::ERROR_USER_IS_BLOCKED)
        return false;
    Dialogs::ShowError("errorBlockUser", isBlocking ? "ERROR_USER_BLOCKED" : "ERROR_USER_IS_BLOCKED");
    return true;
}
