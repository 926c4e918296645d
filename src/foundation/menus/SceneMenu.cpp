/*
 * Decides from the active scene whether a menu exists, and makes it once, on the first conversion
 * to a Menu pointer.
 */
#include "foundation/menus/SceneMenu.h"

#include "engine/Scenes.h"
#include "foundation/menus/Menu.h"
#include "foundation/menus/UI_Root.h"

SceneMenuBase::operator bool() const {
    return wasMade ? menu != nullptr : !onlyScene || engine::ActiveScene() == onlyScene;
}

SceneMenuBase::operator Menu*() const {
    if (!wasMade && static_cast<bool>(*this)) {
        const QString name = ZR::ToString(kind);
        menu = UI_Root::Current()->MakeHiddenMenu(name + "Layout", name);
        // Must replace the default RuntimeMenu, or SetEnabled(false) would destroy the menu when
        // it closes.
        menu->nameMenu = kind;
        wasMade = true;
    }
    return menu;
}

bool SceneMenuBase::IsOpen() const {
    return menu && menu->isOpenMenu;
}
