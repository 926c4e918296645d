/*
 * Sends a screen's request so that at most one is out, and shows or closes the dialogs that follow
 * a failure.
 */
#include "modes/ScreenRequest.h"

#include "backend/CswData.h"
#include "backend/CswRequests.h"
#include "backend/requests/BackendRequest.h"
#include "foundation/Lang.h"
#include "foundation/menus/CannotSave.h"
#include "foundation/menus/Menu.h"
#include "foundation/menus/UI_Root.h"

void ScreenRequest::Send(CswLogEventRequest request, const Reply& onReply) {
    Cancel();
    pending = new PendingRequest(&screen, waiting);
    request.SendOrFail(pending.data(), [this, onReply](const LogEventResponse& response) {
        // The request stays pending here, so the wait goes on until the screen calls Cancel.
        if (silence == Silence::LeftToScreen && ErrorsOf(response).ContainsKey(BackendComponents::kNoReplyCode))
            return;
        // Ended before the reply is handed on, because `onReply` may call Send again, and a later
        // Cancel would delete that new request.
        Cancel();
        if (screen.IsShown())
            onReply(response);
    });
}

void ScreenRequest::Send(const QString& eventKey, const Reply& onReply) {
    Send(CswLogEventRequest().SetEventKey(eventKey).SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST), onReply);
}

void ShowServerError(const QString& id, Dialogs::Look look) {
    if (CannotSave::TakesTheErrorOfACall())
        return;
    Dialogs::ShowNotice(id, Lang::_L("ATTENTION"), kInternalServerError, {}, look);
}

void GoBackAndCloseDialog(const QString& id) {
    // In this order, because going back is refused while the dialog closes.
    UI_Root::Current()->PressBackButton();
    Dialogs::Close(id);
}
