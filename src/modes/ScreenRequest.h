// A screen's one request to the server, and the dialogs with which the mode screens report its failure.
#pragma once

#include "backend/Fwd.h"
#include "foundation/menus/OneShot.h"

class Menu;

namespace CloudServerWrapper {
struct CswLogEventRequest;
}

/// Shows the wait while the request is out. A reply that finds the screen gone is dropped.
class ScreenRequest {
public:
    using Reply = engine::Callback<const LogEventResponse&>;

    ScreenRequest(Menu& screen, Waiting waiting) : screen(screen), waiting(waiting) {}

    /// Replaces a request that is still out. `onReply` also hears of a reply that never comes, as one with errors.
    void Send(CloudServerWrapper::CswLogEventRequest request, const Reply& onReply);
    /// The same for an event without attributes.
    void Send(const QString& eventKey, const Reply& onReply);
    void Cancel() { delete pending; }
    bool IsOut() const { return !pending.isNull(); }

private:
    Menu& screen;
    Waiting waiting;
    QPointer<PendingRequest> pending;
};

/// What the player reads when the server's answer makes no sense. It is the same in every language.
inline constexpr auto kInternalServerError = "INTERNAL SERVER ERROR";

void ShowServerError(const QString& id, Dialogs::Look look = Dialogs::Look::Plain);

/// The action of an error dialog over a screen that is of no use without its data.
void GoBackAndCloseDialog(const QString& id);
