/*
 * Hands the typed reason to the chat menu if that is the current menu, and closes the dialog
 * whether or not a chat took it.
 */
#include "foundation/popups/PopUpGenericReportMenu.h"

#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "social/chat/ChatMenu.h"

void PopUpGenericReportMenu::ClickOnBt() {
    if (auto* chat = qobject_cast<ChatMenu*>(uiRoot->currentMenu.Get()))
        chat->CallbackReport(inputField.GetText());
    ClosePopUp();
}

void PopUpGenericReportMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("REPORT_TITLE"));
    inputField.SetPlaceholder(Lang::_L("REPORT_REASON"));
    btSend.SetText(Lang::_L("SEND"));
}
