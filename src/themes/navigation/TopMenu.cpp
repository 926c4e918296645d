/*
 * Drives the top bar's two buttons and its look. The back button passes its press to the root,
 * while the menu button opens or closes the side menu. At the table, opening it suspends adverts
 * and input until BurgerMenu::ReturnToTable restores them; in the main menu the current menu is
 * remembered in lastMenu and swapped for the side menu.
 */
#include "themes/navigation/TopMenu.h"

#include "foundation/menus/UI_Root.h"
#include "monetisation/adverts/HandleAds.h"
#include "table/input/InputGame.h"
#include "themes/navigation/BurgerMenu.h"
#include "themes/picker/ThemesMenu.h"
#include "themes/style/HandleStyleTable.h"

namespace {

constexpr auto sprExit = "exit_to_app";
constexpr auto sprBack = "arrow_back";
constexpr float kSquatRatio = 1.62F;

// Sets both states together, so showing a button also undoes an earlier
// InteractableAllbutton(false) for it.
void Show(const ui::Button& button, bool state) {
    button.SetInteractable(state);
    button.SetActive(state);
}

} // namespace

void TopMenu::ShowMenuButton(bool state) const {
    Show(menuButton, state);
}

void TopMenu::ShowBackButton(bool state) const {
    Show(backButton, state);
}

void TopMenu::InteractableAllbutton(bool value) const {
    backButton.SetInteractable(value);
    menuButton.SetInteractable(value);
}

void TopMenu::SetActiveBackgroundVegas(bool value) const {
    goBackgroundVegas.SetActive(value);
    goImgRow.SetActive(!value);
}

void TopMenu::ShowExitIcon(bool exits) const {
    backButton.Set("glyph", exits ? sprExit : sprBack);
}

void TopMenu::PressBtBack() {
    uiRoot->PressBackButton();
}

void TopMenu::PressBtMenu() {
    if (IsTransitioning())
        return;
    if (uiRoot->burgerMenu.IsOpen())
        uiRoot->burgerMenu->PressBtClose();
    else if (!UI_Root::IsMainMenuScene())
        OpenSideMenuOverTable();
    else if (uiRoot->themesMenu.IsOpen() && HandleStyleTable::instance->IsChanged())
        ThemesMenu::AskToSave({this, &TopMenu::OpenSideMenuInPlace});
    else
        OpenSideMenuInPlace();
}

void TopMenu::OpenSideMenuOverTable() {
    // Goes off whatever the game; ReturnToTable works it out again from TYPE_GAME.
    SetActiveBackgroundVegas(false);
    HandleAds::SHOW_ADS = false;
    InputGame::ENABLE_INPUT_GAME = false;
    uiRoot->handleTransitions->OpenTransition(uiRoot->burgerMenu);
    ShowExitIcon(false);
}

void TopMenu::OpenSideMenuInPlace() {
    // Taken before the transition, while currentMenu is still the menu being left.
    uiRoot->burgerMenu->lastMenu = uiRoot->currentMenu;
    uiRoot->handleTransitions->OpenCloseTransitions(uiRoot->burgerMenu, uiRoot->currentMenu);
}

void TopMenu::CorrectionCanvasScaler() {
    // Strictly below 1.62: a ratio of 1.6 gets the other match, 1.78 does not.
    if (changeCanvasMatchScaler && Constants::RATIO_SCREEN_LANDSCAPE < kSquatRatio)
        SetMatch(canvasMatchScaler);
}
