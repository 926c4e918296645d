#include "gallery/Gallery.h"
#include "social/chat/ChatMenu.h"
#include "support/SignedInGame.h"

// What a player meets before anyone has written or been found.
GALLERY_PAGE(social_empty) {
    test::SignedInGame game(gallery.setup);
    game.Root().InstantiateMenu("ChatMenuLayout", "CanvasChatMenu", {}, true, false);
    game.Wait(0.5);
    gallery.Shoot(game, "chat-empty");
    game.Back(1);

    game.Open(game.Root().friendsPlayerMenu);
    game.Wait(0.5);
    game.Type("ifSearch", "Nobody by this name");
    game.Click("btSearch", 1);
    gallery.Shoot(game, "friends-search-none");
}
