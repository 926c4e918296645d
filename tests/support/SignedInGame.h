// The game as most tests and gallery pages want it: the player signed in, at the start menu, with no dialog in the way.
//
//     test::SignedInGame game;
//     game.Open(game.Root().optionsMenu);
#pragma once

#include "foundation/menus/UI_Root.h"
#include "support/Game.h"

namespace test {

/// Plays from the first scene, accepting the terms if asked, to the end of the login phase, be that online or offline.
/// The first-run dialogs are left as they come.
void PassLogin(Game& game);

/// PassLogin, then takes away the skin choice and the welcome gift, unanswered, and lets the start-up's timers run out.
void ReachStartMenu(Game& game);

/// Opens one of the scene's menus in place of the current one, without clicking through the menus that lead to it.
void OpenMenu(Game& game, Menu* menu);

/// The id of the root's current menu; empty when there is none.
QString CurrentMenuId();

class SignedInGame : public Game {
public:
    explicit SignedInGame(const Setup& setup = {}) : Game(setup) { ReachStartMenu(*this); }

    /// The root of whichever scene is active.
    static UI_Root& Root() { return *UI_Root::Current(); }
    void Open(Menu* menu) { OpenMenu(*this, menu); }
};

} // namespace test
