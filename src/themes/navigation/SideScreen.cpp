/*
 * Sets the top bar's two buttons whenever a side screen is enabled.
 */
#include "themes/navigation/SideScreen.h"

#include "foundation/menus/UI_Root.h"
#include "themes/navigation/TopMenu.h"

void SideScreen::OnEnable() {
    Menu::OnEnable();
    uiRoot->topMenu->ShowBackButton(true);
    // At the table the menu button goes, whatever IsOnHomeScreen says.
    uiRoot->topMenu->ShowMenuButton(IsOnHomeScreen() && UI_Root::IsMainMenuScene());
}
