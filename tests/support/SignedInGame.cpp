/*
 * Takes the game from its first scene to a start menu with nothing in front of it. The steps
 * depend on their order: the login has to end first, then the skin choice is removed, the timers
 * run out and the gift is closed. OpenMenu and CurrentMenuId work on the current UI_Root.
 */
#include "support/SignedInGame.h"

#include "engine/Scenes.h"
#include "foundation/CGlobals.h"
#include "foundation/menus/PopUp.h"
#include "themes/picker/skins/SelectScreenTheme.h"

namespace test {
namespace {

/// Longer than the game waits for a login.
constexpr double kLoginLimit = 60;
/// Until the splash advert and the server's message have had their turn.
constexpr double kStartUpTimers = 2.3;

} // namespace

void PassLogin(Game& game) {
    if (game.Shows("btAccept"))
        game.Click("btAccept", 0);
    const auto hasEnded = [] { return !CGlobals::FIRST_RUN; };
    game.WaitUntil("the end of the login phase", hasEnded, kLoginLimit);
}

void ReachStartMenu(Game& game) {
    PassLogin(game);
    if (auto* skins = engine::Find<SelectScreenTheme>()) {
        skins->SetActive(false);
        skins->Destroy();
    }
    game.Wait(kStartUpTimers);
    // Looked for after the wait, so that a gift which opens during it is closed too.
    if (auto* gift = UI_Root::GetMenu<PopUp>("popUpWelcome")) {
        gift->ClosePopUp();
        game.Wait(Driver::kSettleSeconds);
    }
}

void OpenMenu(Game& game, Menu* menu) {
    const engine::Ref<UI_Root> root = UI_Root::Current();
    root->handleTransitions->OpenCloseTransitions(menu, root->currentMenu);
    game.Wait(Driver::kSettleSeconds);
}

QString CurrentMenuId() {
    const Menu* menu = UI_Root::Current()->currentMenu;
    return menu ? menu->idMenu : QString();
}

} // namespace test
