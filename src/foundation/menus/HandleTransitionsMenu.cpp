#include "foundation/menus/HandleTransitionsMenu.h"

#include "foundation/menus/Menu.h"
#include "foundation/menus/UI_Root.h"

namespace {

bool CanBeCurrent(const Menu& menu) {
    return !menu.isPopUp && menu.updateCurrentMenuLastMenu;
}

void BringToFrontOfLayer(QQuickItem& item) {
    if (const QQuickItem* front = item.parentItem()->childItems().last(); front != &item)
        item.stackAfter(front);
}

} // namespace

void HandleTransitionsMenu::OpenTransition(Menu* openMenu) {
    // Opening makes the menu the current one, so the previous one is taken first.
    const engine::Ref<Menu> previous = root.currentMenu;
    Open(*engine::Ref(openMenu));
    if (!CanBeCurrent(*openMenu))
        return;
    // On the table nothing lies under a menu but the game.
    root.lastMenu = UI_Root::IsMainMenuScene() ? previous : nullptr;
    root.currentMenu = openMenu;
}

void HandleTransitionsMenu::CloseTransition(Menu* closeMenu) {
    if (!Close(closeMenu) || !CanBeCurrent(*closeMenu))
        return;
    root.currentMenu = UI_Root::IsMainMenuScene() ? root.lastMenu : nullptr;
    root.lastMenu = closeMenu;
}

void HandleTransitionsMenu::OpenCloseTransitions(Menu* openMenu, Menu* closeMenu) {
    // Checked before anything closes: a missing target must not leave the player with no screen at all.
    Menu& target = *engine::Ref(openMenu);
    Close(closeMenu);
    Open(target);
    root.currentMenu = openMenu;
    root.lastMenu = closeMenu;
}

void HandleTransitionsMenu::Open(Menu& menu) {
    isTransitioning = true;
    BringToFrontOfLayer(menu);
    menu.SetEnabled(true);
    menu.menuMotion->Open();
}

bool HandleTransitionsMenu::Close(Menu* menu) {
    if (!menu || !menu->IsShown())
        return false;
    isTransitioning = true;
    menu->menuMotion->Close();
    return true;
}
