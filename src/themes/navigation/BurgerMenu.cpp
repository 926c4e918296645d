/*
 * Runs the side menu, which serves both the main menu and a running table. An entry button goes
 * through OpenEntry, which logs the choice, raises the background and moves to the screen. Closing
 * has two ways: in the main menu it goes to lastMenu, which TopMenu sets before opening this menu
 * there, and at the table ReturnToTable undoes what TopMenu changed when it opened the menu over
 * the game.
 */
#include "themes/navigation/BurgerMenu.h"

#include "foundation/CGlobals.h"
#include "foundation/Lang.h"
#include "foundation/menus/UI_Root.h"
#include "monetisation/adverts/HandleAds.h"
#include "monetisation/analytics/HandleAnalytics.h"
#include "table/input/InputGame.h"
#include "themes/navigation/TopMenu.h"

void BurgerMenu::OnEnable() {
    Menu::OnEnable();
    // In the main menu the home screen leads to these two, and a Vegas table has a look of its own.
    const bool isAtTable = !UI_Root::IsMainMenuScene();
    containerOptions.SetActive(isAtTable);
    containerThemes.SetActive(isAtTable && CGlobals::TYPE_GAME != ZR::TypeGame::VEGAS);
}

void BurgerMenu::InitLabelsLangauge() {
    labelMenu.SetText(Lang::_L("MENU"));
    containerStore.SetText(Lang::_L("STORE"));
    containerThemes.SetText(Lang::_L("THEME"));
    containerOptions.SetText(Lang::_L("OPTIONS"));
    containerContactUs.SetText(Lang::_L("CONTACT_US"));
    containerOtherGames.SetText(Lang::_L("OTHER_GAMES"));
    containerHelp.SetText(Lang::_L("HELP"));
    containerInfo.SetText(Lang::_L("INFO"));
}

void BurgerMenu::PressBtOptions() {
    OpenEntry("options", uiRoot->optionsMenu);
}

void BurgerMenu::PressBtOtherGames() {
    OpenEntry("otherGames", uiRoot->otherGamesMenu);
}

void BurgerMenu::PressBtThemesMenu() {
    OpenEntry("themes", uiRoot->themesMenu);
}

void BurgerMenu::PressBtContactUs() {
    OpenEntry("contactUs", uiRoot->contactUsMenu);
}

void BurgerMenu::PressBtStore() {
    // Checked here as well as in OpenEntry, because SetShowDirect would otherwise change the store
    // for a press that is then ignored.
    if (IsTransitioning())
        return;
    Menu* store = uiRoot->storeMenu;
    store->SetShowDirect(this);
    OpenEntry("store", store);
}

void BurgerMenu::PressBtHelp() {
    OpenEntry("help", uiRoot->faqMenu);
}

void BurgerMenu::PressBtInfo() {
    OpenEntry("info", uiRoot->infoMenu);
}

void BurgerMenu::OpenEntry(const QString& section, Menu* screen) {
    if (IsTransitioning())
        return;
    HandleAnalytics::SelectContent("Menu", section);
    uiRoot->GO_Background->SetActive(true);
    GoTo(screen);
}

void BurgerMenu::PressBtClose() {
    if (IsTransitioning())
        return;
    // Without a lastMenu, closing in the main menu falls back to the start menu.
    if (UI_Root::IsMainMenuScene())
        GoTo(lastMenu ? lastMenu.Get() : static_cast<Menu*>(uiRoot->startMenu));
    else
        ReturnToTable();
}

void BurgerMenu::ReturnToTable() {
    const TopMenu& bar = *uiRoot->topMenu.Get();
    // SideScreen hides the menu button at the table, so it has to be shown again here.
    bar.ShowMenuButton(true);
    bar.SetActiveBackgroundVegas(CGlobals::TYPE_GAME == ZR::TypeGame::VEGAS);
    bar.ShowExitIcon(true);
    // OpenSideMenuOverTable switched off both adverts and table input; without these two lines
    // they would stay off after the menu closes.
    HandleAds::SHOW_ADS = true;
    InputGame::ENABLE_INPUT_GAME = true;
    uiRoot->GO_Background->SetActive(false);
    uiRoot->handleTransitions->CloseTransition(this);
}
