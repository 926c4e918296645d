/*
 * Plays real deals on the table to show Vegas, the shuffle and the first-use tutorials, and also
 * opens the developer menu. TablePlayer makes the moves on the signed-in game, and stakes,
 * power-ups and preferences are set before the table opens. Several loops turn and shoot by hand
 * to control the time between pictures.
 */
#include "engine/Preferences.h"
#include "foundation/UserLocalData.h"
#include "gallery/Gallery.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

using test::TablePlayer;

GALLERY_PAGE(table_vegas) {
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    GameManagerSolitaire::GAIN_CARD_VEGAS = 40;
    // A fixed deal, so that each of the twelve stock taps below opens a card that can be played.
    player.Open({.type = ZR::TypeGame::VEGAS, .deal = test::kQuickDeal});
    for (int card = 0; card < 12; ++card) {
        player.TapStock();
        player.TapCard(TablePlayer::Cards("openCard").last());
    }
    player.TapStock();
    for (int turn = 0; turn < 2; ++turn) {
        game.Turn(1.5);
        gallery.ShootOnce(game, "table-vegas");
    }
}

GALLERY_PAGE(table_shuffle) {
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    // Covers the magnet and the two shuffles below.
    player.GrantPowerUps(3);
    player.Open();
    player.PressBar("Magnetic");
    // Each orientation gets a shuffle of its own, shot 5.5 seconds after the press.
    for (int turn = 0; turn < 2; ++turn) {
        player.PressBar("Shuffle");
        game.Wait(5.5);
        gallery.ShootOnce(game, "table-shuffle");
        game.Turn(8);
    }
}

GALLERY_PAGE(table_tutorial) {
    test::SignedInGame game(gallery.setup);
    TablePlayer player(game);
    for (const auto& [key, name] : {std::pair{UserLocalData::KEY_SHUFFLE_FIRST_TIME, "table-tutorial-shuffle"},
                                    std::pair{UserLocalData::KEY_MAGNETIC_FIRST_TIME, "table-tutorial-magnet"}}) {
        // Without the key the table counts as a first use and brings up the tutorial, so it must
        // be gone before Load.
        engine::Prefs().DeleteKey(key);
        player.Load({});
        game.WaitFor("Tutorial");
        for (int turn = 0; turn < 2; ++turn) {
            game.Turn(1.2);
            gallery.ShootOnce(game, name);
        }
        game.Click("btGotIt");
    }
}

GALLERY_PAGE(developer) {
    // Added before the game is built, since the arguments are read at its start.
    gallery.setup.arguments << "--developer";
    test::SignedInGame game(gallery.setup);
    game.PressKey(Qt::Key_D);
    game.Wait(0.5);
    gallery.Shoot(game, "developer-start");
    game.Click("btUpdate");
    game.Click("level1");
    gallery.Shoot(game, "developer-deals");
}
