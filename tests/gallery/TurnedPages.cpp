#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "gallery/Gallery.h"
#include "support/Shopping.h"

// Moments that pass too quickly to turn the screen during them, shown on a screen that starts the other way up.

GALLERY_PAGE(startup_turned) {
    gallery.setup.screen.transpose();
    test::Game game(gallery.setup);
    game.Click("btAccept");
    game.WaitForScene("mainMenu");
    game.Wait(0.8);
    gallery.ShootOnce(game, "startup-loading");
}

GALLERY_PAGE(modes_vegas_turned) {
    gallery.setup.screen.transpose();
    test::SignedInGame game(gallery.setup);
    game.Click("StartMenu/btPlay");
    game.Click("btVegas", 0.35);
    gallery.ShootOnce(game, "modes-vegas-loading");
}

GALLERY_PAGE(coins_turned) {
    gallery.setup.screen.transpose();
    test::SignedInGame game(gallery.setup);
    test::SetBalance(game, {12480, 365});
    game.Click("btPurchasePiggy");
    game.Click("btBreakWithVideo");
    test::WatchVideo(game);
    game.Wait(1.3);
    gallery.ShootOnce(game, "coins-break");
}
