// The root's handling of the back key: where each menu leads back to, and leaving the game.
#include "foundation/menus/UI_Root.h"

#include "backend/login/HandleLogin.h"
#include "backend/services/HandleMessages.h"
#include "engine/Runtime.h"
#include "foundation/CUser.h"
#include "foundation/Lang.h"
#include "foundation/TableGate.h"
#include "foundation/menus/Dialogs.h"
#include "social/matches/MatchCompleteMenu.h"
#include "social/profile/country/CountriesMenu.h"
#include "themes/navigation/BurgerMenu.h"
#include "themes/navigation/TopMenu.h"
#include "themes/picker/ThemesMenu.h"
#include "themes/style/HandleStyleTable.h"

namespace {

using Kind = ZR::NameMenu;

// In seconds, like the other delays given to Invoke.
constexpr double kBackButtonRest = 0.4;
constexpr double kQuitDelay = 1;

/// Whether a back target set with SetShowDirect counts for this kind of menu.
bool HonoursShowDirect(Kind kind) {
    // Where this is false, TakeBackTarget keeps the parent from ParentOf and does not reset the
    // menu's direct flag.
    switch (kind) {
    case Kind::DetailsMatchMenu:
    case Kind::CountriesMenu:
    case Kind::AntartideMenu:
        return false;
    case Kind::OptionsMenu:
        return UI_Root::IsMainMenuScene();
    default:
        return true;
    }
}

} // namespace

// The device key takes the same path as the button on screen, so it too is ignored while a
// transition runs.
void UI_Root::HandleBackButtonDevice() {
    if (engine::WasBackPressed() && ENABLE_BACK_DEVICE && TableGate::IsBackKeyFree())
        PressBackButton();
}

void UI_Root::PressBackButton() {
    // The press is dropped, not kept for later; otherwise a second transition would start while
    // the first is still changing the menus.
    if (handleTransitions->isTransitioning)
        return;
    GoBack();
    // Rested after the way back is taken: the screen it opens shows the back button again, and must not end the rest.
    topMenu->backButton.SetInteractable(false);
    Invoke("DeferredEnableBackButton", kBackButtonRest, [this] { topMenu->backButton.SetInteractable(true); });
}

// PrepareToLeave comes first because it may ask the player something or close the menu itself, and
// then no transition must follow.
void UI_Root::GoBack() {
    if (!currentMenu)
        return OpenPopUpExitGame();
    if (!PrepareToLeave(*currentMenu))
        return;
    // With neither a parent nor a last menu the target is null and the press has no effect.
    if (Menu* target = TakeBackTarget(*currentMenu))
        handleTransitions->OpenCloseTransitions(target, currentMenu);
}

// False means that the back press has been dealt with here, by a dialog or by the menu's own
// close; true lets GoBack carry on.
bool UI_Root::PrepareToLeave(Menu& menu) {
    switch (menu.nameMenu) {
    case Kind::StartMenu:
        ExitFromApplication();
        return false;
    case Kind::BurgerMenu:
        burgerMenu->PressBtClose();
        return false;
    case Kind::ThemesMenu:
        // Without a style table there is nothing to save, so the menu is left at once.
        if (!HandleStyleTable::instance || !HandleStyleTable::instance->IsChanged())
            return true;
        themesMenu->OpenPopUpSaveChange();
        return false;
    case Kind::CountriesMenu:
        // The selected id is compared in lower case: a COUNTRY of "EU" matches a selection of "eu"
        // and needs no question.
        if (countriesMenu->idCountrySelected == CUser::COUNTRY.toLower())
            return true;
        countriesMenu->OpenPopUpSave();
        return false;
    case Kind::ProfileMenu:
        // Does not hold up the way back; a refusal shows its error later, over whatever menu is
        // open by then.
        SaveChangeAvatar();
        return true;
    case Kind::MatchCompleteMenu:
        MatchCompleteMenu::REFRESH_LIST = true;
        return true;
    default:
        return true;
    }
}

// More than a lookup: it uses up the menu's direct target and may rewrite the side menu's
// lastMenu. Call it only when the player really goes back.
Menu* UI_Root::TakeBackTarget(Menu& menu) {
    Menu* target = ParentOf(menu.nameMenu);
    if (!target)
        return lastMenu;
    if (menu.showDirect && HonoursShowDirect(menu.nameMenu)) {
        // A direct flag without a menu behind it falls back to the parent, and the flag is reset
        // all the same.
        target = menu.lastMenu ? menu.lastMenu.Get() : target;
        menu.ResetShowDirect();
    }
    // A side menu that would close straight back into this menu would leave the player going round in a circle.
    if (target->nameMenu == Kind::BurgerMenu && (!target->lastMenu || target->lastMenu == &menu))
        target->lastMenu = static_cast<Menu*>(startMenu);
    return target;
}

// Kinds not listed give null, which sends TakeBackTarget to the root's own lastMenu. StartMenu and
// BurgerMenu need no entry, as PrepareToLeave stops before the lookup.
Menu* UI_Root::ParentOf(Kind kind) const {
    switch (kind) {
    case Kind::GameSelectMenu:
    case Kind::LeaderboardsMenu:
    case Kind::MessagesMenu:
    case Kind::StatsMenu:
    case Kind::FriendsPlayerMenu:
        return startMenu;
    case Kind::DayChallengeMenu:
    case Kind::VegasOptionsMenu:
    case Kind::MultiSelectionMenu:
        return gameSelectMenu;
    case Kind::OptionsMenu:
    case Kind::ThemesMenu:
    case Kind::StoreMenu:
        // These menus have two parents: the start menu in the main menu scene, the side menu in
        // any other.
        return IsMainMenuScene() ? static_cast<Menu*>(startMenu) : burgerMenu;
    case Kind::OtherGamesMenu:
    case Kind::ContactUsMenu:
    case Kind::HelpMenu:
    case Kind::FaqMenu:
    case Kind::InfoMenu:
        return burgerMenu;
    case Kind::ProfileMenu:
        return statsMenu;
    case Kind::MatchCompleteMenu:
        return multiSelectionMenu;
    case Kind::DetailsMatchMenu:
        return matchCompleteMenu;
    case Kind::ContinentsMenu:
        return profileMenu;
    case Kind::CountriesMenu:
    case Kind::AntartideMenu:
        return continentsMenu;
    case Kind::ProductDetailsMenu:
        return storeMenu;
    default:
        return nullptr;
    }
}

void UI_Root::ExitFromApplication() {
    Dialogs::Show("CloseApp", {Lang::_L("MSG_QUIT_GAME"), Lang::_L("TITLE_QUIT_GAME"), Lang::_L("YES"), Lang::_L("NO"),
                               [this] { DoExitFromAppication(); }, nullptr});
}

void UI_Root::DoExitFromAppication() {
    // Unsubscribed before the delay, so that messages loaded in that last second no longer reach
    // HandleMessages.
    HandleLogin::OnLoadMessages.Remove(HandleMessages::instance.Get());
    Invoke("MoveTaskToBack", kQuitDelay, engine::Quit);
}
