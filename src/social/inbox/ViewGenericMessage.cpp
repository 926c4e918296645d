/*
 * Keeps a pointer to the message before anything else, because ShowBody, HasAction and ButtonLabel
 * are given no message of their own. The message must therefore outlive the view, whose button and
 * analytics use it later.
 */
#include "social/inbox/ViewGenericMessage.h"

#include "foundation/menus/UI_Root.h"
#include "monetisation/analytics/HandleAnalytics.h"

void ViewGenericMessage::Initialize(DataMessage& data) {
    dataMessage = &data;
    emblem.Set("code", data.ctaCode);
    ShowBody(imageMsg, textMsgImageYes, textMsgImageNo);
    buttonAction.SetActive(HasAction());
    buttonAction.SetText(ButtonLabel());
    buttonAction.OnClick.Add(this, [this] { RunAction(); });
}

void ViewGenericMessage::SendToAnalytics(const QString& result) const {
    HandleAnalytics::ActionMessageInBox(dataMessage->analyticsCode, result);
}

Menu* ViewGenericMessage::BackTarget() const {
    return UI_Root::Current()->messagesMenu;
}
