// Opens and closes a scene's menus, and keeps the root's record of the current menu and the one before it.
#pragma once

#include "engine/Object.h"

class Menu;
class UI_Root;

class HandleTransitionsMenu : public engine::Object {
    Q_OBJECT
public:
    explicit HandleTransitionsMenu(UI_Root& root) : root(root) {}

    /// Opens a menu over what is shown.
    void OpenTransition(Menu* openMenu);
    /// Does nothing for a menu that is hidden or already closing.
    void CloseTransition(Menu* closeMenu);
    /// Replaces one menu by another. There may be none to close.
    void OpenCloseTransitions(Menu* openMenu, Menu* closeMenu);

    /// Set by each transition, and cleared when any menu's motion ends.
    bool isTransitioning = false;

private:
    void Open(Menu& menu);
    /// A covered menu stays whole until what opens over it has arrived.
    bool Close(Menu* menu, bool isCovered = false);

    UI_Root& root;
};
