/*
 * Creates the view, the interface root, the controller, the background and the input, and ties
 * root and controller together by hand, because each keeps a reference to the other.
 */
#include "rules/TableScene.h"

#include "engine/world/View.h"
#include "foundation/Tags.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/UI_RootTableMenu.h"
#include "table/backgrounds/HandleBackgroundTable.h"
#include "table/input/InputGameTouch.h"

void BuildTableScene() {
    world::View* view = world::View::Create();
    auto* root = engine::Create<UI_RootTableMenu>(Tags::Manager);
    auto* game = engine::Create<GameManagerSolitaire>("GameManager");
    root->gameManager = game;
    game->uiRoot = root;
    engine::Create<HandleBackgroundTable>(Tags::Manager);
    engine::Create<InputGameTouch>("InputGame", game, *game, view);
}
