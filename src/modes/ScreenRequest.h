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

    /// Who ends the wait when the server says nothing at all.
    enum class Silence {
        Reported,     ///< the request layer, with an error reply after its own time-out
        LeftToScreen, ///< the screen's own guard, which comes later and calls Cancel
    };

    ScreenRequest(Menu& screen, Waiting waiting, Silence silence = Silence::Reported)
        : screen(screen), waiting(waiting), silence(silence) {}

    /// Replaces a request that is still out. Unless the silence is left to the screen, `onReply` also hears of a
    /// reply that never comes, as one with errors.
    void Send(CloudServerWrapper::CswLogEventRequest request, const Reply& onReply);
    /// The same for an event without attributes.
    void Send(const QString& eventKey, const Reply& onReply);
    void Cancel() { delete pending; }
    bool IsOut() const { return !pending.isNull(); }

private:
    Menu& screen;
    Waiting waiting;
    Silence silence;
    QPointer<PendingRequest> pending;
};

/// What the player reads when the server's answer makes no sense. It is the same in every language.
inline constexpr auto kInternalServerError = "INTERNAL SERVER ERROR";

void ShowServerError(const QString& id, Dialogs::Look look = Dialogs::Look::Plain);

/// The action of an error dialog over a screen that is of no use without its data.
void GoBackAndCloseDialog(const QString& id);
