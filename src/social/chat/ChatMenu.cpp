/*
 * Runs a chat screen whose messages, sent or received, take one path: the row is built at once,
 * waits a moment in `UpdatePosition`, then joins both the visible bubbles and `listDataRow`. A
 * report is written from `listDataRow` alone, so the two must be filled together. The top menu's
 * button is hidden while the screen is enabled and comes back when it starts to close.
 */
#include "social/chat/ChatMenu.h"

#include "backend/services/OnlineServices.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/menus/OneShot.h"
#include "foundation/menus/UI_Root.h"
#include "social/chat/ObserverChat.h"
#include "themes/navigation/TopMenu.h"

#include <QLocale>

namespace {

constexpr double kSentDelay = 0.05;
constexpr double kReceivedDelay = 0.1;

// Both callers ask for this before the delay, so a bubble shows when the message was sent or
// received, not when it appeared.
QString TimeText() {
    return QLocale().toString(engine::LocalNow(), QLocale::ShortFormat);
}

} // namespace

void ChatMenu::InitLabelsLangauge() {
    inputText.SetPlaceholder(Lang::_L("CHAT_PLACEHOLDER"));
    content.SetEmptyText(Lang::_L("CHAT_EMPTY"));
}

void ChatMenu::OnEnable() {
    Menu::OnEnable();
    uiRoot->topMenu->ShowMenuButton(false);
}

void ChatMenu::Start() {
    otherPlayerNickname.SetText(otherNickname);
    otherPlayerAvatar.SetSprite(engine::LoadSprite(otherAvatar));
}

/// The screen underneath has stayed open, so it will not put its own button back.
void ChatMenu::OnCloseStart() {
    Menu::OnCloseStart();
    uiRoot->topMenu->ShowMenuButton(true);
}

void ChatMenu::UpdateLayout(ORIENTATION) {
    // The list is laid out for the new shape only once the frame has been drawn.
    Invoke("ScrollToNewest", 0, [this] { content.ScrollToEnd(); });
}

void ChatMenu::SendMessage() {
    StartCoroutine(
        UpdatePosition(kSentDelay, {CUser::DISPLAY_NAME, inputText.GetText(), TimeText(), DataChatRow::OWNER::USER}));
    // The row already holds its own copy of the text, so clearing the field here does not empty
    // the bubble that is still waiting.
    inputText.SetText({});
}

void ChatMenu::RecevedMessage() {
    StartCoroutine(UpdatePosition(kReceivedDelay, {otherNickname, textReceved, TimeText(), DataChatRow::OWNER::FOE}));
}

// `row` is taken by value because the coroutine outlives the call that started it. A line still
// waiting here is not yet part of a report.
engine::Routine ChatMenu::UpdatePosition(double delay, DataChatRow row) {
    co_await engine::Seconds{delay};
    AddRowDataList(row);
    content.AddElement(row);
}

void ChatMenu::ClickOnReportBt() {
    uiRoot->CreatePopUpReport("PopUpReport");
}

void ChatMenu::CallbackReport(const QString& msgText) {
    ObserverChat observerChat(CUser::USERID, otherId, CUser::DISPLAY_NAME, otherNickname, msgText);
    for (const DataChatRow& row : std::as_const(listDataRow))
        observerChat.Add(row.nickname, row.msg);
    OneShot(this).On(OnlineServices::OnSuccessSendChatReport).On(OnlineServices::OnFailSendChatReport);
    OnlineServices::instance->SendReportChat(observerChat.GetHtmlContent());
}
