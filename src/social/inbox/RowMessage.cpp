/*
 * Draws an inbox row and handles its press: the menu is told each time, the analytics and the
 * server only while the message is unread.
 */
#include "social/inbox/RowMessage.h"

#include "backend/services/HandleMessages.h"
#include "monetisation/analytics/HandleAnalytics.h"

void RowMessage::Initialize(DataMessage& data) {
    dataMessage = &data;
    title.SetText(data.title);
    emblem.Set("code", data.ctaCode);
    GO_Circle.SetActive(data.read != 1);
}

void RowMessage::PressBt() {
    if (!dataMessage)
        return;
    button.SetOn(true);
    GO_Circle.SetActive(false);
    OnPress(*dataMessage);
    if (dataMessage->read != 0)
        return;

    HandleAnalytics::ReadMessageInBox(dataMessage->analyticsCode);
    // Set on the shared record, so further presses stop at the check above.
    dataMessage->read = 1;
    HandleMessages::instance->CallServerReadMessage(dataMessage->id);
}
