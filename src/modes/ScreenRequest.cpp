#include "modes/ScreenRequest.h"

#include "backend/CswRequests.h"
#include "foundation/Lang.h"
#include "foundation/menus/CannotSave.h"
#include "foundation/menus/Menu.h"
#include "foundation/menus/UI_Root.h"
#include "platform/Services.h"

void ScreenRequest::Send(CswLogEventRequest request, const Reply& onReply) {
    Cancel();
    pending = new PendingRequest(&screen, waiting);
    request.SendOrFail(pending.data(), [this, onReply](const LogEventResponse& response) {
        Cancel();
        if (screen.IsShown())
            onReply(response);
    });
}

void ScreenRequest::Send(const QString& eventKey, const Reply& onReply) {
    Send(CswLogEventRequest().SetEventKey(eventKey).SetMaxResponseTimeInMillis(Constants::TIMEOUT_REQUEST), onReply);
}

void ShowServerError(const QString& id, Dialogs::Look look) {
    // Each press that fails so says why, even within a spell that was told already: else it would seem to do nothing.
    if (platform::Services::Current().CannotSaveHere())
        return CannotSave::TellAgain();
    Dialogs::ShowNotice(id, Lang::_L("ATTENTION"), kInternalServerError, {}, look);
}

void GoBackAndCloseDialog(const QString& id) {
    // In this order, because going back is refused while the dialog closes.
    UI_Root::Current()->PressBackButton();
    Dialogs::Close(id);
}
