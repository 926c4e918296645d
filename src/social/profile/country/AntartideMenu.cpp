/*
 * Shows a page of one title, one message and one picture, which is loaded anew whenever the page
 * is enabled and dropped when it is disabled.
 */
#include "social/profile/country/AntartideMenu.h"

#include "engine/Resources.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "themes/navigation/TopMenu.h"

void AntartideMenu::OnEnable() {
    uiRoot->topMenu->ShowMenuButton(false);
    uiRoot->topMenu->ShowBackButton(true);
    InitLabelsLangauge();
    image.SetSprite(engine::LoadSprite("Various/Pinguino"));
}

void AntartideMenu::InitLabelsLangauge() {
    title.SetText(Lang::_L("ANTARCTICA"));
    message.SetText(Lang::_L("MESSAGE_ANTARTIDE"));
}
