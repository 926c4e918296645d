/*
 * Shows one message, with a button that runs its action or, if it has none, closes the dialog.
 * Close reports "NO" before it closes.
 */
#include "social/inbox/popups/PopUpMessageMenu.h"

#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"

void PopUpMessageMenu::HandleDataRuntime(DataMessage& data) {
    dataMessage = &data;
    title.SetText(data.title);
    emblem.Set("code", data.ctaCode);
    ShowBody(image, messageYesImage, messageNoImage);
    btOk.SetText(ButtonLabel());
    dialog.Set("closable", HasAction());
}

void PopUpMessageMenu::PressBtOk() {
    if (HasAction())
        RunAction();
    else
        Close();
}

void PopUpMessageMenu::Close() {
    SendToAnalytics("NO");
    ClosePopUp();
}

void PopUpMessageMenu::SendToAnalytics(const QString& result) const {
    // A dialog opened without a message never gets this pointer, yet it can still be closed.
    if (dataMessage)
        HandleAnalytics::PopUpMessage(dataMessage->analyticsCode, result);
}

Menu* PopUpMessageMenu::BackTarget() const {
    return uiRoot->startMenu;
}
